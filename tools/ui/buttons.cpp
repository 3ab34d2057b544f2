/*
 * Paints the program's button images from a fixed table of faces, names the file each face gets in
 * each state, and turns a face and a state into an image. paintButton draws a rounded, glossy body
 * in the face's colours. It then asks layoutFor where the symbol and the word go, builds an Ink
 * from the face's ink colours and hands it to drawGlyph, which calls one painter per Glyph value.
 * Each glyph painter works in fractions of the box layoutFor gave it, through at(), so one symbol
 * scales from a slim bar to a large square face. A disabled image is the raised face passed
 * through greyedOut.
 */
#include "buttons.h"

#include "kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace ui {

// The table is a function-local static, built on the first call and returned by reference for the
// rest of the run. Each entry's size is the whole image, and the painted body is two pixels
// smaller in each direction.
const std::vector<ButtonFace>& buttonFaces()
{
    static const std::vector<ButtonFace> faces = {
        // the four menu buttons, coloured like the lists they open
        {"btn_talk", {81, 73}, QStringLiteral("会話"), {192, 255, 192}, {0, 128, 0}, Qt::white, Glyph::Talk},
        {"btn_wardrobe",
         {81, 73},
         QStringLiteral("きせかえ"),
         {244, 151, 214},
         Qt::white,
         {184, 60, 140},
         Glyph::Wardrobe},
        {"btn_action",
         {81, 73},
         QStringLiteral("アクション"),
         {173, 176, 241},
         Qt::white,
         {84, 86, 176},
         Glyph::Action},
        {"btn_special",
         {81, 73},
         QStringLiteral("スペシャル"),
         {255, 255, 192},
         {128, 64, 0},
         Qt::white,
         Glyph::Special},
        // the system menu: a slim button in the full window, a square one in the other
        {"btn_select", {89, 25}, QStringLiteral("Select"), Qt::white, Qt::black, Qt::white, Glyph::Gear},
        {"btn_select_large", {121, 73}, QStringLiteral("Select"), Qt::white, Qt::black, Qt::white, Glyph::Gear},
        // buttons that act at once
        {"btn_zoom",
         {153, 73},
         QStringLiteral("拡大／縮小"),
         {190, 224, 255},
         {20, 80, 160},
         Qt::white,
         Glyph::Magnifier},
        {"btn_restart",
         {57, 57},
         QStringLiteral("はじめから"),
         {255, 222, 178},
         {168, 78, 0},
         Qt::white,
         Glyph::Restart},
        {"btn_exit", {57, 57}, QStringLiteral("おわる"), {255, 200, 212}, {178, 30, 70}, Qt::white, Glyph::Exit},
        {"btn_memory", {57, 57}, QStringLiteral("ロード"), {226, 208, 255}, {100, 50, 160}, Qt::white, Glyph::Memory},
    };
    return faces;
}

// Up gives the bare name and the other states add a suffix, so the zoom face pressed is
// btn_zoom_down.png. A state value outside the enum falls through to an empty name.
QString buttonFileName(const ButtonFace& face, ButtonState state)
{
    switch (state) {
    case ButtonState::Up: return face.name + ".png";
    case ButtonState::Down: return face.name + "_down.png";
    case ButtonState::Disabled: return face.name + "_disabled.png";
    }
    return {};
}

