/*
 * Decodes the bytes as the programs do, scans them into items with their lines, and reports where
 * the file will not pair up as written. Checker indexes items by starting line. run then collects
 * problems in passes: invalid bytes, quotes, line shapes, pair codes, the record limit and
 * emptiness. A stable sort by line keeps each line's problems in pass order. lines() must run
 * before pairs(), because pairs() relies on the first shift line that lines() records.
 */
#include "dialogue/conversation_check.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mirel {

namespace {

// Wraps the value's text in double quotes, cutting it to 20 characters plus an ellipsis, so a
// 25-character text shows its first 20.
QString shown(const Variant& v)
{
    QString text = v.toText();
    if (text.size() > 20)
        text = text.left(20) + QStringLiteral("…");
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// Lines (1-based) that hold a replacement character.
std::vector<int> linesWithReplacement(const QString& text)
{
    std::vector<int> lines;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A line is pushed only once, however many replacement characters it holds.
        if (c == QChar(0xFFFD) && (lines.empty() || lines.back() != line))
            lines.push_back(line);
        if (c == QChar('\r') || c == QChar('\n')) {
            // CR LF counts as one line end, so these numbers agree with the lines scanItems
            // assigns.
            if (c == QChar('\r') && i + 1 < text.size() && text[i + 1] == QChar('\n'))
                ++i;
            ++line;
        }
    }
    return lines;
}

// What is wrong with a code item, or an empty string.
QString codeProblem(const Variant& code)
{
    switch (code.kind) {
    case Variant::Kind::Empty: return QStringLiteral("record without code: the code is empty");
    case Variant::Kind::Text: return QStringLiteral("text where a code was expected: ") + shown(code);
    case Variant::Kind::Number:
        // A code such as 3.5 fails here, before the range check, which catches -1 or 256.
        if (code.number != std::floor(code.number))
            return QStringLiteral("code %1 is not a whole number").arg(code.toText());
        if (code.number < 0 || code.number > 255)
            return QStringLiteral("code %1 is outside 0..255: the face stays as it is").arg(code.toText());
        return {};
    }
    return {};
}

class Checker {
public:
    // byLine_ lists each starting line's item indices in file order. A quoted item that spans
    // lines belongs only to the line where it opens.
    Checker(const QString& text, int limit) : items_(scanItems(text)), limit_(limit)
    {
        for (size_t i = 0; i < items_.size(); ++i)
            byLine_[items_[i].line].push_back(i);
    }

    void run(CsvReport& report, const QString& text)
    {
        // Any encoding other than CP932 is named UTF-8 in this message.
        for (int line : linesWithReplacement(text))
            add(line, QStringLiteral("bytes that are not valid %1 (shown as \uFFFD)")
                          .arg(QString::fromLatin1(report.encoding == TextEncoding::Cp932 ? "CP932" : "UTF-8")));
        quotes();
        lines();
        pairs();
        const int pairCount = static_cast<int>(items_.size() / 2);
        // Example with limit 101 and 103 pairs: records is 101, and the note goes on the line of
        // item 202, the text of the first ignored pair, and counts 2 records.
        report.records = std::min(pairCount, limit_);
        if (pairCount > limit_) {
            add(items_[static_cast<size_t>(limit_) * 2].line,
                QStringLiteral("more than %1 records: the %2 records from this line on are ignored")
                    .arg(limit_)
                    .arg(pairCount - limit_));
        }
        if (items_.empty())
            add(0, QStringLiteral("the file holds no records"));
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
        report.problems = std::move(problems_);
    }

private:
    void add(int line, QString message) { problems_.push_back({line, std::move(message)}); }

    void quotes()
    {
        for (const ScannedItem& item : items_) {
            if (item.unclosed)
                add(item.line, QStringLiteral("unbalanced quote: no closing double quote, the text runs to the end "
                                              "of the file"));
            else if (item.quoted && item.closeLine != item.line)
                add(item.line,
                    QStringLiteral("unbalanced quote: the quoted text runs on to line %1").arg(item.closeLine));
            if (item.droppedAfterQuote)
                add(item.line, QStringLiteral("text after the closing quote is ignored (a double quote inside the "
                                              "text?)"));
            if (item.strayQuote)
                add(item.line, QStringLiteral("unbalanced quote: a double quote inside an unquoted item"));
        }
    }

