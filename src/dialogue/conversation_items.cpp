// Reading conversation files: bytes to text, text to items, items to
// records. Nothing here knows the windows, so the file checker shares it.

#include "dialogue/conversation_file.h"

#include "platform/cp932.h"
#include "platform/logging.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirel {

namespace {

bool isBlank(QChar c) { return c == QChar(' ') || c == QChar('\t'); }
bool isLineEnd(QChar c) { return c == QChar('\r') || c == QChar('\n'); }

Variant unquotedItem(const QString& raw)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    // Only blanks go: a full-width space at either end is part of the line
    // (it breaks the line in the speech label).
    qsizetype first = 0, last = raw.size();
    while (first < last && isBlank(raw[first]))
        ++first;
    while (last > first && isBlank(raw[last - 1]))
        --last;
    const QString value = raw.mid(first, last - first);
    if (value.isEmpty())
        return {};
    if (number.match(value).hasMatch())
        return Variant::ofNumber(value.toDouble());
    return Variant::ofText(value);
}

// Steps over the line end at `i` (a CR LF pair counts once) and counts it.
void passLineEnd(const QString& content, qsizetype& i, int& line)
{
    if (content[i] == QChar('\r') && i + 1 < content.size() && content[i + 1] == QChar('\n'))
        ++i;
    ++i;
    ++line;
}

}   // namespace

std::vector<ScannedItem> scanItems(const QString& input)
{
    QString content = input;
    // Ctrl-Z marks the end of old text files; line ends at the very end
    // close the last item and start nothing new.
    const qsizetype eof = content.indexOf(QChar(0x1A));
    if (eof >= 0)
        content.truncate(eof);
    while (!content.isEmpty() && isLineEnd(content.back()))
        content.chop(1);

    std::vector<ScannedItem> items;
    const qsizetype n = content.size();
    qsizetype i = 0;
    int line = 1;
    if (n == 0)
        return items;
    for (;;) {
        while (i < n && isBlank(content[i]))
            ++i;
        ScannedItem item;
        item.line = line;
        if (i < n && content[i] == QChar('"')) {
            item.quoted = true;
            qsizetype j = i + 1;
            while (j < n && content[j] != QChar('"')) {
                if (isLineEnd(content[j]))
                    passLineEnd(content, j, line);
                else
                    ++j;
            }
            item.value = Variant::ofText(content.mid(i + 1, j - i - 1));
            if (j >= n) {
                item.unclosed = true;
                i = n;
            } else {
                item.closeLine = line;
                i = j + 1;
                const qsizetype rest = i;
                while (i < n && content[i] != QChar(',') && !isLineEnd(content[i]))
                    ++i;
                item.droppedAfterQuote = !content.mid(rest, i - rest).trimmed().isEmpty();
            }
        } else {
            const qsizetype start = i;
            while (i < n && content[i] != QChar(',') && !isLineEnd(content[i]))
                ++i;
            const QString raw = content.mid(start, i - start);
            item.strayQuote = raw.contains(QChar('"'));
            item.value = unquotedItem(raw);
        }
        item.lineEndAfter = i >= n || isLineEnd(content[i]);
        items.push_back(std::move(item));
        if (i >= n)
            break;
        // Consume one delimiter: a comma, or a line end (CR LF counts once).
        if (isLineEnd(content[i]))
            passLineEnd(content, i, line);
        else
            ++i;
        if (i >= n) {
            // A delimiter at the very end opens one last, empty item.
            ScannedItem last;
            last.line = line;
            last.lineEndAfter = true;
            items.push_back(std::move(last));
            break;
        }
    }
    return items;
}

std::vector<Variant> readItems(const QString& content)
{
    std::vector<Variant> values;
    for (ScannedItem& item : scanItems(content))
        values.push_back(std::move(item.value));
    return values;
}

std::vector<ConversationRecord> readRecords(const QString& content, int limit)
{
    const std::vector<Variant> items = readItems(content);
    std::vector<ConversationRecord> records;
    for (size_t i = 0; i + 1 < items.size() && static_cast<int>(records.size()) < limit; i += 2)
        records.push_back({items[i], items[i + 1]});
    return records;
}

