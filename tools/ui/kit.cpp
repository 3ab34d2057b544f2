/*
 * Shared drawing kit for the generated pictures: a seeded random generator, font and text-path
 * helpers, unit shapes about one unit wide centred on the origin, colour blending, ready-made
 * decorations, and image helpers for grey states, high-density canvases and file output. Shapes
 * are built as paths, placed into picture coordinates by shapeAt, then filled by the draw
 * functions, which set the painter's pen and brush themselves. Text goes through textPath, so
 * glyph outlines are centred by their ink box, and drawStyledPath layers a halo, a stroke and a
 * fill on any path.
 */
#include "kit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

// Three shift-xor steps scramble the 32-bit state, and the result is both returned and kept as the
// next state, so a sequence depends only on its starting state.
std::uint32_t Rng::next()
{
    // xorshift32
    std::uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1) that a double holds exactly;
// next() = 0x80000000 gives 0.5.
double Rng::unit() { return (next() >> 8) / double(1u << 24); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }
// Because unit() stays below 1, the result lies in 0 .. n - 1 for positive n.
int Rng::pick(int n) { return int(unit() * n); }

QFont gothic(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    // The pixel size is rounded and kept at least 1: 12.4 gives 12, and 0.3 gives 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    // addText puts the baseline at y = 0, and the box is measured from the actual glyph outlines,
    // so centring on its middle places the ink, not the font's line box, on centre.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

double fitSize(const QString& text, double width, double maxSize, bool bold)
{
    // Tries sizes from maxSize downward in half-pixel steps and returns the first whose outline
    // fits the width; with maxSize 20 and text that first fits at 18.5, it returns on the fourth
    // try. If nothing above 6 fits, or maxSize is 6 or less, the answer is 6 whether or not it
    // fits.
    for (double size = maxSize; size > 6; size -= 0.5) {
        QPainterPath path;
        path.addText(0, 0, gothic(size, bold), text);
        if (path.boundingRect().width() <= width)
            return size;
    }
    return 6;
}

void drawStyledPath(QPainter& p, const QPainterPath& path, const TextStyle& s)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // Layers go widest first: halo, then stroke, then fill. The pens are centred on the outline,
    // so the fill covers the inner half of each and only the outer part of every ring shows. A
    // width of 0 or less skips that layer, and save/restore leave the caller's pen and brush
    // untouched.
    if (s.haloWidth > 0) {
        p.setPen(QPen(s.halo, s.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    if (s.strokeWidth > 0) {
        p.setPen(QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.fill);
    p.drawPath(path);
    p.restore();
}

void drawStyledText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const TextStyle& s)
{
    drawStyledPath(p, textPath(text, font, centre), s);
}

QPainterPath heartShape()
{
    // Unit heart with its point at (0, 0.5) at the bottom and the notch between the lobes at (0,
    // -0.22), traced from the notch down the left side to the point and back up the right.
    QPainterPath h;
    h.moveTo(0, -0.22);
    h.cubicTo(-0.08, -0.50, -0.50, -0.52, -0.50, -0.16);
    h.cubicTo(-0.50, 0.10, -0.22, 0.28, 0.0, 0.50);
    h.cubicTo(0.22, 0.28, 0.50, 0.10, 0.50, -0.16);
    h.cubicTo(0.50, -0.52, 0.08, -0.50, 0, -0.22);
    h.closeSubpath();
    return h;
}

QPainterPath starShape(int points, double innerRatio)
{
    QPainterPath s;
    // Alternates 2 × points corners between radius 0.5 and 0.5 × innerRatio, each half a point's
    // angle apart, starting straight up (y grows downward); five points step by 36 degrees.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? 0.5 : 0.5 * innerRatio;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

QPainterPath roundedStar(double innerRatio)
{
    // A five-pointed star with softened tips, built from quadratic curves.
    QPainterPath s;
    // Each tip is a quadratic curve with the sharp outer corner as its control point, running from
    // 80 % along the incoming edge to 20 % along the outgoing one. The path starts at the incoming
    // point of tip 0, so the last lineTo meets it.
    const int n = 5;
    QPointF outer[n], inner[n];
    for (int i = 0; i < n; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / n;
        outer[i] = QPointF(0.5 * std::cos(a), 0.5 * std::sin(a));
        // Inner corners sit halfway between neighbouring tips, 36 degrees past each outer one.
        const double b = a + M_PI / n;
        inner[i] = QPointF(0.5 * innerRatio * std::cos(b), 0.5 * innerRatio * std::sin(b));
    }
    auto lerp = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
    s.moveTo(lerp(inner[n - 1], outer[0], 0.8));
    for (int i = 0; i < n; ++i) {
        s.quadTo(outer[i], lerp(outer[i], inner[i], 0.2));
        s.lineTo(inner[i]);
        s.lineTo(lerp(inner[i], outer[(i + 1) % n], 0.8));
    }
    s.closeSubpath();
    return s;
}

QPainterPath sparkleShape()
{
    QPainterPath s;
    s.moveTo(0, -0.5);
    // Control points 0.06 from the centre pull each side inward, giving four thin concave rays
    // that reach 0.5 in each direction.
    s.quadTo(0.06, -0.06, 0.5, 0);
    s.quadTo(0.06, 0.06, 0, 0.5);
    s.quadTo(-0.06, 0.06, -0.5, 0);
    s.quadTo(-0.06, -0.06, 0, -0.5);
    s.closeSubpath();
    return s;
}

QPainterPath petalShape()
{
    QPainterPath s;
    // Pointed at the bottom (0, 0.5); the top has a small V notch dipping to (0, -0.36) between
    // two corners at y = -0.5.
    s.moveTo(0, 0.5);
    s.cubicTo(-0.42, 0.22, -0.44, -0.30, -0.14, -0.50);
    s.lineTo(0, -0.36);
    s.lineTo(0.14, -0.50);
    s.cubicTo(0.44, -0.30, 0.42, 0.22, 0, 0.5);
    s.closeSubpath();
    return s;
}

QPainterPath shapeAt(const QPainterPath& unit, QPointF centre, double size, double angleDeg)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angleDeg);
    t.scale(size, size);
    return t.map(unit);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel, alpha included, moves linearly from a to b and is rounded: red 200 to 100 at t
    // = 0.25 gives 175.
    auto m = [t](double x, double y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, double alpha)
{
    // Scales the colour's own alpha rather than replacing it, after clamping the factor to 0..1: a
    // factor of 0.5 on a colour of alpha 0.6 gives 0.3.
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * c.alphaF()));
    return c;
}

void drawHeart(QPainter& p, QPointF c, double size, const QColor& color, double angle, double alpha)
{
    // The gradient's light centre sits up and left of the middle by 15 % of size, with a radius of
    // 0.7 × size, fading from a 25 % lighter tint to the colour. The pen and brush set here stay
    // on the painter afterwards.
    const QPainterPath path = shapeAt(heartShape(), c, size, angle);
    QRadialGradient g(c + QPointF(-size * 0.15, -size * 0.15), size * 0.7);
    g.setColorAt(0, withAlpha(color.lighter(125), alpha));
    g.setColorAt(1, withAlpha(color, alpha));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    // small shine
    p.setBrush(withAlpha(QColor(255, 255, 255), 0.55 * alpha));
    p.drawEllipse(c + QPointF(-size * 0.2, -size * 0.2), size * 0.09, size * 0.06);
}

void drawStar(QPainter& p, QPointF c, double size, const QColor& color, double angle, double alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(color, alpha));
    p.drawPath(shapeAt(roundedStar(0.5), c, size, angle));
}

