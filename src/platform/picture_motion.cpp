/*
 * Paints a picture box with a MotionFrame applied. area reports which part the frame repaints, and
 * paintMoved draws the back colour, the shifted or squashed image and the mouth. movedImage
 * renders the same painting into a new image.
 */
#include "platform/picture_motion.h"

#include <cmath>

namespace mirel {

QRect MotionFrame::area(QSize box) const
{
    // A moving frame changes the whole box; otherwise only the mouth's rectangle, clipped to the
    // box, changes, and with no mouth nothing does.
    if (moves())
        return QRect(QPoint(0, 0), box);
    return mouth.isNull() ? QRect() : QRect(mouthAt, mouth.size()) & QRect(QPoint(0, 0), box);
}

void paintMoved(QPainter& p, const PictureBox& box, const MotionFrame& frame, bool fine)
{
    const QSize size = box.image.size();
    const QColor back(box.backColor.r, box.backColor.g, box.backColor.b);
    if (frame.moves()) {
        p.fillRect(QRect(QPoint(0, 0), size), back);
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Whole pixels for a plain move: the picture stays sharp.
        p.translate(std::round(frame.offset.x()), std::round(frame.offset.y()));
        // Scales about the bottom edge: with height 400 and squash 0.9, y = 400 stays and y = 0
        // lands at 40.
        if (frame.squash != 1) {
            p.translate(0, size.height());
            p.scale(1, frame.squash);
            p.translate(0, -size.height());
        }
    }
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    if (fine && !box.fineImage.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The fine image is drawn into the box-sized rectangle, so it is scaled down with
        // smoothing.
        p.drawImage(whole, box.fineImage);
    } else {
        p.drawImage(0, 0, box.image);
    }
    if (!frame.mouth.isNull()) {
        const QRectF at(QPointF(frame.mouthAt), QSizeF(frame.mouth.size()));
        // The fine mouth is likewise drawn into the mouth's rectangle in box pixels.
        if (fine && !frame.fineMouth.isNull())
            p.drawImage(at, frame.fineMouth);
        else
            p.drawImage(at.topLeft(), frame.mouth);
    }
    if (frame.moves())
        p.restore();
}

QImage movedImage(const PictureBox& box, const MotionFrame& frame)
{
    if (frame.still() || box.image.isNull())
        return box.image;
    // No fill is needed: a moving frame fills the back colour first, and otherwise the image
    // covers every pixel.
    QImage out(box.image.size(), box.image.format());
    QPainter p(&out);
    paintMoved(p, box, frame, false);
    p.end();
    return out;
}

}   // namespace mirel
