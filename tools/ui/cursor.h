// The two hand cursors of the view and the writer of Windows cursor files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace ui {

struct CursorPicture {
    QImage image;     // 32 x 32 times the scale, ARGB32 with straight alpha
    QPoint hotspot;   // the pixel that points
};

// The hands are pixel art: at scale 2 (for screens with a device pixel ratio
// of 2) every pixel becomes a 2 x 2 block, so the hand keeps its look at the
// same size on the screen, and the hotspot moves to the top-left pixel of its
// block.
CursorPicture pointingHand(int scale = 1);   // index finger up
CursorPicture pressingHand(int scale = 1);   // finger bent down on the surface, with click marks

// A ".cur" file with one image: ICONDIR of type 2, one directory entry that
// carries the hotspot, a 32-bit bitmap (double height in its header, colour
// rows bottom-up as BGRA) followed by the 1-bit transparency mask.
QByteArray encodeCursor(const CursorPicture& cursor);

bool writeCursor(const CursorPicture& cursor, const QString& path);

}   // namespace ui