void drawSparkle(QPainter& p, QPointF c, double size, const QColor& color, double alpha)
{
    p.setPen(Qt::NoPen);
    // A soft white disc of diameter size fades out from the centre first, and then the sparkle is
    // filled on top at the full alpha factor.
    QRadialGradient glow(c, size * 0.5);
    glow.setColorAt(0, withAlpha(QColor(255, 255, 255), 0.6 * alpha));
    glow.setColorAt(1, withAlpha(QColor(255, 255, 255), 0));
    p.setBrush(glow);
    p.drawEllipse(c, size * 0.5, size * 0.5);
    p.setBrush(withAlpha(color, alpha));
    p.drawPath(shapeAt(sparkleShape(), c, size));
}

void drawPetal(QPainter& p, QPointF c, double size, const QColor& color, double angle, double alpha)
{
    const QPainterPath path = shapeAt(petalShape(), c, size, angle);
    QRadialGradient g(c, size * 0.6);
    g.setColorAt(0, withAlpha(color.lighter(115), alpha));
    g.setColorAt(1, withAlpha(color, alpha));
    // The outline is a darker version of the colour at 60 % of the alpha, 3 % of size wide but
    // never under half a pixel.
    p.setPen(QPen(withAlpha(color.darker(112), alpha * 0.6), std::max(0.5, size * 0.03)));
    p.setBrush(g);
    p.drawPath(path);
}

