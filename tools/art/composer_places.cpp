// Where a touch finds her features on each body picture: her hands, her
// shoulders, her hair clip and the shape of what she wears on her head.
#include "composer.h"

#include "compose_parts.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace art {

namespace {

// The painted shape of an element as runs of 6-pixel cells, row by row,
// each grown by 3 pixels: a band or a hat's brim is only where it is drawn,
// not over the face its box would cover.
std::vector<QRect> shapeOf(QSvgRenderer& svg, const QString& id)
{
    if (!svg.elementExists(id))
        return {};
    const QRect box = svg.transformForElement(id).mapRect(svg.boundsOnElement(id)).toAlignedRect();
    if (box.isEmpty())
        return {};
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        svg.render(&p, id, QRectF(QPointF(0, 0), box.size()));
    }
    const int cell = 6, pad = 3;
    std::vector<QRect> runs;
    for (int y0 = 0; y0 < mask.height(); y0 += cell) {
        int start = -1;
        for (int x0 = 0; x0 < mask.width() + cell; x0 += cell) {
            bool painted = false;
            for (int y = y0; y < std::min(y0 + cell, mask.height()) && !painted; ++y)
                for (int x = x0; x < std::min(x0 + cell, mask.width()) && !painted; ++x)
                    painted = qAlpha(mask.pixel(x, y)) > 64;
            if (painted && start < 0)
                start = x0;
            if (!painted && start >= 0) {
                runs.push_back(QRect(QPoint(box.left() + start, box.top() + y0),
                                     QPoint(box.left() + std::min(x0, mask.width()) - 1,
                                            box.top() + std::min(y0 + cell, mask.height()) - 1))
                                   .adjusted(-pad, -pad, pad, pad));
                start = -1;
            }
        }
    }
    return runs;
}

}   // namespace

std::vector<Composer::Places> Composer::places() const
{
    std::vector<Places> out;
    for (const auto& o : outputs()) {
        const Block& pic = block("picture", o.picture);
        if (!o.face.isEmpty() || !pic.last("pose") || pic.value("head", "mirel") != "mirel")
            continue;
        QSvgRenderer svg(document(o.picture).toUtf8());
        if (!svg.isValid())
            throw std::runtime_error("the composed SVG of " + o.file.toStdString() + " does not parse");
        // An element's box in picture pixels, grown by `pad` for a fingertip.
        auto placeOf = [&](const QString& id, int pad) {
            if (!svg.elementExists(id))
                return QRect();
            const QRectF r = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
            if (r.isEmpty())
                return QRect();
            return r.toAlignedRect().adjusted(-pad, -pad, pad, pad);
        };
        Places p;
        p.file = o.file;
        p.hands[0] = placeOf("hand_L", 6);
        p.hands[1] = placeOf("hand_R", 6);
        p.hairClip = placeOf("hairclip", 10);
        p.headwear = shapeOf(svg, "headwear");
        // The shoulder: the round of the upper arm where it leaves the body,
        // its first 30 pixels along the arm.
        const Block& pose = block("pose", pic.value("pose", "stand"));
        for (const auto* e : pose.all("arm")) {
            const int i = e->args.value(0) == "L" ? 0 : 1;
            const QPointF elbow(toD(e->args.value(1), "elbow"), toD(e->args.value(2), "elbow"));
            const QPointF wrist(toD(e->args.value(3), "wrist"), toD(e->args.value(4), "wrist"));
            QRectF box;
            for (const Sample& sm : sampleChain(armChain(kShoulder[i], elbow, wrist))) {
                if (sm.s > 30)
                    break;
                const QRectF round(sm.p - QPointF(sm.w / 2, sm.w / 2), QSizeF(sm.w, sm.w));
                box = box.isNull() ? round : box.united(round);
            }
            p.shoulders[i] = box.toAlignedRect();
        }
        // Only what lies on the picture can be pressed.
        const QRect frame(QPoint(0, 0), o.size);
        for (QRect* r : {&p.hands[0], &p.hands[1], &p.shoulders[0], &p.shoulders[1], &p.hairClip})
            *r = r->intersected(frame);
        std::vector<QRect> onPicture;
        for (const QRect& r : p.headwear)
            if (r.intersects(frame))
                onPicture.push_back(r.intersected(frame));
        p.headwear = onPicture;
        out.push_back(p);
    }
    return out;
}

}   // namespace art
