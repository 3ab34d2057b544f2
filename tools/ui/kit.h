// Shared drawing helpers of the window-picture generator: the Japanese font,
// outlined text, and the small decorative shapes (hearts, stars, sparkles,
// petals, clouds) that the title pictures, the backdrop and the buttons share.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace ui {

// Small deterministic generator so that every build draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t next();
    double unit();                        // [0, 1)
    double range(double lo, double hi);   // [lo, hi)
    int pick(int n);                      // 0 .. n-1
private:
    std::uint32_t state_;
};

// The gothic face shipped with the program's font package, bold by weight.
QFont gothic(double pixelSize, bool bold = true);

// Text outline as a path, its box centred on `centre`.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);

// Largest pixel size (not above `maxSize`) at which `text` fits `width`.
double fitSize(const QString& text, double width, double maxSize, bool bold = true);

struct TextStyle {
    QColor fill;
    QColor stroke;            // outline around the glyphs
    double strokeWidth = 0;   // total outline width in pixels (0: none)
    QColor halo;              // wider outer outline drawn first
    double haloWidth = 0;
};

// Draws the path with halo, outline and fill, in this order.
void drawStyledPath(QPainter& p, const QPainterPath& path, const TextStyle& s);
void drawStyledText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const TextStyle& s);

// Unit shapes centred on the origin, one unit across; scale them with
// shapeAt().
QPainterPath heartShape();
QPainterPath starShape(int points = 5, double innerRatio = 0.45);
QPainterPath sparkleShape();   // four-pointed twinkle with concave sides
QPainterPath petalShape();     // cherry petal with its notch at the top
QPainterPath roundedStar(double innerRatio = 0.5);

QPainterPath shapeAt(const QPainterPath& unit, QPointF centre, double size, double angleDeg = 0);

void drawHeart(QPainter& p, QPointF c, double size, const QColor& color, double angle = 0, double alpha = 1.0);
void drawStar(QPainter& p, QPointF c, double size, const QColor& color, double angle = 0, double alpha = 1.0);
void drawSparkle(QPainter& p, QPointF c, double size, const QColor& color, double alpha = 1.0);
void drawPetal(QPainter& p, QPointF c, double size, const QColor& color, double angle, double alpha = 1.0);
void drawCloud(QPainter& p, QPointF c, double width, const QColor& color);
// A ribbon bow with two loops and two tails; s is about half its width.
void drawBow(QPainter& p, QPointF c, double s, const QColor& color);

// Mixes two colours; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, double alpha);

// Grey, lighter and flatter copy of a picture for disabled buttons. It works
// pixel by pixel, so it suits a picture of any density and keeps its ratio.
QImage greyedOut(const QImage& src);

// An unfilled canvas of `size` logical pixels at `scale` device pixels a
// logical pixel: a QPainter on it keeps working in logical coordinates, so one
// painter draws every density.
QImage canvas(QSize size, int scale, QImage::Format format);

// File name of a picture drawn at `scale` times the density: "btn_talk.png"
// at 2 is "btn_talk@2x.png"; scale 1 keeps the name.
QString densityName(const QString& file, int scale);

// Writes the picture at its pixel size (a device pixel ratio is not stored).
bool saveImage(const QImage& img, const QString& path, int jpegQuality = 92);

}   // namespace ui
