#pragma once
// Her outline on a body picture: the alpha mask the art tool writes beside
// it ("ho001_outline.png" beside "ho001.vzp", its twin
// "ho001_outline@2x.png"), 255 where she is, 0 where the backdrop shows. A
// picture read from the user's pack takes its outline from the pack only,
// so a pack picture without one has none.

#include <QImage>
#include <QRegion>
#include <QString>

namespace mirel {

// The outline's file name for the body picture `picture` ("ho001.vzp").
QString outlineFile(const QString& picture);

// The outline of `picture` (a file of `folder`) for a picture of `size`, at
// `density` (its twin, else the plain one enlarged), as an 8-bit grey
// image; null when the picture has none or it does not fit.
QImage loadOutline(const QString& folder, const QString& picture, QSize size, int density);

// The picture with the outline as its alpha: what lies around her is clear.
QImage cutOut(const QImage& picture, const QImage& outline);

// The pixels of `outline` (scaled to `size`) at or above `threshold`, as a
// region: a window's shape.
QRegion outlineRegion(const QImage& outline, QSize size, int threshold);

}   // namespace mirel
