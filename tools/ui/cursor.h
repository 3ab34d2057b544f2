// The two hand cursors of the view and the writer of Windows cursor files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace ui {

struct CursorPicture {
    QImage image;    // 32 x 32, ARGB32 with straight alpha
    QPoint hotspot;  // the pixel that points
};

CursorPicture pointingHand();  // index finger up
CursorPicture pressingHand();  // finger bent down on the surface, with click marks

// A ".cur" file with one image: ICONDIR of type 2, one directory entry that
// carries the hotspot, a 32-bit bitmap (double height in its header, colour
// rows bottom-up as BGRA) followed by the 1-bit transparency mask.
QByteArray encodeCursor(const CursorPicture& cursor);

bool writeCursor(const CursorPicture& cursor, const QString& path);

}  // namespace ui