namespace {

// Lightness runs from 0 to 255 here. Pure white (255) counts as light, and so does the talk body
// (192, 255, 192), whose lightness is 223; below, this test is paired with a saturation check to
// single out white bodies.
bool isLight(const QColor& c) { return c.lightness() > 200; }

// The symbols are drawn in a square box with a white (or accent) fill and an
// outline in `line`.
struct Ink {
    // Colour of every outline and small solid mark in a symbol; paintButton sets it to the face's
    // ink edge when the ink itself is light.
    QColor line;
    // Fill of a symbol's main shape; paintButton always passes white.
    QColor fill;
    // The face's body colour, used where a part should sit close to the button's own tone, such as
    // the back balloon of the talk symbol.
    QColor body;
    // Outline width in pixels, which painters scale for thinner or heavier strokes.
    double width;
};

// Leaves the pen and brush set on the painter, so each painter sets its own pen again before
// drawing the next part.
void strokeFill(QPainter& p, const QPainterPath& path, const Ink& ink, const QBrush& fill)
{
    p.setPen(QPen(ink.line, ink.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Maps fractions of the box to pixels: for a 40 by 40 box at (10, 10), at(r, 0.5, 0.25) is (30,
// 20). Fractions below 0 or above 1 reach outside the box, as the dress hem's control point at
// 1.02 does.
QPointF at(const QRectF& r, double u, double v) { return {r.left() + u * r.width(), r.top() + v * r.height()}; }

void glyphTalk(QPainter& p, const QRectF& r, const Ink& ink)
{
    // a small balloon behind and a bigger one in front, with three dots
    auto balloon = [&](QRectF box, bool tailLeft) {
        QPainterPath b;
        b.addRoundedRect(box, box.height() * 0.45, box.height() * 0.45);
        QPainterPath tail;
        const double tx = tailLeft ? box.left() + box.width() * 0.25 : box.right() - box.width() * 0.25;
        // dir moves only the tip. The base spans from 0.1 of the width left of tx to 0.12 right of
        // it, and the tip lands 0.12 of the width to the left or right of tx, 0.35 of the height
        // below the box.
        const double dir = tailLeft ? -1 : 1;
        // The tail starts two pixels above the box's bottom, so its base overlaps the rounded box
        // and the union has no seam.
        tail.moveTo(tx - box.width() * 0.1, box.bottom() - 2);
        tail.lineTo(tx + dir * box.width() * 0.12, box.bottom() + box.height() * 0.35);
        tail.lineTo(tx + box.width() * 0.12, box.bottom() - 2);
        tail.closeSubpath();
        return b.united(tail);
    };
    // The back balloon is painted first so that the front one, spanning the left three quarters,
    // covers the overlap. Its fill is the body colour, slightly lightened.
    const QPainterPath back = balloon(QRectF(at(r, 0.42, 0.02), at(r, 1.0, 0.46)), false);
    strokeFill(p, back, ink, ink.body.lighter(108));
    const QPainterPath front = balloon(QRectF(at(r, 0.0, 0.18), at(r, 0.74, 0.74)), true);
    strokeFill(p, front, ink, ink.fill);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    const double d = r.width() * 0.055;
    // Three dots of radius 0.055 of the width sit at 0.20, 0.37 and 0.54 across, all inside the
    // front balloon, which ends at 0.74.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(at(r, 0.2 + 0.17 * i, 0.46), d, d);
}

void glyphWardrobe(QPainter& p, const QRectF& r, const Ink& ink)
{
    // a flared dress with a ribbon at the waist
    QPainterPath dress;
    // The outline runs from the left shoulder through a scooped neckline, down the bodice to the
    // waist at 0.40, and out along the flared skirt to the hem corners at 0.92. The hem's bottom
    // curve bulges to about 0.97 (0.25·0.92 + 0.5·1.02 + 0.25·0.92), then the outline climbs the
    // other side.
    dress.moveTo(at(r, 0.36, 0.04));
    dress.lineTo(at(r, 0.42, 0.04));
    dress.quadTo(at(r, 0.50, 0.16), at(r, 0.58, 0.04));
    dress.lineTo(at(r, 0.64, 0.04));
    dress.lineTo(at(r, 0.65, 0.20));
    dress.quadTo(at(r, 0.62, 0.32), at(r, 0.63, 0.40));
    dress.cubicTo(at(r, 0.74, 0.56), at(r, 0.86, 0.76), at(r, 0.92, 0.92));
    dress.quadTo(at(r, 0.50, 1.02), at(r, 0.08, 0.92));
    dress.cubicTo(at(r, 0.14, 0.76), at(r, 0.26, 0.56), at(r, 0.37, 0.40));
    dress.quadTo(at(r, 0.38, 0.32), at(r, 0.35, 0.20));
    dress.closeSubpath();
    strokeFill(p, dress, ink, ink.fill);
    // hem frill
    p.setPen(QPen(ink.line, ink.width * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath frill;
    frill.moveTo(at(r, 0.16, 0.84));
    // Five scallops, each 0.136 of the width wide, run from 0.16 to 0.84 across, each bulging
    // toward a control point at 0.92 below.
    for (int i = 0; i < 5; ++i)
        frill.quadTo(at(r, 0.16 + 0.068 * (2 * i + 1), 0.92), at(r, 0.16 + 0.136 * (i + 1), 0.86));
    p.drawPath(frill);
    // ribbon
    QColor ribbon(255, 110, 170);
    // Two triangles meet at the waist centre (0.5, 0.40), and the knot circle drawn over that
    // point hides the join. The ribbon colour is fixed rather than taken from the face.
    QPainterPath bow;
    bow.moveTo(at(r, 0.5, 0.40));
    bow.lineTo(at(r, 0.36, 0.32));
    bow.lineTo(at(r, 0.36, 0.48));
    bow.closeSubpath();
    bow.moveTo(at(r, 0.5, 0.40));
    bow.lineTo(at(r, 0.64, 0.32));
    bow.lineTo(at(r, 0.64, 0.48));
    bow.closeSubpath();
    p.setPen(QPen(ink.line, ink.width * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ribbon);
    p.drawPath(bow);
    p.drawEllipse(at(r, 0.5, 0.40), r.width() * 0.045, r.width() * 0.045);
}

void glyphAction(QPainter& p, const QRectF& r, const Ink& ink)
{
    // a bouncing heart with motion marks and a twinkle
    const QPainterPath heart = shapeAt(heartShape(), at(r, 0.52, 0.55), r.width() * 0.78, -12);
    QRadialGradient g(at(r, 0.42, 0.42), r.width() * 0.5);
    g.setColorAt(0, QColor(255, 200, 225));
    g.setColorAt(1, QColor(255, 110, 165));
    // The heart's radial gradient is centred up and to the left of the shape, and the white
    // ellipse after it puts a highlight in that same spot.
    strokeFill(p, heart, ink, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(at(r, 0.38, 0.42), r.width() * 0.08, r.width() * 0.05);
    p.setPen(QPen(ink.line, ink.width, Qt::SolidLine, Qt::RoundCap));
    // Three short motion marks at the left edge, fanned around the heart's middle height.
    p.drawLine(at(r, 0.02, 0.40), at(r, 0.12, 0.44));
    p.drawLine(at(r, 0.00, 0.58), at(r, 0.11, 0.58));
    p.drawLine(at(r, 0.03, 0.76), at(r, 0.13, 0.71));
    p.setPen(QPen(ink.line, ink.width * 0.6));
    p.setBrush(ink.fill);
    // The twinkle at the top right uses the ink's white fill with a thinner outline.
    p.drawPath(shapeAt(sparkleShape(), at(r, 0.88, 0.14), r.width() * 0.3));
}

void glyphSpecial(QPainter& p, const QRectF& r, const Ink& ink)
{
    // Built like the action symbol: a rounded star with a pale-to-gold radial gradient, a twinkle
    // at the top right and a white highlight.
    const QPainterPath star = shapeAt(roundedStar(0.5), at(r, 0.46, 0.56), r.width() * 0.92, -8);
    QRadialGradient g(at(r, 0.4, 0.45), r.width() * 0.55);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(1, QColor(255, 196, 60));
    strokeFill(p, star, ink, g);
    p.setPen(QPen(ink.line, ink.width * 0.6));
    p.setBrush(ink.fill);
    p.drawPath(shapeAt(sparkleShape(), at(r, 0.9, 0.12), r.width() * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(at(r, 0.38, 0.46), r.width() * 0.07, r.width() * 0.045);
}

QPainterPath gearPath(QPointF c, double radius)
{
    QPainterPath gear;
    // A disk of 0.78 of the radius carries eight teeth. Each tooth is a rounded rectangle running
    // from the full radius inward to half of it, so its inner end sinks into the disk and the
    // union has no gaps.
    gear.addEllipse(c, radius * 0.78, radius * 0.78);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-radius * 0.17, -radius, radius * 0.34, radius * 0.5), radius * 0.06,
                             radius * 0.06);
        QTransform t;
        t.translate(c.x(), c.y());
        // Steps of 45 degrees give eight evenly spaced teeth, and the extra 22.5 degrees turns
        // each one off the vertical.
        t.rotate(i * 45 + 22.5);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(c, radius * 0.32, radius * 0.32);
    // The hole is cut after the union so it stays empty and the button body shows through it.
    return gear.subtracted(hole);
}

void glyphGear(QPainter& p, const QRectF& r, const Ink& ink)
{
    const QPointF c = r.center();
    QRadialGradient g(c - QPointF(r.width() * 0.15, r.width() * 0.15), r.width() * 0.6);
    g.setColorAt(0, QColor(250, 250, 255));
    g.setColorAt(1, QColor(190, 196, 214));
    // The radius is half the box less one line width, so the stroked teeth stay within the box.
    // For a 32-pixel box with line width 2, the teeth reach about 14 pixels from the centre.
    strokeFill(p, gearPath(c, r.width() * 0.5 - ink.width), ink, g);
}

void glyphMagnifier(QPainter& p, const QRectF& r, const Ink& ink)
{
    const QPointF c = at(r, 0.42, 0.42);
    const double rad = r.width() * 0.3;
    // handle
    p.setPen(QPen(ink.line, r.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.64, 0.64), at(r, 0.9, 0.9));
    p.setPen(QPen(QColor(255, 170, 200), r.width() * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.68, 0.68), at(r, 0.88, 0.88));
    // glass
    QRadialGradient g(c - QPointF(rad * 0.35, rad * 0.35), rad * 1.2);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(205, 236, 255));
    p.setPen(QPen(ink.line, ink.width * 1.3));
    p.setBrush(g);
    p.drawEllipse(c, rad, rad);
    // plus and minus inside: the button steps both ways
    p.setPen(QPen(ink.line, ink.width * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-rad * 0.45, 0), c + QPointF(rad * 0.45, 0));
    p.drawLine(c + QPointF(0, -rad * 0.45), c + QPointF(0, rad * 0.45));
}

void glyphRestart(QPainter& p, const QRectF& r, const Ink& ink)
{
    const QPointF c = r.center();
    const double rad = r.width() * 0.36;
    const QRectF arcBox(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
    // white band under the arrow for contrast
    p.setPen(QPen(QColor(255, 255, 255, 230), ink.width * 4.2, Qt::SolidLine, Qt::RoundCap));
    // Qt takes arc angles in sixteenths of a degree, so this sweep starts at 100 degrees and runs
    // 290 counter-clockwise. The wide, translucent white stroke under the darker one gives the
    // arrow a light border on any body colour.
    p.drawArc(arcBox, 100 * 16, 290 * 16);
    p.setPen(QPen(ink.line, ink.width * 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(arcBox, 100 * 16, 290 * 16);
    // arrow head at the arc's start (top, pointing counter-clockwise ends at 100 deg)
    const double a = (100 + 290) * M_PI / 180.0;   // end angle (390 = 30 deg)
    // Screen y grows downward, so the sine is subtracted: at 30 degrees the tip lies right of and
    // above the centre by 0.87 and 0.5 of the radius.
    const QPointF tip(c.x() + rad * std::cos(a), c.y() - rad * std::sin(a));
    // tangent of a counter-clockwise arc at angle a, in screen coordinates
    const QPointF tangent(-std::sin(a), -std::cos(a));
    const QPointF normal(std::cos(a), -std::sin(a));
    const double s = r.width() * 0.22;
    QPainterPath head;
    head.moveTo(tip + tangent * s * 0.9);
    head.lineTo(tip + normal * s * 0.65);
    head.lineTo(tip - normal * s * 0.65);
    head.closeSubpath();
    p.setPen(QPen(ink.line, ink.width * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink.line);
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    // The heart in the centre is 0.9 of the arc's radius in size.
    drawHeart(p, c, rad * 0.9, QColor(255, 120, 170));
}

void glyphExit(QPainter& p, const QRectF& r, const Ink& ink)
{
    // a door ajar with a little star of farewell
    const QRectF frame(at(r, 0.16, 0.06), at(r, 0.70, 0.96));
    p.setPen(QPen(ink.line, ink.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 250, 225));
    QPainterPath arch;
    arch.moveTo(frame.bottomLeft());
    arch.lineTo(frame.left(), frame.top() + frame.width() * 0.5);
    // Starting at 180 degrees with a negative sweep runs the arc from the left side over the top
    // to the right side, joining the two straight edges.
    arch.arcTo(QRectF(frame.left(), frame.top(), frame.width(), frame.width()), 180, -180);
    arch.lineTo(frame.bottomRight());
    arch.closeSubpath();
    p.drawPath(arch);
    // the door leaf swung open toward the viewer
    QPainterPath leaf;
    // The leaf hangs on the doorway's right edge and widens out to 0.94 across, where its corners
    // sit further apart than the edge it hangs on. Its gradient runs across it from deeper to
    // paler pink.
    leaf.moveTo(frame.right(), frame.bottom());
    leaf.lineTo(frame.right(), frame.top() + frame.width() * 0.5);
    leaf.lineTo(at(r, 0.94, 0.16));
    leaf.lineTo(at(r, 0.94, 0.98));
    leaf.closeSubpath();
    QLinearGradient g(at(r, 0.7, 0.5), at(r, 0.94, 0.5));
    g.setColorAt(0, QColor(255, 150, 180));
    g.setColorAt(1, QColor(255, 200, 215));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    // A knob dot on the leaf, then a yellow star inside the doorway.
    p.drawEllipse(at(r, 0.86, 0.58), r.width() * 0.035, r.width() * 0.035);
    drawStar(p, at(r, 0.43, 0.58), r.width() * 0.34, QColor(255, 200, 60));
}

void glyphMemory(QPainter& p, const QRectF& r, const Ink& ink)
{
    // a heart locket with a returning arrow: the kept moment comes back
    const QPainterPath heart = shapeAt(heartShape(), at(r, 0.44, 0.52), r.width() * 0.8);
    QRadialGradient g(at(r, 0.36, 0.4), r.width() * 0.5);
    g.setColorAt(0, QColor(255, 220, 240));
    g.setColorAt(1, QColor(236, 150, 220));
    strokeFill(p, heart, ink, g);
    const QPointF c = at(r, 0.78, 0.74);
    const double rad = r.width() * 0.17;
    const QRectF box(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, ink.width * 3.2, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 200 degrees and runs 250 clockwise, ending at −50. As in the restart
    // symbol, a wide white stroke goes under the dark one.
    p.drawArc(box, 200 * 16, -250 * 16);
    p.setPen(QPen(ink.line, ink.width * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, 200 * 16, -250 * 16);
    const double a = -50 * M_PI / 180.0;
    // At −50 degrees the tip lands right of and below the centre by 0.64 and 0.77 of the radius,
    // at the arc's end. The head's corners are fixed offsets from the tip rather than being taken
    // from the tangent.
    const QPointF tip(c.x() + rad * std::cos(a), c.y() - rad * std::sin(a));
    QPainterPath head;
    const double s = rad * 0.9;
    head.moveTo(tip + QPointF(-s * 0.7, s * 0.15));
    head.lineTo(tip + QPointF(s * 0.55, -s * 0.35));
    head.lineTo(tip + QPointF(s * 0.2, s * 0.75));
    head.closeSubpath();
    p.setPen(QPen(ink.line, ink.width * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink.line);
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(at(r, 0.3, 0.38), r.width() * 0.08, r.width() * 0.05);
}

void drawGlyph(QPainter& p, Glyph g, const QRectF& r, const Ink& ink)
{
    // Glyph::None draws nothing, so the face shows only its word.
    switch (g) {
    case Glyph::Talk: glyphTalk(p, r, ink); break;
    case Glyph::Wardrobe: glyphWardrobe(p, r, ink); break;
    case Glyph::Action: glyphAction(p, r, ink); break;
    case Glyph::Special: glyphSpecial(p, r, ink); break;
    case Glyph::Gear: glyphGear(p, r, ink); break;
    case Glyph::Magnifier: glyphMagnifier(p, r, ink); break;
    case Glyph::Restart: glyphRestart(p, r, ink); break;
    case Glyph::Exit: glyphExit(p, r, ink); break;
    case Glyph::Memory: glyphMemory(p, r, ink); break;
    case Glyph::None: break;
    }
}

// Where the symbol and the word go on a face of the given size.
struct FaceLayout {
    // Square box the glyph painter draws into.
    QRectF glyph;
    QRectF word;
    // Size handed to gothic() for the word; fitSize gets the word box's width, and textPath gets
    // its centre.
    double wordSize;
};

// The case depends on the body, which is two pixels smaller than the image. Select's 89 by 25
// image gives a 23-pixel-high body, a slim bar with a 15-pixel symbol. The zoom body, 151 by 71,
// is wider than 1.9 times its height, so its symbol takes 0.62 of the height (about 44). The large
// Select body, 119 by 71, falls between 1.5 and 1.9 times and gets 0.52 (about 37).
FaceLayout layoutFor(const ButtonFace& f, const QRectF& body)
{
    const double w = body.width(), h = body.height();
    FaceLayout l;
    if (h < 30) {   // slim bar: small symbol left, word beside it
        const double g = h - 8;
        l.glyph = QRectF(body.left() + 7, body.top() + (h - g) / 2, g, g);
        l.word = QRectF(l.glyph.right() + 2, body.top(), body.right() - l.glyph.right() - 8, h);
        // The slim bar's word size stays at 16 or below even if fitSize returns more.
        l.wordSize = std::min(16.0, fitSize(f.word, l.word.width(), 16));
    } else if (w > h * 1.5) {   // wide face: symbol left, word right
        const double g = h * (w > h * 1.9 ? 0.62 : 0.52);
        l.glyph = QRectF(body.left() + w * 0.08, body.top() + (h - g) / 2, g, g);
        l.word = QRectF(l.glyph.right() + 4, body.top(), body.right() - l.glyph.right() - 10, h);
        l.wordSize = fitSize(f.word, l.word.width(), 24);
    } else {   // square-ish face: symbol above the word
        // Menu bodies of 79 by 71 are square-ish with heights over 64, so the symbol takes 0.45 of
        // the height (about 32) and fitSize gets 18. The 55-pixel faces use 0.46 (about 25) and
        // 12.
        const double g = h * (h > 64 ? 0.45 : 0.46);
        l.glyph = QRectF(body.center().x() - g / 2, body.top() + h * 0.09, g, g);
        const double wordTop = l.glyph.bottom() + h * 0.02;
        l.word = QRectF(body.left() + 4, wordTop, w - 8, body.bottom() - wordTop - h * 0.06);
        l.wordSize = fitSize(f.word, l.word.width(), h > 64 ? 18 : 12);
    }
    return l;
}

}   // namespace

QImage paintButton(const ButtonFace& f, ButtonState state, int scale)
{
    // A disabled face is painted as the raised one and greyed only at the end.
    const bool down = state == ButtonState::Down;
    QImage img = canvas(f.size, scale, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent so the corners outside the rounded body and its shadow stay
    // clear.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double W = f.size.width(), H = f.size.height();
    // the body leaves one pixel right and below for the drop shadow; pressed,
    // it moves into that pixel and the shadow is gone
    const double shift = down ? 1.0 : 0.0;
    // The half-pixel offset puts the one-pixel outline on pixel centres. On an 81-pixel-wide face
    // the raised body spans 0.5 to 79.5 and its shadow reaches 80.5; pressed, the body itself
    // spans 1.5 to 80.5.
    const QRectF body(0.5 + shift, 0.5 + shift, W - 2, H - 2);
    // Slim bars get rounder ends: 0.32 of 25 gives 8 pixels for the Select bar, while an 81 by 73
    // face gets 0.2 of 73, about 14.6.
    const double radius = std::min(W, H) * (H < 30 ? 0.32 : 0.2);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    // Pressing darkens the body by a tenth.
    const QColor base = down ? f.body.darker(110) : f.body;
    if (!down) {
        QPainterPath shadow;
        shadow.addRoundedRect(body.translated(1, 1), radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(f.body.darker(220), 0.45));
        p.drawPath(shadow);
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // The pressed gradient is flatter, 4 percent lighter and darker at its ends against 12 percent
    // when raised.
    fill.setColorAt(0, base.lighter(down ? 104 : 112));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1, base.darker(down ? 104 : 112));
    // Only near-white bodies take this branch. The Select faces' white has saturation 0, and
    // pressed white, darkened to about 232, still passes the lightness test, so it gets the
    // pressed greys. The light green talk body has saturation 63 and keeps its tinted gradient.
    if (isLight(base) && base.saturation() < 20) {   // white body: a cool pearl grey gradient
        fill.setColorAt(0, down ? QColor(238, 238, 244) : QColor(255, 255, 255));
        fill.setColorAt(0.5, down ? QColor(228, 228, 236) : QColor(246, 246, 250));
        fill.setColorAt(1, down ? QColor(214, 214, 224) : QColor(224, 224, 234));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);

    // candy gloss over the upper part
    p.save();
    p.setClipPath(shape);
    // The gloss covers the top 48 percent of the body, inset two pixels at the sides, and is
    // fainter on a pressed face.
    const QRectF glossBox(body.left() + 2, body.top() + 1.5, body.width() - 4, body.height() * 0.48);
    QPainterPath gloss;
    gloss.addRoundedRect(glossBox, radius * 0.8, radius * 0.8);
    QLinearGradient gg(glossBox.topLeft(), glossBox.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, down ? 110 : 185));
    gg.setColorAt(1, QColor(255, 255, 255, down ? 10 : 30));
    p.setBrush(gg);
    p.drawPath(gloss);
    if (down) {   // a soft inner shadow along the top edge reads as pressed in
        QLinearGradient inner(body.topLeft(), body.topLeft() + QPointF(0, 6));
        inner.setColorAt(0, withAlpha(f.body.darker(200), 0.35));
        inner.setColorAt(1, withAlpha(f.body.darker(200), 0));
        p.setBrush(inner);
        p.drawRect(body);
    } else {   // a glint of reflected light along the bottom
        QLinearGradient low(body.bottomLeft() - QPointF(0, 7), body.bottomLeft());
        low.setColorAt(0, QColor(255, 255, 255, 0));
        low.setColorAt(1, QColor(255, 255, 255, 70));
        p.setBrush(low);
        p.drawRect(body);
    }
    p.restore();

    // inner light rim and darker outline
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, down ? 70 : 140), 1));
    QPainterPath rim;
    rim.addRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.drawPath(rim);
    // The outline follows the face's own body colour rather than the darkened one, so it does not
    // change when pressed. White bodies get a fixed blue-grey outline instead.
    const QColor outline = (isLight(f.body) && f.body.saturation() < 20) ? QColor(120, 120, 140) : f.body.darker(150);
    p.setPen(QPen(outline, 1));
    p.drawPath(shape);

    // symbol and word
    const FaceLayout l = layoutFor(f, body);
    // With light ink the symbol's lines use the ink edge: the wardrobe face's white ink gives
    // lines in (184, 60, 140), while the talk face's green ink, lightness 64, is used as it is.
    const bool lightInk = isLight(f.ink);
    // Line width grows by one pixel per 16 of symbol box: about 2 for the menu faces' 32-pixel
    // box, and held at 1 for the slim bar's 15.
    const double lineWidth = std::max(1.0, l.glyph.width() / 16.0);
    const Ink ink{lightInk ? f.inkEdge : f.ink, Qt::white, f.body, lineWidth};
    drawGlyph(p, f.glyph, l.glyph, ink);

    const QFont font = gothic(l.wordSize);
    TextStyle ts;
    ts.fill = f.ink;
    ts.stroke = f.inkEdge;
    // The word's outline is a fifth of its size, but never under 2 pixels.
    ts.strokeWidth = std::max(2.0, l.wordSize / 5.0);
    if (lightInk) {   // white words get a soft darker halo beyond the outline
        ts.halo = withAlpha(f.inkEdge, 0.35);
        ts.haloWidth = ts.strokeWidth + 2;
    }
    // The word is centred on its box; the box limits it only through the width handed to fitSize.
    const QPainterPath word = textPath(f.word, font, l.word.center());
    drawStyledPath(p, word, ts);
    p.end();

    // The image leaves premultiplied form before a disabled face is greyed and the result is
    // returned.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    if (state == ButtonState::Disabled)
        out = greyedOut(out);
    return out;
}

}   // namespace ui
