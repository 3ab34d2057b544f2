/*
 * Finds, loads and applies a body picture's grey outline. outlineFile derives its name.
 * loadOutline reads it through the pack only when it comes from the same source as its picture and
 * has the picture's size, then takes a dense twin or enlarges it. cutOut uses an outline as alpha,
 * and outlineRegion turns one into a window region by a threshold.
 */
#include "platform/outline.h"

#include "platform/in_folder.h"
#include "platform/pack.h"

#include <QBitmap>
#include <QImageReader>

namespace mirel {

namespace {

// Returns a null image on failure, else 8-bit grey, one byte per pixel, which is the layout
// outlineRegion indexes by scanline.
QImage readGrey(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_Grayscale8);
}

}   // namespace

QString outlineFile(const QString& picture)
{
    // Only the last suffix is replaced: "a.b.vzp" gives "a.b_outline.png", and a name with no dot
    // simply gets "_outline.png" appended.
    const qsizetype dot = picture.lastIndexOf('.');
    return (dot < 0 ? picture : picture.left(dot)) + QStringLiteral("_outline.png");
}

QImage loadOutline(const QString& folder, const QString& picture, QSize size, int density)
{
    if (picture.isEmpty())
        return {};
    const QString picturePath = inFolder(folder, picture);
    const QString path = inFolder(folder, outlineFile(picture));
    const QString read = programFile(path);
    // The pack's picture with the pack's outline, the program's with its own.
    if ((programFile(picturePath) != picturePath) != (read != path))
        return {};
    const QImage plain = readGrey(read);
    // A missing or unreadable outline reads as null, and its size differs from the picture's, so
    // it is refused here too.
    if (plain.size() != size)
        return {};
    if (density <= 1)
        return plain;
    const QString twin = programTwin(path, density);
    const QImage fine = twin.isEmpty() ? QImage() : readGrey(twin);
    // The twin counts only at exactly size × density; otherwise the checked plain outline is
    // enlarged.
    return fine.size() == size * density
               ? fine
               : plain.scaled(size * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage cutOut(const QImage& picture, const QImage& outline)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (outline.isNull())
        return out;
    // The alpha is applied at the picture's own size, with the outline stretched when the sizes
    // differ.
    out.setAlphaChannel(outline.size() == out.size()
                            ? outline
                            : outline.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return out;
}

QRegion outlineRegion(const QImage& outline, QSize size, int threshold)
{
    // Without an outline the whole box is the region.
    if (outline.isNull())
        return QRegion(QRect(QPoint(0, 0), size));
    const QImage grey =
        outline.size() == size ? outline : outline.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Each pixel at or above threshold sets bit x & 7 of byte x >> 3 in its row; x = 10 sets bit 2
    // of byte 1.
    QImage bits(size, QImage::Format_MonoLSB);
    bits.fill(0);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            if (in[x] >= threshold)
                out[x >> 3] |= uchar(1 << (x & 7));
    }
    bits.setColorCount(2);
    // Index 1 is black, so the set bits are the pixels the bitmap marks and the region covers.
    bits.setColor(0, qRgb(255, 255, 255));   // 0: clear
    bits.setColor(1, qRgb(0, 0, 0));         // 1: set
    return QRegion(QBitmap::fromImage(bits));
}

}   // namespace mirel
