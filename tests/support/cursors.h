/*
 * Builds a one-image cursor file in memory from any picture, and writes a plain-coloured 32x32 one
 * through it; the bytes go in fixed order: file header, directory entry, bitmap header, pixels,
 * mask.
 */
#pragma once
// Synthetic cursor files, written as the programs' cursor reader expects
// them.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QString>

namespace mirel::test {

// A one-image cursor file (type 2) with a 32-bit picture and the hotspot in
// its directory entry.
inline QByteArray cursorBytes(const QImage& picture, QPoint hotspot)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Mask rows are one bit a pixel padded to 32-bit words: a 32-pixel row gives (32+31)/32*4 = 4
    // bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray b;
    auto put16 = [&b](int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    auto put32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    put16(0);
    put16(2);
    put16(1);
    b.append(char(w));
    b.append(char(h));
    b.append(char(0));
    b.append(char(0));
    put16(hotspot.x());
    put16(hotspot.y());
    // For 32x32 the image size is 40 + 4096 + 128 = 4264 bytes.
    put32(quint32(40 + w * h * 4 + maskStride * h));
    // The image starts after the 6-byte header and the 16-byte entry.
    put32(22);
    put32(40);
    put32(quint32(w));
    // Counts colour rows and mask rows together.
    put32(quint32(2 * h));
    put16(1);
    put16(32);
    for (int i = 0; i < 6; ++i)
        put32(0);
    // Bottom row first, each pixel as blue, green, red, alpha.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            b.append(char(qBlue(p)));
            b.append(char(qGreen(p)));
            b.append(char(qRed(p)));
            b.append(char(qAlpha(p)));
        }
    b.append(QByteArray(maskStride * h, '\0'));
    return b;
}

inline void writeCursor(const QString& path, QColor colour, QPoint hotspot)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(colour);
    QFile f(path);
    // An unopenable path writes nothing and reports nothing.
    if (f.open(QIODevice::WriteOnly))
        f.write(cursorBytes(img, hotspot));
}

}   // namespace mirel::test
