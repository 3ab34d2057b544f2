// The conversation-file reader on arbitrary bytes: the encoding guess, both
// decoders (CP932 through iconv, UTF-8), the item scanner, the record reader
// and the file checker. Beyond not crashing: the records are the items taken
// in pairs up to the limit, and the checker counts the same records.
#include "dialogue/conversation_check.h"
#include "dialogue/conversation_file.h"
#include "harness.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLimit = 101;   // the programs' record limit

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Scans and reads one decoded text; returns the number of records.
int readText(const QString& text)
{
    using namespace mirel;
    const std::vector<ScannedItem> scanned = scanItems(text);
    int line = 1;
    for (const ScannedItem& item : scanned) {
        check(item.line >= line, "item lines go backwards");
        line = item.line;
        check(!item.quoted || item.unclosed || item.closeLine >= item.line, "a quote closes before it opens");
    }
    const std::vector<ConversationRecord> records = readRecords(text, kLimit);
    check(records.size() == std::min<size_t>(scanned.size() / 2, kLimit), "records are not the items in pairs");
    return static_cast<int>(records.size());
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    mirel::fuzz::quietQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mirel;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const DecodedText decoded = decodeConversationBytes(bytes);
    const int records = readText(decoded.text);
    // Both decoders on every input, whichever the guess picks.
    readText(decodeCp932(bytes));
    readText(QString::fromUtf8(bytes));

    const CsvReport report = checkConversationBytes(bytes, kLimit);
    check(report.encoding == decoded.encoding, "the checker reads another encoding");
    check(report.records == records, "the checker counts other records");
    int line = 0;
    for (const CsvProblem& problem : report.problems) {
        check(problem.line >= line, "problems are not in line order");
        line = problem.line;
    }
    return 0;
}
