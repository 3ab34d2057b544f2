// The cursor loader on arbitrary bytes. Beyond not crashing: a cursor it
// accepts has a picture of at most 256x256 and its hotspot lies on it.
#include "harness.h"
#include "platform/cursor_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    mirel::fuzz::quietQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto cursor = mirel::decodeCursorFile(bytes);
    // Coverage inside Qt's icon decoder, roughly: the size and depth it gave.
    if (cursor) {
        mirel::fuzz::noteFeature(mirel::fuzz::sizeClass(cursor->image.width()));
        mirel::fuzz::noteFeature(16 + mirel::fuzz::sizeClass(cursor->image.height()));
        mirel::fuzz::noteFeature(32 + mirel::fuzz::sizeClass(cursor->image.depth()));
        mirel::fuzz::noteFeature(48 + int(cursor->image.format()) % 16);
    }
    if (cursor && (cursor->image.isNull() || cursor->image.width() > 256 || cursor->image.height() > 256 ||
                   !cursor->image.rect().contains(cursor->hotspot))) {
        std::fprintf(stderr, "an accepted cursor has no picture, is larger than 256x256 or its hotspot is off it\n");
        std::abort();
    }
    return 0;
}
