// Opening pictures of both editions: a pastel sky with clouds, petals, hearts
// and twinkles, the program's name in outlined letters and the start hint.
#include "kit.h"
#include "scenes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace ui {
namespace {

// Colours of one edition; paletteFor fills them by position, so the field order is also the order
// of its lists.
struct Palette {
    QColor skyTop, skyMid, skyLow;
    QColor glow;
    QColor petal, heart, heart2, twinkle;
    QColor hillBack, hillFront;
    QColor titleTop, titleBottom, titleEdge, titleShadow;
    QColor ribbon, ribbonDark, ribbonText;
    QColor hintText, hintEdge;
};

// Each list holds 19 colours, one per field in declaration order: pinks and blues for the full
// edition, oranges for the platonic one.
Palette paletteFor(Edition e)
{
    if (e == Edition::Full)
        return {
            {176, 220, 255}, {226, 226, 255}, {255, 228, 243}, {255, 255, 255}, {255, 184, 214},
            {255, 110, 160}, {250, 160, 220}, {255, 246, 170}, {214, 244, 222}, {255, 222, 238},
            {255, 134, 190}, {240, 70, 150},  {196, 40, 120},  {190, 120, 200}, {255, 140, 190},
            {214, 86, 150},  {255, 255, 255}, {210, 60, 140},  {255, 255, 255},
        };
    return {
        {255, 196, 140}, {255, 222, 188}, {255, 240, 222}, {255, 250, 215}, {255, 168, 96},
        {255, 110, 80},  {255, 150, 100}, {255, 250, 190}, {255, 214, 160}, {255, 196, 150},
        {255, 178, 60},  {255, 104, 40},  {196, 70, 0},    {214, 120, 60},  {255, 150, 70},
        {214, 96, 30},   {255, 255, 255}, {200, 84, 0},    {255, 255, 255},
    };
}

// The RNG is used here only for the seven clouds' opacity, one draw each.
void paintSky(QPainter& p, const QRectF& r, const Palette& c, Rng& rng)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, c.skyTop);
    sky.setColorAt(0.55, c.skyMid);
    sky.setColorAt(1, c.skyLow);
    p.fillRect(r, sky);

    // For 640 × 476 the glow is centred at (320, 199.92) with radius 352, fading to nothing at its
    // edge.
    QRadialGradient glow(QPointF(r.width() * 0.5, r.height() * 0.42), r.width() * 0.55);
    glow.setColorAt(0, withAlpha(c.glow, 0.75));
    glow.setColorAt(0.5, withAlpha(c.glow, 0.25));
    glow.setColorAt(1, withAlpha(c.glow, 0));
    p.fillRect(r, glow);

    // a faint rainbow behind the name
    const QPointF rc(r.width() * 0.5, r.height() * 0.78);
    const QColor bands[] = {{255, 150, 170}, {255, 200, 150}, {255, 240, 160},
                            {180, 235, 180}, {160, 210, 255}, {200, 170, 255}};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // Radii step down by 9 px, the same as the pen width, so the six bands touch; for a width
        // of 640 they run from 332.8 to 287.8 px, and the 0 to 180 × 16 span draws only the upper
        // half.
        const double rad = r.width() * 0.52 - i * 9;
        p.setPen(QPen(withAlpha(bands[i], 0.28), 9, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(rc.x() - rad, rc.y() - rad, 2 * rad, 2 * rad), 0, 180 * 16);
    }

    const QColor cloud(255, 255, 255, 205);
    const QPointF clouds[] = {{70, 70}, {560, 52}, {170, 300}, {520, 280}, {330, 40}, {610, 190}, {30, 220}};
    const double widths[] = {130, 150, 110, 140, 90, 100, 90};
    for (int i = 0; i < 7; ++i)
        drawCloud(p, clouds[i], widths[i], withAlpha(cloud, rng.range(0.6, 1.0)));
}

