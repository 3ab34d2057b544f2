// The full edition's main-window backdrop. The window's controls lie on it,
// so it stays light and calm: a pink-to-lavender wash with a faint dot
// pattern, a soft frame around the view and plain cards where the speech,
// the menus and the parameter panel sit.
#include "kit.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace ui {
namespace {

// Rectangles of the window's controls, in window pixels.
const QRectF kView(56, 8, 265 + 17, 553 + 17);   // view with its two scroll bars
const QRectF kSpeech(368, 16, 321, 129);
const QRectF kFileRow(360, 352, 353, 25);   // Select, caption and file list
const QRectF kPanel(360, 384, 337, 105);    // parameter panel frame

const QColor kFrame(238, 160, 204);
const QColor kFrameSoft(250, 214, 234);

void paintWash(QPainter& p, const QRectF& r)
{
    QLinearGradient wash(r.topLeft(), r.bottomRight());
    wash.setColorAt(0, QColor(255, 226, 240));
    wash.setColorAt(0.5, QColor(249, 226, 248));
    wash.setColorAt(1, QColor(230, 222, 255));
    p.fillRect(r, wash);

    // polka dots on a diagonal grid
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    for (int row = 0; row * 18 < r.height() + 18; ++row)
        for (int col = 0; col * 22 < r.width() + 22; ++col)
            p.drawEllipse(QPointF(col * 22 + (row % 2) * 11, row * 18), 2.2, 2.2);

    // a few faint hearts and twinkles
    Rng rng(0xbac4u);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.range(0, r.width()), rng.range(0, r.height()));
        if (i % 2)
            drawHeart(p, at, rng.range(8, 14), QColor(246, 170, 210), rng.range(-20, 20), 0.22);
        else
            drawSparkle(p, at, rng.range(8, 14), QColor(255, 255, 255), 0.6);
    }
}

void paintCard(QPainter& p, const QRectF& box, double radius, const QColor& fill, double alpha)
{
    // soft shadow, white card, thin pink border and a lighter inner line
    QPainterPath card;
    card.addRoundedRect(box, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 200, 40));
    p.drawPath(card.translated(1.5, 2));
    p.setBrush(withAlpha(fill, alpha));
    p.drawPath(card);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrame, 1.2));
    p.drawPath(card);
    QPainterPath inner;
    inner.addRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawPath(inner);
}

// A speech balloon around the speech label, its tail pointing at the view.
void paintSpeechBubble(QPainter& p)
{
    const QRectF box = kSpeech.adjusted(-5, -5, 5, 5);
    QPainterPath bubble;
    bubble.addRoundedRect(box, 10, 10);
    QPainterPath tail;
    tail.moveTo(box.left() + 1, box.top() + 38);
    tail.quadTo(box.left() - 8, box.top() + 50, box.left() - 19, box.top() + 50);
    tail.quadTo(box.left() - 6, box.top() + 60, box.left() + 1, box.top() + 66);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 200, 45));
    p.drawPath(bubble.translated(1.5, 2));
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(kFrame, 1.5));
    p.drawPath(bubble);
}

void paintViewFrame(QPainter& p)
{
    const QRectF outer = kView.adjusted(-7, -7, 7, 7);
    QPainterPath frame;
    frame.addRoundedRect(outer, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 140, 200, 50));
    p.drawPath(frame.translated(2, 3));
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 253));
    g.setColorAt(1, QColor(248, 240, 255));
    p.setBrush(g);
    p.drawPath(frame);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrame, 2));
    p.drawPath(frame);
    // lace: a row of small scallops just inside the frame
    p.setPen(QPen(kFrameSoft, 1.2));
    QPainterPath lace;
    const QRectF in = outer.adjusted(3.5, 3.5, -3.5, -3.5);
    lace.addRoundedRect(in, 9, 9);
    p.drawPath(lace);
    p.setPen(QPen(withAlpha(kFrame, 0.7), 1));
    p.drawRect(kView.adjusted(-1.5, -1.5, 1.5, 1.5));
}

void paintSideStrip(QPainter& p, double x, double width, double height)
{
    // a slightly deeper band with a ribbon line and a column of hearts
    QLinearGradient g(x, 0, x + width, 0);
    g.setColorAt(0, QColor(250, 214, 236, 120));
    g.setColorAt(1, QColor(250, 214, 236, 30));
    p.fillRect(QRectF(x, 0, width, height), g);
    const double cx = x + width / 2;
    p.setPen(QPen(QColor(244, 180, 216), 1.4, Qt::DashLine));
    p.drawLine(QPointF(cx, 0), QPointF(cx, height));
    for (int i = 0; i * 64 + 80 < height; ++i) {
        const QPointF at(cx, 80 + i * 64);
        if (i % 2)
            drawSparkle(p, at, 16, QColor(255, 255, 255), 0.9);
        else
            drawHeart(p, at, 15, QColor(246, 150, 200), 0, 0.8);
    }
}

}   // namespace

QImage paintBackdrop(int scale)
{
    QImage img = canvas(QSize(765, 586), scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, 765, 586);
    paintWash(p, r);
    paintSideStrip(p, 0, 42, r.height());
    paintSideStrip(p, 722, 43, r.height());
    paintViewFrame(p);

    // one pale card holds everything right of the view
    paintCard(p, QRectF(349, 3, 369, 578), 14, QColor(255, 252, 254), 0.5);
    paintSpeechBubble(p);

    // the row of Select, the caption and the file list: one pale strip
    QPainterPath strip;
    strip.addRoundedRect(kFileRow.adjusted(-2, -2, 2, 2), 6, 6);
    p.setPen(QPen(withAlpha(kFrame, 0.7), 1));
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawPath(strip);

    // the parameter panel: plain and light so the small labels and bars read well
    const QRectF panel = kPanel.adjusted(-3, -3, 3, 3);
    QPainterPath pp;
    pp.addRoundedRect(panel, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 200, 40));
    p.drawPath(pp.translated(1.5, 2));
    p.setBrush(QColor(255, 253, 254));
    p.drawPath(pp);
    p.setPen(QPen(kFrame, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pp);

    drawBow(p, QPointF(21, 26), 16, QColor(246, 130, 190));
    drawBow(p, QPointF(744, 26), 16, QColor(178, 160, 240));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

}   // namespace ui
