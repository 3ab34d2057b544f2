#include "platform/cursor_file.h"

#include "platform/controls.h"
#include "platform/density.h"
#include "platform/pack.h"
#include "platform/logging.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

namespace mirel {

namespace {

constexpr int kDirectoryHeader = 6;
constexpr int kDirectoryEntry = 16;
// The directory gives sizes up to 256 a side; a compressed (PNG) image
// inside carries its own size, which the decoder believes.
constexpr int kMaxCursorSide = 256;

int le16(const QByteArray& b, int at)
{
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

QImage decodeIcon(QByteArray bytes)
{
    limitPictureMemory();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    return reader.read();
}

}   // namespace

std::optional<CursorPicture> decodeCursorFile(const QByteArray& bytes)
{
    // Directory: reserved 0, type 2 (cursor), at least one image.
    if (bytes.size() < kDirectoryHeader + kDirectoryEntry || le16(bytes, 0) != 0 || le16(bytes, 2) != 2 ||
        le16(bytes, 4) < 1)
        return std::nullopt;
    CursorPicture cursor{{}, QPoint(le16(bytes, 10), le16(bytes, 12))};
    cursor.image = decodeIcon(bytes);
    if (cursor.image.isNull()) {
        // A reader that knows only icons: the same images under type 1.
        QByteArray asIcon = bytes;
        asIcon[2] = 1;
        cursor.image = decodeIcon(asIcon);
    }
    if (cursor.image.isNull() || cursor.image.width() > kMaxCursorSide || cursor.image.height() > kMaxCursorSide)
        return std::nullopt;
    cursor.hotspot.setX(std::clamp(cursor.hotspot.x(), 0, cursor.image.width() - 1));
    cursor.hotspot.setY(std::clamp(cursor.hotspot.y(), 0, cursor.image.height() - 1));
    return cursor;
}

std::optional<CursorPicture> readCursorFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPictures).noquote() << "cannot open cursor" << fileName << "- the default cursor stays";
        return std::nullopt;
    }
    auto cursor = decodeCursorFile(file.readAll());
    if (!cursor)
        qCWarning(lcPictures).noquote() << "cannot read cursor" << fileName << "- the default cursor stays";
    return cursor;
}

std::optional<QCursor> loadCursor(const QString& fileName, int density)
{
    if (const QString twin = programTwin(fileName, density); !twin.isEmpty()) {
        QFile file(twin);
        if (file.open(QIODevice::ReadOnly)) {
            if (const auto dense = decodeCursorFile(file.readAll())) {
                QPixmap pixmap = QPixmap::fromImage(dense->image);
                pixmap.setDevicePixelRatio(density);
                // The hotspot of a cursor drawn at a ratio is given in window pixels.
                return QCursor(pixmap, dense->hotspot.x() / density, dense->hotspot.y() / density);
            }
        }
    }
    const auto cursor = readCursorFile(programFile(fileName));
    if (!cursor)
        return std::nullopt;
    return QCursor(QPixmap::fromImage(cursor->image), cursor->hotspot.x(), cursor->hotspot.y());
}

}   // namespace mirel