// The hill curves use fixed x coordinates for a width of 640; the front hill is drawn second,
// lower down, so it overlaps the back one.
void paintHills(QPainter& p, const QRectF& r, const Palette& c, Rng& rng)
{
    QPainterPath back;
    back.moveTo(0, r.height());
    back.lineTo(0, 392);
    back.cubicTo(120, 352, 250, 372, 340, 396);
    back.cubicTo(440, 420, 540, 360, 640, 378);
    back.lineTo(640, r.height());
    back.closeSubpath();
    QLinearGradient gb(0, 360, 0, r.height());
    gb.setColorAt(0, c.hillBack.lighter(104));
    gb.setColorAt(1, c.hillBack.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(gb);
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, r.height());
    front.lineTo(0, 430);
    front.cubicTo(140, 400, 260, 420, 380, 432);
    front.cubicTo(480, 442, 560, 408, 640, 420);
    front.lineTo(640, r.height());
    front.closeSubpath();
    QLinearGradient gf(0, 400, 0, r.height());
    gf.setColorAt(0, c.hillFront.lighter(103));
    gf.setColorAt(1, c.hillFront.darker(106));
    p.setBrush(gf);
    p.drawPath(front);

    // tiny flowers dotted over the hills
    for (int i = 0; i < 46; ++i) {
        const QPointF at(rng.range(6, 634), rng.range(415, 470));
        const QColor petal = (i % 3 == 0) ? QColor(255, 255, 255) : (i % 3 == 1 ? c.petal : c.heart2);
        p.setBrush(withAlpha(petal, 0.9));
        const double s = rng.range(1.8, 3.2);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            p.drawEllipse(at + QPointF(std::cos(a) * s, std::sin(a) * s), s * 0.75, s * 0.75);
        }
        p.setBrush(QColor(255, 220, 90));
        p.drawEllipse(at, s * 0.55, s * 0.55);
    }
}

// Scattered petals, hearts and twinkles; the middle band where the name sits
// is kept lighter.
void paintConfetti(QPainter& p, const QRectF& r, const Palette& c, Rng& rng)
{
    // The box x 50–590, y 150–290 covers the name; anything inside it is drawn at lower opacity so
    // the letters stay readable.
    auto nearName = [](QPointF pt) { return pt.y() > 150 && pt.y() < 290 && pt.x() > 50 && pt.x() < 590; };
    for (int i = 0; i < 48; ++i) {
        const QPointF at(rng.range(0, r.width()), rng.range(0, r.height() * 0.9));
        const double a = nearName(at) ? 0.35 : 0.9;
        drawPetal(p, at, rng.range(9, 20), c.petal, rng.range(0, 360), a);
    }
    for (int i = 0; i < 16; ++i) {
        const QPointF at(rng.range(10, r.width() - 10), rng.range(10, r.height() * 0.85));
        const double a = nearName(at) ? 0.3 : 0.85;
        drawHeart(p, at, rng.range(12, 28), (i % 2) ? c.heart : c.heart2, rng.range(-25, 25), a);
    }
    for (int i = 0; i < 24; ++i) {
        const QPointF at(rng.range(0, r.width()), rng.range(0, r.height() * 0.88));
        if (i % 3 == 0)
            drawStar(p, at, rng.range(8, 16), c.twinkle, rng.range(0, 70), 0.9);
        else
            drawSparkle(p, at, rng.range(10, 22), QColor(255, 255, 255), 0.95);
    }
}

