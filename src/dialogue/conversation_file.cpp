#include "dialogue/conversation_file.h"

#include "core/form1.h"
#include "platform/cp932.h"
#include "platform/logging.h"

#include <QRegularExpression>

namespace mirel {

namespace {

bool isBlank(QChar c) { return c == QChar(' ') || c == QChar('\t'); }
bool isLineEnd(QChar c) { return c == QChar('\r') || c == QChar('\n'); }

Variant unquotedItem(const QString& raw)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString value = raw.trimmed();
    if (value.isEmpty())
        return {};
    if (number.match(value).hasMatch())
        return Variant::ofNumber(value.toDouble());
    return Variant::ofText(value);
}

} // namespace

std::vector<Variant> readItems(const QString& input)
{
    QString content = input;
    // Ctrl-Z marks the end of old text files; line ends at the very end
    // close the last item and start nothing new.
    const qsizetype eof = content.indexOf(QChar(0x1A));
    if (eof >= 0)
        content.truncate(eof);
    while (!content.isEmpty() && isLineEnd(content.back()))
        content.chop(1);

    std::vector<Variant> items;
    const qsizetype n = content.size();
    qsizetype i = 0;
    if (n == 0)
        return items;
    for (;;) {
        while (i < n && isBlank(content[i]))
            ++i;
        Variant item;
        if (i < n && content[i] == QChar('"')) {
            const qsizetype close = content.indexOf(QChar('"'), i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = Variant::ofText(content.mid(i + 1, end - i - 1));
            i = close < 0 ? n : close + 1;
            while (i < n && content[i] != QChar(',') && !isLineEnd(content[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && content[i] != QChar(',') && !isLineEnd(content[i]))
                ++i;
            item = unquotedItem(content.mid(start, i - start));
        }
        items.push_back(std::move(item));
        if (i >= n)
            break;
        // Consume one delimiter: a comma, or a line end (CR LF counts once).
        if (content[i] == QChar('\r') && i + 1 < n && content[i + 1] == QChar('\n'))
            ++i;
        ++i;
        if (i >= n) {
            // A delimiter at the very end opens one last, empty item.
            items.emplace_back();
            break;
        }
    }
    return items;
}

std::vector<ConversationRecord> readRecords(const QString& content, int limit)
{
    const std::vector<Variant> items = readItems(content);
    std::vector<ConversationRecord> records;
    for (size_t i = 0; i < items.size() && static_cast<int>(records.size()) < limit; i += 2)
        records.push_back({items[i], i + 1 < items.size() ? items[i + 1] : Variant{}});
    return records;
}

void Form1::readconvfile(const QString& fileName)
{
    const std::optional<QString> content = readCp932File(fileName);
    if (!content) {
        // An unreadable file reads as an empty one: nothing is overwritten.
        state_.userlinecount = 0;
        return;
    }
    const auto records = readRecords(*content, kMaxRecords + 1);
    if (static_cast<int>(records.size()) > kMaxRecords)
        qCWarning(lcFiles).noquote() << fileName << "holds more than" << kMaxRecords
                                     << "records; the first" << kMaxRecords << "are used";
    const int count = std::min<int>(static_cast<int>(records.size()), kMaxRecords);
    for (int i = 0; i < count; ++i) {
        linetexts[i] = records[i].text;
        linecodes[i] = records[i].code;
    }
    state_.userlinecount = static_cast<int16>(count);
}

} // namespace mirel
