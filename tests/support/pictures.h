#pragma once
// Synthetic pictures for pixel tests: every pixel's colour encodes its
// coordinates, so a test can tell which source pixel landed where. They are
// written as PNG data under the names the program loads (the loader goes by
// content, not by extension).

#include <QDir>
#include <QImage>
#include <QString>

namespace mirel::test {

// Red = x / 2, green = y / 4, blue = a tag, so up to 512 x 1024 pixels map
// back to their coordinates (within one step of two or four).
inline QRgb codedPixel(int x, int y, int tag) { return qRgb((x / 2) & 255, (y / 4) & 255, tag); }

inline QImage codedPicture(QSize size, int tag)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, codedPixel(x, y, tag));
    return img;
}

inline void writePicture(const QDir& dir, const QString& name, const QImage& img)
{
    img.save(dir.filePath(name), "PNG");
}

// A body picture "ho001.vzp" (tag 1) and faces kao01..kao30, kao00 (tags
// 100 + number; kao00 is tag 99).
inline void writeTestPictures(const QDir& dir)
{
    writePicture(dir, "ho001.vzp", codedPicture({404, 824}, 1));
    for (int n = 1; n <= 30; ++n)
        writePicture(dir, QStringLiteral("kao%1.jpg").arg(n, 2, 10, QChar('0')), codedPicture({185, 145}, 100 + n));
    writePicture(dir, "kao00.jpg", codedPicture({185, 145}, 99));
}

}   // namespace mirel::test