// A ribbon banner with notched tails, centred on `centre`.
void paintRibbon(QPainter& p, QPointF centre, double width, double height, const Palette& c)
{
    // For a height of 40, tail = 36 and drop = 11.2: each tail starts 18 px in from the band's
    // edge, reaches 46.8 px outward and is notched 13.68 px deep, sitting 11.2 px lower than the
    // band.
    const double tail = height * 0.9;
    const double drop = height * 0.28;
    const QRectF band(centre.x() - width / 2, centre.y() - height / 2, width, height);
    p.setPen(QPen(c.ribbonDark.darker(115), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = side < 0 ? band.left() + tail * 0.5 : band.right() - tail * 0.5;
        const double x1 = x0 + side * tail * 1.3;
        QPainterPath end;
        end.moveTo(x0, band.top() + drop);
        end.lineTo(x1, band.top() + drop);
        end.lineTo(x1 - side * tail * 0.38, band.center().y() + drop);
        end.lineTo(x1, band.bottom() + drop);
        end.lineTo(x0, band.bottom() + drop);
        end.closeSubpath();
        p.setBrush(c.ribbon.darker(112));
        p.drawPath(end);
        QPainterPath fold;
        // xf equals x0; the small dark triangle under the band reads as the fold where the band
        // turns back into the tail.
        const double xf = side < 0 ? band.left() + tail * 0.5 : band.right() - tail * 0.5;
        fold.moveTo(xf, band.bottom());
        fold.lineTo(xf, band.bottom() + drop);
        fold.lineTo(xf - side * tail * 0.5, band.bottom());
        fold.closeSubpath();
        p.setBrush(c.ribbonDark);
        p.drawPath(fold);
    }
    QPainterPath front;
    // The front is drawn after the tails and inset by tail / 2 on each side (364 px of a 400 px
    // band), so it covers their inner ends.
    front.addRoundedRect(band.adjusted(tail * 0.5, 0, -tail * 0.5, 0), 4, 4);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, c.ribbon.lighter(118));
    g.setColorAt(0.5, c.ribbon);
    g.setColorAt(1, c.ribbon.darker(110));
    p.setBrush(g);
    p.drawPath(front);
    // stitched edges
    p.setPen(QPen(withAlpha(Qt::white, 0.8), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const QRectF inner = band.adjusted(tail * 0.5 + 4, 3.5, -tail * 0.5 - 4, -3.5);
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
}

// The big name, each letter tilted and lifted a little like it bounces.
void paintName(QPainter& p, const QString& name, QPointF centre, double size, const Palette& c)
{
    // Each letter's advance is shrunk to 96 % to pull the letters closer; the total is summed
    // first so the row can be centred.
    const QFont font = gothic(size);
    const QFontMetricsF fm(font);
    double total = 0;
    for (const QChar ch : name)
        total += fm.horizontalAdvance(ch) * 0.96;
    double x = centre.x() - total / 2;
    QPainterPath all;
    // Tilt and lift cycle every seven letters, so a longer name repeats the pattern.
    const double tilt[] = {-6, 4, -3, 5, -4, 3, -5};
    const double lift[] = {0, -6, 3, -4, 2, -5, 1};
    int i = 0;
    for (const QChar ch : name) {
        const double adv = fm.horizontalAdvance(ch) * 0.96;
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(ch));
        const QRectF gb = glyph.boundingRect();
        QTransform t;
        t.translate(x + adv / 2, centre.y() + lift[i % 7]);
        t.rotate(tilt[i % 7]);
        // letters sit on a common baseline: centre the box horizontally only
        t.translate(-gb.center().x(), fm.capHeight() * 0.5);
        all.addPath(t.map(glyph));
        x += adv;
        ++i;
    }
    // Winding fill keeps the overlapping, tilted letters solid where they cross.
    all.setFillRule(Qt::WindingFill);
    const QRectF box = all.boundingRect();

    // soft drop shadow
    p.save();
    // The shadow is offset (4, 6) and stroked at 0.2 × size (21.6 px at 108), a little wider than
    // the 0.17 × size halo, so it shows around the white rim.
    p.translate(4, 6);
    p.setPen(QPen(withAlpha(c.titleShadow, 0.35), size * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(withAlpha(c.titleShadow, 0.35));
    p.drawPath(all);
    p.restore();

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, c.titleTop.lighter(110));
    fill.setColorAt(0.55, c.titleTop);
    fill.setColorAt(1, c.titleBottom);
    TextStyle s;
    s.halo = Qt::white;
    s.haloWidth = size * 0.17;
    s.stroke = c.titleEdge;
    s.strokeWidth = size * 0.07;
    s.fill = QColor();
    // Only the halo and the outline are drawn here, with a transparent fill, because TextStyle
    // holds a flat colour; the gradient fill is painted over them next.
    drawStyledPath(p, all, {QColor(0, 0, 0, 0), s.stroke, s.strokeWidth, s.halo, s.haloWidth});
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(all);

    // glossy shine on the upper half of the letters
    p.save();
    // Clipped to the letters, the white rectangle over the top 46 % of the box lightens only the
    // glyphs.
    p.setClipPath(all);
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    p.setBrush(shine);
    p.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.46));
    p.restore();
}

