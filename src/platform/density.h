#pragma once
// Pictures at the density of the screen. Every picture of the program has a
// twin drawn at twice the density beside it ("ho001.vzp" and
// "ho001@2x.vzp"); the rules only ever name and read the plain file and
// measure in its pixels, and what is shown on a dense screen is composed
// from the twins.

#include <QPixmap>
#include <QString>

namespace mirel {

// Device pixels per window pixel that the pictures are kept at for a screen
// of this device pixel ratio: 1 up to a ratio of 1, else 2 (a fractional
// ratio such as 1.5 shows the dense pictures brought down by the painter).
int densityForRatio(qreal ratio);

// The name of the twin of `file` at `density` ("kao01.jpg", 2 →
// "kao01@2x.jpg"); `file` itself at density 1.
QString denseFileName(const QString& file, int density);

// The picture `file` for a screen of `density`: its twin, marked with its
// ratio so that it is painted at the plain picture's size, or the plain
// file when there is no twin (or at density 1). Null when neither reads.
QPixmap loadDensePixmap(const QString& file, int density);

}   // namespace mirel