void drawCloud(QPainter& p, QPointF c, double w, const QColor& color)
{
    QPainterPath cloud;
    // The cloud's height is 0.28 of its width, so a 100-wide cloud has a base bar 19.6 high.
    const double h = w * 0.28;
    cloud.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h * 0.2, w, h * 0.7), h * 0.35, h * 0.35);
    cloud.addEllipse(QPointF(c.x() - w * 0.22, c.y() - h * 0.05), w * 0.18, h * 0.55);
    cloud.addEllipse(QPointF(c.x() + w * 0.02, c.y() - h * 0.35), w * 0.22, h * 0.75);
    cloud.addEllipse(QPointF(c.x() + w * 0.25, c.y() - h * 0.05), w * 0.17, h * 0.5);
    // Winding fill makes the overlaps of the bar and the three puffs count as inside, and
    // simplified() merges them into one outline.
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(cloud);
}

void drawBow(QPainter& p, QPointF c, double s, const QColor& color)
{
    // The tails are drawn first and the loops after, so the loops cover the tails where they meet
    // at c, and the knot ellipse comes last on top. Side -1 draws the left half and +1 the right,
    // all with one vertical gradient running from c - s to c + s.
    p.setPen(QPen(color.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(c - QPointF(0, s), c + QPointF(0, s));
    g.setColorAt(0, color.lighter(120));
    g.setColorAt(1, color);
    p.setBrush(g);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath tail;
        tail.moveTo(c);
        tail.lineTo(c + QPointF(side * s * 0.45, s * 1.2));
        tail.lineTo(c + QPointF(side * s * 0.15, s * 1.1));
        tail.lineTo(c + QPointF(side * s * 0.05, s * 1.25));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath loop;
        loop.moveTo(c);
        loop.cubicTo(c + QPointF(side * s * 0.6, -s * 0.9), c + QPointF(side * s * 1.2, -s * 0.4),
                     c + QPointF(side * s * 0.95, s * 0.1));
        loop.cubicTo(c + QPointF(side * s * 0.8, s * 0.45), c + QPointF(side * s * 0.3, s * 0.3), c);
        p.drawPath(loop);
    }
    p.drawEllipse(c, s * 0.2, s * 0.18);
}

QImage greyedOut(const QImage& src)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = row[x];
            const int a = qAlpha(px);
            // Fully transparent pixels keep their value.
            if (a == 0)
                continue;
            // straight (non-premultiplied) colour: ARGB32 is not premultiplied
            const double lum = 0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px);
            // flatten toward a light grey so the face reads as unavailable
            const int g = int(std::lround(150 + (lum / 255.0) * 80));
            // Luminance 0..255 maps to a grey of 150..230 with blue nudged 6 higher, and alpha
            // drops to nine tenths: an opaque white pixel becomes (230, 230, 236, 229).
            row[x] = qRgba(g, g, std::min(255, g + 6), a * 9 / 10);
        }
    }
    return img;
}

QImage canvas(QSize size, int scale, QImage::Format format)
{
    // The pixel size is the logical size times scale, and the ratio lets callers paint in logical
    // units; a 100 × 40 canvas at scale 2 is 200 × 80 pixels. The pixel data starts uninitialised,
    // so callers fill it first.
    QImage img(size * scale, format);
    img.setDevicePixelRatio(scale);
    return img;
}

QString densityName(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    const int dot = file.lastIndexOf('.');
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot < 0 ? file + suffix : file.left(dot) + suffix + file.mid(dot);
}

bool saveImage(const QImage& img, const QString& path, int jpegQuality)
{
    // Only a name ending in lower-case .jpg is written as JPEG, flattened to RGB32 because JPEG
    // has no alpha. Everything else is written as PNG, where a quality of -1 asks Qt for its
    // default.
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    QImage out = jpeg ? img.convertToFormat(QImage::Format_RGB32) : img;
    out.setDevicePixelRatio(1);
    if (!out.save(path, jpeg ? "JPG" : "PNG", jpeg ? jpegQuality : -1)) {
        std::fprintf(stderr, "make_ui: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}   // namespace ui