    // Lines that do not hold one text and its code shift the pairs after them.
    void lines()
    {
        // With an odd total, the last item has no code. A lone last item is left for pairs() to
        // report, not reported as a shift.
        const bool oddTotal = items_.size() % 2 == 1;
        for (const auto& [line, indices] : byLine_) {
            const size_t count = indices.size();
            const ScannedItem& first = items_[indices.front()];
            // A blank, unquoted item alone on its line is an empty line.
            if (count == 1 && !first.quoted && first.value.isEmpty()) {
                if (indices.front() + 1 == items_.size() && oddTotal)
                    continue;   // blanks after the last record: reported as the record without code
                shiftAt(line, QStringLiteral("empty line: it counts as an item and shifts every later pair by one"));
            } else if (count == 1) {
                if (indices.front() + 1 == items_.size() && oddTotal)
                    continue;   // the last text: reported below
                shiftAt(line, QStringLiteral("only one item on this line (a record without code?): it shifts every "
                                             "later pair by one"));
            } else if (count > 2 && count % 2 == 1) {
                shiftAt(line,
                        QStringLiteral("%1 items on this line: an unquoted comma splits the text (put the text in "
                                       "double quotes); it shifts every later pair by one")
                            .arg(count));
            } else if (count > 2) {
                // An even count such as "Hi,1,Bye,2" can still pair up on its own line. It is
                // reported only when some second item is not a number, and it sets no shift line
                // because later pairs keep their places.
                bool pairsRead = true;
                for (size_t k = 1; k < count; k += 2)
                    pairsRead = pairsRead && items_[indices[k]].value.kind == Variant::Kind::Number;
                if (!pairsRead)
                    add(line, QStringLiteral("%1 items on this line: an unquoted comma splits the text (put the text "
                                             "in double quotes); the pairs on this line are shifted")
                                  .arg(count));
            }
        }
    }

    void shiftAt(int line, QString message)
    {
        add(line, std::move(message));
        // Only the first shift is kept. pairs() treats every pair from that line on as shifted
        // unless the pair stands alone.
        if (firstShiftLine_ == 0)
            firstShiftLine_ = line;
    }

    // A pair stands as written when its text opens a line and its code ends it.
    bool standsAlone(size_t textIndex) const
    {
        const ScannedItem& text = items_[textIndex];
        const ScannedItem& code = items_[textIndex + 1];
        const std::vector<size_t>& onLine = byLine_.at(text.line);
        // Even after a shift, a pair is read as written when its text is first on a line holding
        // exactly two items and its code is on the same line. Its code problem is then still
        // reported.
        return onLine.front() == textIndex && code.line == text.line && onLine.size() == 2;
    }

    void pairs()
    {
        for (size_t i = 0; i + 1 < items_.size(); i += 2) {
            const ScannedItem& code = items_[i + 1];
            const QString problem = codeProblem(code.value);
            if (problem.isEmpty())
                continue;
            // Pairs after a reported shift are read shifted: that one report covers them.
            const bool shifted = firstShiftLine_ != 0 && items_[i].line >= firstShiftLine_ && !standsAlone(i);
            // On a line with more than two items, a text code is already covered by lines()' split
            // message, but a number out of range is still reported.
            const bool sameLineReport = byLine_.at(code.line).size() > 2;
            if (shifted || (sameLineReport && code.value.kind == Variant::Kind::Text))
                continue;
            add(code.line, problem);
        }
        if (items_.size() % 2 == 1) {
            const ScannedItem& last = items_.back();
            add(last.line, QStringLiteral("record without code: the last text has no code and is dropped"));
        }
    }

    std::vector<ScannedItem> items_;
    std::map<int, std::vector<size_t>> byLine_;
    std::vector<CsvProblem> problems_;
    int limit_;
    // 0 means no shift was seen; real lines start at 1.
    int firstShiftLine_ = 0;
};

}   // namespace

CsvReport checkConversationBytes(const QByteArray& bytes, int limit)
{
    const DecodedText decoded = decodeConversationBytes(bytes);
    CsvReport report;
    report.encoding = decoded.encoding;
    // The scan and the replacement pass read the same decoded text, so their line numbers agree.
    Checker(decoded.text, limit).run(report, decoded.text);
    return report;
}

}   // namespace mirel
