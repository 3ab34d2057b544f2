#pragma once
// Conversation files: items separated by commas or line ends, taken in
// pairs (line text, code). Quoted items keep their commas and blanks.

#include "core/variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mirel {

struct ConversationRecord {
    Variant text;
    Variant code;
};

// One item as the file spells it, with where it stands.
struct ScannedItem {
    Variant value;
    int line = 1;   // line where the item starts (1-based)
    bool quoted = false;
    bool unclosed = false;            // a quote that no second quote closes
    int closeLine = 0;                // quoted items: line of the closing quote
    bool droppedAfterQuote = false;   // text between the closing quote and the delimiter
    bool strayQuote = false;          // an unquoted item with a double quote inside
    bool lineEndAfter = false;        // the item ends at a line end (or the file's end)
};

// Splits file content into items. Blanks before an item are skipped; a
// quoted item runs to the next quote and whatever follows it up to the next
// delimiter is dropped; an unquoted item loses its trailing blanks and reads
// as a number when it is a decimal number. A CR LF pair is one line end;
// line ends and Ctrl-Z at the very end of the file give no further items.
std::vector<ScannedItem> scanItems(const QString& content);
std::vector<Variant> readItems(const QString& content);

// Takes items in pairs; a last text without its code is dropped. At most
// `limit` records are returned.
std::vector<ConversationRecord> readRecords(const QString& content, int limit);

// How the bytes of a file were read.
enum class TextEncoding { Ascii, Utf8, Utf8Bom, Cp932 };
const char* encodingName(TextEncoding encoding);

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

// A file that is valid UTF-8 (with or without a byte-order mark) reads as
// UTF-8, any other as CP932, the code page of Windows editors. Bytes that
// are valid both ways read as the encoding whose Japanese is more plausible;
// genuine CP932 text wins a tie. Invalid bytes become U+FFFD.
DecodedText decodeConversationBytes(const QByteArray& bytes);

struct ConversationFile {
    std::vector<ConversationRecord> records;   // at most the limit
    int recordsInFile = 0;                     // before the limit
    TextEncoding encoding = TextEncoding::Ascii;
};

// A conversation file of 101 records is a few kilobytes; a larger file than
// this is not one, and is refused unread.
inline constexpr qsizetype kConversationFileLimit = 1024 * 1024;

// The bytes of a conversation file, or nullopt and the reason in `error`.
// Only a regular file (or a link to one) is read, so a FIFO or a device
// never makes the program wait, and never more than the limit.
std::optional<QByteArray> readConversationBytes(const QString& fileName, QString* error = nullptr);

// Reads a whole conversation file; nullopt when it cannot be read.
std::optional<ConversationFile> readConversationFile(const QString& fileName, int limit);

}   // namespace mirel
