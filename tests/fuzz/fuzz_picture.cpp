// Picture loading on arbitrary bytes, through the function the picture
// boxes load with. Beyond not crashing: a picture it accepts is RGB32 and
// within the pixel limit, and a refused one says why.
#include "harness.h"
#include "platform/controls.h"

#include <QBuffer>
#include <QImageReader>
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
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage image = mirel::decodePicture(buffer, &error);
    const bool ok = image.isNull() ? !error.isEmpty()
                                   : image.format() == QImage::Format_RGB32 &&
                                         qint64(image.width()) * image.height() <= mirel::kMaxPicturePixels;
    // Coverage inside Qt's decoders, roughly: the type, the size and the depth.
    static const char* const types[] = {"png", "jpeg", "bmp", "gif", "pbm", "pgm", "ppm", "xbm", "xpm", "ico", "cur"};
    buffer.seek(0);
    const QByteArray type = QImageReader::imageFormat(&buffer);
    for (int i = 0; i < int(std::size(types)); ++i)
        if (type == types[i])
            mirel::fuzz::noteFeature(i);
    if (!image.isNull()) {
        mirel::fuzz::noteFeature(16 + mirel::fuzz::sizeClass(image.width()));
        mirel::fuzz::noteFeature(32 + mirel::fuzz::sizeClass(image.height()));
    }
    if (!ok) {
        std::fprintf(stderr, "picture %dx%d format %d, error \"%s\"\n", image.width(), image.height(),
                     int(image.format()), qPrintable(error));
        std::abort();
    }
    return 0;
}
