#pragma once
// A view's motion over a picture box: the box's image shown a few pixels
// off or slightly squashed, and a small picture (her mouth) over a place of
// it. The box itself is never drawn on; the view paints the motion over
// what the box holds, and so does the scenario driver's picture of it.

#include "platform/controls.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace mirel {

struct MotionFrame {
    QPointF offset;      // the whole image moved by this many pixels
    double squash = 1;   // its height scaled about its bottom edge (1: as it is)
    QImage mouth;        // over the image at `mouthAt` (none: null)
    QImage fineMouth;    // the same at the box's density (none: null)
    QPoint mouthAt;      // in the box's pixels

    bool moves() const { return !offset.isNull() || squash != 1; }
    bool still() const { return !moves() && mouth.isNull(); }
    // The part of the box the frame paints differently from the image.
    QRect area(QSize box) const;
};

// What the view of a picture box shows over it. Tells which part of the
// box changed since it was last asked.
class PictureMotion {
public:
    virtual ~PictureMotion() = default;
    virtual const MotionFrame& frame() const = 0;
    virtual QRect takeChanged() = 0;
};

// Paints `box` as its view shows it, moved by `frame`: its image (`fine`:
// its fine image, brought into the box's pixels), the back colour where the
// moved image leaves the box uncovered, then the mouth.
void paintMoved(QPainter& p, const PictureBox& box, const MotionFrame& frame, bool fine);
// The box's image as the view shows it with `frame` (the image itself when
// the frame is still).
QImage movedImage(const PictureBox& box, const MotionFrame& frame);

}   // namespace mirel
