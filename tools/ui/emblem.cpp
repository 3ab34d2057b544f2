// The programs' emblems: a glossy heart with a ribbon bow and the initial M,
// pink for the full edition and sunset orange for the platonic one (the
// colours of their opening pictures), so the two launchers tell apart.
#include "kit.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ui {

namespace {

struct EmblemColours {
    QColor shadow, outline, light, middle, deep, initialShadow, initialEdge, bow;
};

EmblemColours emblemColours(Edition edition)
{
    if (edition == Edition::Full)
        return {{150, 40, 100, 60}, {200, 40, 120},    {255, 190, 220}, {255, 110, 170},
                {228, 60, 140},     {160, 20, 90, 70}, {200, 40, 120},  {170, 150, 245}};
    return {{150, 70, 20, 60}, {206, 84, 10},     {255, 220, 170}, {255, 150, 80},
            {240, 96, 40},     {160, 60, 10, 70}, {206, 84, 10},   {120, 190, 240}};
}

}   // namespace

QImage paintEmblem(Edition edition)
{
    const EmblemColours k = emblemColours(edition);
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(128, 142);
    const QPainterPath heart = shapeAt(heartShape(), c, 216);

    // shadow, white rim, outline, gradient body
    p.setPen(Qt::NoPen);
    p.setBrush(k.shadow);
    p.drawPath(heart.translated(3, 5));
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart);
    p.setPen(QPen(k.outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QRadialGradient g(c + QPointF(-40, -50), 170);
    g.setColorAt(0, k.light);
    g.setColorAt(0.55, k.middle);
    g.setColorAt(1, k.deep);
    p.setBrush(g);
    p.drawPath(heart);
    // gloss
    p.save();
    p.setClipPath(heart);
    QLinearGradient shine(QPointF(0, 40), QPointF(0, 140));
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(96, 86), 58, 40);
    p.restore();

    // the initial
    const QPainterPath m = textPath(QStringLiteral("M"), gothic(112), c + QPointF(4, -2));
    p.setPen(Qt::NoPen);
    p.setBrush(k.initialShadow);
    p.drawPath(m.translated(3, 4));
    drawStyledPath(p, m, {Qt::white, k.initialEdge, 10, QColor(255, 255, 255, 0), 0});

    // ribbon bow between the two lobes
    // a ribbon tied on the left lobe, like a hair bow
    p.save();
    p.translate(66, 62);
    p.rotate(-24);
    drawBow(p, QPointF(0, 0), 46, k.bow);
    p.restore();
    drawSparkle(p, QPointF(222, 40), 40, QColor(255, 250, 200));
    drawSparkle(p, QPointF(36, 214), 28, QColor(255, 250, 200));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}   // namespace ui
