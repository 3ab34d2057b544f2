#pragma once
// Conversation files: items separated by commas or line ends, taken in
// pairs (line text, code). Quoted items keep their commas and blanks.

#include "core/variant.h"

#include <QString>
#include <vector>

namespace mirel {

struct ConversationRecord {
    Variant text;
    Variant code;
};

// Splits file content into items. Blanks before an item are skipped; a
// quoted item runs to the next quote and whatever follows it up to the next
// delimiter is dropped; an unquoted item loses its trailing blanks and reads
// as a number when it is a decimal number. A CR LF pair is one line end;
// line ends and Ctrl-Z at the very end of the file give no further items.
std::vector<Variant> readItems(const QString& content);

// Takes items in pairs; a last text without its code gets an empty code.
// At most `limit` records are returned.
std::vector<ConversationRecord> readRecords(const QString& content, int limit);

} // namespace mirel