void paintHint(QPainter& p, QPointF centre, const Palette& c)
{
    const QString hint = QStringLiteral("クリックしてスタート");
    const QFont font = gothic(19);
    const QPainterPath text = textPath(hint, font, centre);
    // The pill is 34 px wider than the text on each side and 9 px taller; a radius of half its
    // height rounds its ends, and the hearts sit 17 px in, inside that padding.
    const QRectF pill = text.boundingRect().adjusted(-34, -9, 34, 9);
    p.setPen(QPen(withAlpha(c.hintText, 0.6), 1.5));
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    drawStyledPath(p, text, {c.hintText, c.hintEdge, 4, QColor(), 0});
    drawHeart(p, QPointF(pill.left() + 17, pill.center().y()), 15, c.heart);
    drawHeart(p, QPointF(pill.right() - 17, pill.center().y()), 15, c.heart);
}

}   // namespace

// The drawing order sets the layering: sky, then confetti, then hills over the lower confetti,
// then ribbon, name, hint. All coordinates are logical pixels of 640 × 476 whatever the scale.
QImage paintTitle(Edition edition, int scale)
{
    const Palette c = paletteFor(edition);
    QImage img = canvas(QSize(640, 476), scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, 640, 476);
    // The two seeds differ, and the RNG is shared by sky, confetti and hills in that order, so
    // changing any count or call order there changes every later random choice.
    Rng rng(edition == Edition::Full ? 0x5eed1u : 0x0a7e2u);

    paintSky(p, r, c, rng);
    paintConfetti(p, r, c, rng);
    paintHills(p, r, c, rng);

    // the subtitle on a ribbon
    paintRibbon(p, QPointF(320, 108), 400, 40, c);
    const QString subtitle = QStringLiteral("ルミナスチャット＆きせかえ");
    drawStyledText(p, subtitle, gothic(24), QPointF(320, 108),
                   {c.ribbonText, c.ribbonDark.darker(120), 4, QColor(), 0});

    paintName(p, QStringLiteral("ミレルっち"), QPointF(320, 218), 108, c);

    // Only the platonic edition gets a second ribbon with its label; the full one instead gets
    // five hearts 36 px apart from x = 248, the odd ones 4 px lower and the middle one 26 px
    // instead of 18.
    if (edition == Edition::Platonic) {
        const QString label = QStringLiteral("プラトニックバージョン");
        paintRibbon(p, QPointF(320, 322), 360, 38, c);
        drawStyledText(p, label, gothic(24), QPointF(320, 322),
                       {c.ribbonText, c.ribbonDark.darker(120), 4, QColor(), 0});
    } else {
        // a little row of hearts under the name
        for (int i = 0; i < 5; ++i)
            drawHeart(p, QPointF(248 + i * 36, 316 + (i % 2) * 4), 18 + (i == 2 ? 8 : 0), (i % 2) ? c.heart2 : c.heart);
    }
    // twinkles on the letters
    drawSparkle(p, QPointF(92, 178), 34, Qt::white);
    drawSparkle(p, QPointF(560, 250), 28, Qt::white);
    drawSparkle(p, QPointF(500, 160), 20, Qt::white);

    paintHint(p, QPointF(320, 432), c);
    p.end();
    // Converting to RGB32 drops the alpha channel of the finished picture, which is saved as a
    // JPEG.
    return img.convertToFormat(QImage::Format_RGB32);
}

}   // namespace ui
