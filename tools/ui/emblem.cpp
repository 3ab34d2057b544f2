// The program's emblem: a glossy heart with a ribbon bow and the initial M.
#include "kit.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ui {

QImage paintEmblem() {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(128, 142);
    const QPainterPath heart = shapeAt(heartShape(), c, 216);

    // shadow, white rim, pink outline, gradient body
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 100, 60));
    p.drawPath(heart.translated(3, 5));
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart);
    p.setPen(QPen(QColor(200, 40, 120), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QRadialGradient g(c + QPointF(-40, -50), 170);
    g.setColorAt(0, QColor(255, 190, 220));
    g.setColorAt(0.55, QColor(255, 110, 170));
    g.setColorAt(1, QColor(228, 60, 140));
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
    p.setBrush(QColor(160, 20, 90, 70));
    p.drawPath(m.translated(3, 4));
    drawStyledPath(p, m, {Qt::white, QColor(200, 40, 120), 10, QColor(255, 255, 255, 0), 0});

    // ribbon bow between the two lobes
    // a ribbon tied on the left lobe, like a hair bow
    p.save();
    p.translate(66, 62);
    p.rotate(-24);
    drawBow(p, QPointF(0, 0), 46, QColor(170, 150, 245));
    p.restore();
    drawSparkle(p, QPointF(222, 40), 40, QColor(255, 250, 200));
    drawSparkle(p, QPointF(36, 214), 28, QColor(255, 250, 200));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ui
