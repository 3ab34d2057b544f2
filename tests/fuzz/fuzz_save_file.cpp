// The save-file reader on arbitrary bytes. Beyond not crashing: a record it
// accepts is written and read back unchanged, and it reports an error
// exactly when it gives no record.
#include "persistence/save_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mirel;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SaveReadResult result = parseSaveRecord(bytes);
    if (result.record.has_value() != (result.error == SaveReadError::None)) {
        std::fprintf(stderr, "record and error disagree\n");
        std::abort();
    }
    if (result.record) {
        const SaveReadResult again = parseSaveRecord(formatSaveRecord(*result.record));
        if (!again.record || !(*again.record == *result.record)) {
            std::fprintf(stderr, "an accepted record does not survive writing and reading\n");
            std::abort();
        }
    }
    return 0;
}