// --- encodings -------------------------------------------------------------

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const QByteArray& bytes, bool& nonAscii)
{
    nonAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        int more;
        unsigned lo = 0x80, hi = 0xBF;   // bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (i + more >= n)
            return false;   // cut short at the end
        for (int k = 1; k <= more; ++k) {
            const unsigned b = p[i + k];
            const unsigned low = k == 1 ? lo : 0x80, high = k == 1 ? hi : 0xBF;
            if (b < low || b > high)
                return false;
        }
        i += more + 1;
    }
    return true;
}

// How much a decoded text looks like Japanese: kana weigh most; kanji,
// Japanese punctuation and full-width forms count; the symbols a Japanese
// text uses are neutral; Latin, Greek, Cyrillic and the rest count against
// it, as they mostly come from reading bytes in the wrong encoding.
int japaneseScore(const QString& text)
{
    int score = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80)
            continue;
        if ((u >= 0x3041 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F))
            score += 2;   // hiragana, katakana, half-width katakana
        else if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0x3200 && u <= 0x33FF) ||
                 (u >= 0xFF01 && u <= 0xFF65) || (u >= 0xFFE0 && u <= 0xFFEE) || (u >= 0xF900 && u <= 0xFAFF))
            score += 1;   // kanji, punctuation, enclosed and full-width forms
        else if (u == 0xFFFD || u <= 0x9F)
            score -= 8;   // replacement, C1 controls
        else if ((u >= 0x2010 && u <= 0x2312) || (u >= 0x2460 && u <= 0x266F) || u == 0xA7 || u == 0xA8 || u == 0xAC ||
                 u == 0xB0 || u == 0xB1 || u == 0xB4 || u == 0xB6 || u == 0xD7 || u == 0xF7)
            continue;   // punctuation, arrows, maths, boxes, ♪ and the Latin-1 signs of the character set
        else
            score -= 4;
    }
    return score;
}

}   // namespace

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ascii: return "ASCII";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf8Bom: return "UTF-8 with BOM";
    case TextEncoding::Cp932: return "CP932 (Shift_JIS)";
    }
    return "";
}

DecodedText decodeConversationBytes(const QByteArray& bytes)
{
    // CP932 has no character that starts with EF BB BF.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QString::fromUtf8(bytes.mid(3)), TextEncoding::Utf8Bom};
    bool nonAscii = false;
    if (!isValidUtf8(bytes, nonAscii))
        return {decodeCp932(bytes), TextEncoding::Cp932};
    if (!nonAscii)
        return {QString::fromLatin1(bytes), TextEncoding::Ascii};
    QString utf8 = QString::fromUtf8(bytes);
    QString cp932 = decodeCp932(bytes);
    if (cp932.contains(QChar(0xFFFD)) || japaneseScore(utf8) > japaneseScore(cp932))
        return {std::move(utf8), TextEncoding::Utf8};
    return {std::move(cp932), TextEncoding::Cp932};
}

std::optional<QByteArray> readConversationBytes(const QString& fileName, QString* error)
{
    const auto fail = [error](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // kind of file is checked on what was opened, not on the name.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    // Read one byte past the limit to tell a file at the limit from a
    // larger one, whatever size the file system reports.
    QByteArray bytes(kConversationFileLimit + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return fail(why);
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (filled > kConversationFileLimit)
        return fail(QStringLiteral("larger than %1 bytes").arg(kConversationFileLimit));
    bytes.truncate(filled);
    return bytes;
}

std::optional<ConversationFile> readConversationFile(const QString& fileName, int limit)
{
    QString error;
    const std::optional<QByteArray> bytes = readConversationBytes(fileName, &error);
    if (!bytes) {
        qCWarning(lcFiles).noquote() << "cannot read" << fileName << "-" << error;
        return std::nullopt;
    }
    const DecodedText decoded = decodeConversationBytes(*bytes);
    ConversationFile result;
    result.encoding = decoded.encoding;
    result.records = readRecords(decoded.text, limit + 1);
    result.recordsInFile = static_cast<int>(result.records.size());
    if (result.recordsInFile > limit) {
        result.recordsInFile = static_cast<int>(readItems(decoded.text).size() / 2);
        result.records.resize(static_cast<size_t>(limit));
    }
    return result;
}

}   // namespace mirel
