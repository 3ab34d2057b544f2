#pragma once
// Mouse cursors from ".cur" files: the picture and the hotspot that the
// file's first directory entry gives (bytes 10-13, little-endian).

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace mirel {

struct CursorPicture {
    QImage image;
    QPoint hotspot;
};

// Decodes a cursor file's bytes; nothing when they are not a cursor.
std::optional<CursorPicture> decodeCursorFile(const QByteArray& bytes);
// Reads and decodes a cursor file; nothing (and a warning) when it is
// missing or unreadable.
std::optional<CursorPicture> readCursorFile(const QString& fileName);
// The cursor of a cursor file, or nothing. On a dense screen (`density` 2)
// its twin at that density is taken when it reads, drawn at the plain
// cursor's size with the same hotspot.
std::optional<QCursor> loadCursor(const QString& fileName, int density = 1);

}   // namespace mirel
