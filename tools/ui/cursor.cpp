/*
 * Turns two 32 x 32 pixel-art hands into ARGB32 images with a hotspot, enlarged by whole-pixel
 * blocks. It also serialises such a picture into the bytes of a single-image Windows .cur file.
 * pointingHand and pressingHand feed fromArt, which looks up each art character through colourOf.
 * encodeCursor then writes the header, the directory entry, the bitmap header, the colour rows and
 * the mask through the little-endian helpers put16 and put32, and writeCursor stores those bytes
 * in a file.
 */
#include "cursor.h"

#include <QFile>
#include <cstdio>

namespace ui {
namespace {

// Pixel art, one character per pixel: '#' outline, 'w' white, 's' shade on the
// right side of each finger, 'p'/'P' the sleeve cuff, 'r' click marks, '.'
// transparent.
const char* const kPointing[32] = {
    ".........###....................", "........#wws#...................", "........#wws#...................",
    "........#wws#...................", "........#wws#...................", "........#wws#...................",
    "........#wws#...................", "........#wws#...................", "........#wws####................",
    "........#wws#wws#...............", "........#wws#wws####............", "........#wws#wws#wws#...........",
    ".....####wws#wws#wws###.........", "....#www#wws#wws#wws#ws#........", "....#www#www#wws#wws#ws#........",
    "....#www#wwwwwww#wws#ws#........", "....#www#wwwwwwwwwww#ws#........", "....#wwwwwwwwwwwwwwwwws#........",
    ".....#wwwwwwwwwwwwwwwws#........", ".....#wwwwwwwwwwwwwwwws#........", "......#wwwwwwwwwwwwwws#.........",
    "......#wwwwwwwwwwwwwws#.........", ".......#wwwwwwwwwwwws#..........", ".......#wwwwwwwwwwwws#..........",
    ".......###############..........", ".......#ppppppppppppP#..........", ".......#ppppppppppppP#..........",
    ".......#ppppppppppppP#..........", ".......###############..........", "................................",
    "................................", "................................",
};
// Identical to kPointing from row 8 down; the finger is three rows shorter, with its tip starting
// at row 3, and 'r' marks sit around it, which is why pressingHand puts the hotspot at (10, 3).
const char* const kPressed[32] = {
    "....r...........r...............", ".....r.........r................", "......r.......r.................",
    ".........###....................", "...rrr..#wws#..rrr..............", "........#wws#...................",
    "........#wws#...................", "........#wws#...................", "........#wws####................",
    "........#wws#wws#...............", "........#wws#wws####............", "........#wws#wws#wws#...........",
    ".....####wws#wws#wws###.........", "....#www#wws#wws#wws#ws#........", "....#www#www#wws#wws#ws#........",
    "....#www#wwwwwww#wws#ws#........", "....#www#wwwwwwwwwww#ws#........", "....#wwwwwwwwwwwwwwwwws#........",
    ".....#wwwwwwwwwwwwwwwws#........", ".....#wwwwwwwwwwwwwwwws#........", "......#wwwwwwwwwwwwwws#.........",
    "......#wwwwwwwwwwwwwws#.........", ".......#wwwwwwwwwwwws#..........", ".......#wwwwwwwwwwwws#..........",
    ".......###############..........", ".......#ppppppppppppP#..........", ".......#ppppppppppppP#..........",
    ".......#ppppppppppppP#..........", ".......###############..........", "................................",
    "................................", "................................",
};

// Any character not listed, '.' included, maps to fully transparent black, so empty space needs no
// entry of its own.
QRgb colourOf(char c)
{
    switch (c) {
    case '#': return qRgba(0, 0, 0, 255);
    case 'w': return qRgba(255, 255, 255, 255);
    case 's': return qRgba(214, 214, 226, 255);
    case 'p': return qRgba(255, 190, 220, 255);
    case 'P': return qRgba(236, 150, 190, 255);
    case 'r': return qRgba(240, 40, 120, 255);
    default: return qRgba(0, 0, 0, 0);
    }
}

// One art character becomes a block of scale x scale pixels.
QImage fromArt(const char* const rows[32], int scale)
{
    // Each destination pixel reads the art cell at (x / scale, y / scale); at scale 2, pixels 0
    // and 1 of a row both take character 0. The result is straight-alpha ARGB32, as CursorPicture
    // expects.
    QImage img(32 * scale, 32 * scale, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, colourOf(rows[y / scale][x / scale]));
    return img;
}

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

}   // namespace

// The hotspot is the middle column of the fingertip's top outline, column 10 of the art;
// multiplying by scale puts it on the top-left pixel of that cell's block, e.g. (20, 0) at scale
// 2.
CursorPicture pointingHand(int scale) { return {fromArt(kPointing, scale), QPoint(10, 0) * scale}; }
CursorPicture pressingHand(int scale) { return {fromArt(kPressed, scale), QPoint(10, 3) * scale}; }

QByteArray encodeCursor(const CursorPicture& cursor)
{
    const QImage img = cursor.image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Each mask row is padded to whole 32-bit words: a width of 32 gives 4 bytes a row, a width of
    // 64 gives 8, and a width of 33 would give 8.
    const int maskStride = ((w + 31) / 32) * 4;   // 1 bit a pixel, rows padded to 4 bytes
    const quint32 colourBytes = quint32(w * h * 4);
    const quint32 maskBytes = quint32(maskStride * h);
    // At scale 1 this is 40 header bytes + 4096 colour bytes + 128 mask bytes = 4264, the size the
    // directory entry announces.
    const quint32 imageBytes = 40 + colourBytes + maskBytes;

    QByteArray b;
    // ICONDIR
    put16(b, 0);   // reserved
    put16(b, 2);   // type: cursor
    put16(b, 1);   // one image
    // ICONDIRENTRY
    b.append(char(w >= 256 ? 0 : w));
    b.append(char(h >= 256 ? 0 : h));
    b.append(char(0));   // no palette
    b.append(char(0));   // reserved
    // In a cursor file these two fields, which an icon uses for planes and bit count, hold the
    // hotspot.
    put16(b, cursor.hotspot.x());
    put16(b, cursor.hotspot.y());
    put32(b, imageBytes);
    // 6 bytes of ICONDIR plus 16 for the one entry, so the bitmap header starts at offset 22.
    put32(b, 6 + 16);   // the image follows the single entry
    // BITMAPINFOHEADER: the height counts the colour and the mask halves
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(2 * h));
    put16(b, 1);    // planes
    put16(b, 32);   // bits a pixel
    put32(b, 0);    // no compression
    // Size of the pixel data after the 40-byte header: both halves together, 4224 bytes at scale
    // 1.
    put32(b, colourBytes + maskBytes);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    // colour rows, bottom-up, BGRA
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(row[x])));
            b.append(char(qGreen(row[x])));
            b.append(char(qRed(row[x])));
            b.append(char(qAlpha(row[x])));
        }
    }
    // transparency mask, bottom-up: a set bit lets the screen show through
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray bits(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        b.append(bits);
    }
    return b;
}

bool writeCursor(const CursorPicture& cursor, const QString& path)
{
    QFile f(path);
    // Fails when the file cannot be opened or the write reports an error; the message goes to
    // standard error and the caller gets false.
    if (!f.open(QIODevice::WriteOnly) || f.write(encodeCursor(cursor)) < 0) {
        std::fprintf(stderr, "make_ui: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}   // namespace ui
