#include "composer.h"

#include "figure.h"

#include <QFile>
#include <QLineF>
#include <QMap>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

// Drawing order of the layer layers, back to front.
enum Slot {
    SlotBg,
    SlotHairBack,
    SlotBack,
    SlotBehind,   // arms held behind the back
    SlotLegs,
    SlotLegwear,
    SlotShoes,
    SlotTorsoSkin,
    SlotUnder,
    SlotTorso,
    SlotLap,   // a seated figure's lap: over the costume's standing skirt, under her hands
    SlotArms,
    SlotOver,
    SlotHead,
    SlotFace,
    SlotHair,
    SlotBrows,
    SlotHat,
    SlotFront,
    SlotCount
};

Slot slotNamed(const QString& s)
{
    static const QHash<QString, Slot> names = {
        {"bg", SlotBg},         {"hairback", SlotHairBack}, {"back", SlotBack},
        {"behind", SlotBehind}, {"legs", SlotLegs},         {"legwear", SlotLegwear},
        {"shoes", SlotShoes},   {"under", SlotUnder},       {"torsoskin", SlotTorsoSkin},
        {"torso", SlotTorso},   {"arms", SlotArms},         {"over", SlotOver},
        {"head", SlotHead},     {"face", SlotFace},         {"hair", SlotHair},
        {"brows", SlotBrows},   {"hat", SlotHat},           {"front", SlotFront}};
    if (!names.contains(s))
        throw std::runtime_error("unknown layer slot " + s.toStdString());
    return names.value(s);
}

const QPointF kShoulder[2] = {QPointF(153, 248), QPointF(237, 248)};
const QPointF kHip[2] = {QPointF(174, 426), QPointF(216, 426)};

Chain armChain(QPointF shoulder, QPointF elbow, QPointF wrist)
{
    Chain c;
    c.joints = {shoulder, elbow, wrist};
    c.profile = {{{0, 28}, {0.35, 24.5}, {1, 19}}, {{0, 19}, {0.3, 20}, {1, 14}}};
    return c;
}

Chain legChain(QPointF hip, QPointF knee, QPointF ankle)
{
    Chain c;
    c.joints = {hip, knee, ankle};
    c.profile = {{{0, 54}, {0.25, 50}, {0.8, 37}, {1, 33}},
                 {{0, 32}, {0.22, 36.5}, {0.45, 32}, {0.78, 21.5}, {0.92, 19}, {1, 19}}};
    return c;
}

QString n1(double v) { return QString::number(v, 'f', 1); }

double toD(const QString& s, const QString& what)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw std::runtime_error("bad number '" + s.toStdString() + "' for " + what.toStdString());
    return v;
}

// Options "key=value" among the arguments of an entry.
QString option(const QStringList& args, const QString& key, const QString& fallback = {})
{
    for (const auto& a : args)
        if (a.startsWith(key + "="))
            return a.mid(key.size() + 1);
    return fallback;
}
bool flag(const QStringList& args, const QString& key) { return args.contains(key); }

QString pathEl(const QString& d, const QString& fill, const QString& stroke = {}, double width = 0)
{
    QString s = "<path d=\"" + d + "\" fill=\"" + fill + "\"";
    if (!stroke.isEmpty())
        s += " stroke=\"" + stroke + "\" stroke-width=\"" + n1(width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    return s + "/>\n";
}

struct Limb {
    Chain chain;
    QString hand;     // hand part, or "none"
    double rot = 0;   // extra hand rotation in degrees
    double handScale = 1;
    bool behind = false;
    bool mirror = false;   // viewer's left side
    QString prop;          // part held in the hand
    double propRot = 0;
    bool propOver = false;
    QString propSlot;   // draw the prop in another layer slot
};

}   // namespace

Composer::Composer(const QString& srcDir) : src_(srcDir)
{
    auto load = [&](const QString& file, const QString& type) {
        std::vector<Block> out;
        for (auto& b : resolveBases(readBlocks(src_ + "/data/" + file)))
            if (b.type == type)
                out.push_back(b);
        return out;
    };
    poses_ = load("poses.txt", "pose");
    faces_ = load("faces.txt", "face");
    pictures_ = load("pictures.txt", "picture");
    palettes_ = load("palettes.txt", "palette");
}

const Block& Composer::block(const QString& type, const QString& name) const
{
    const std::vector<Block>* list = type == "pose"      ? &poses_
                                     : type == "face"    ? &faces_
                                     : type == "palette" ? &palettes_
                                                         : &pictures_;
    for (const auto& b : *list)
        if (b.name == name)
            return b;
    throw std::runtime_error("unknown " + type.toStdString() + " " + name.toStdString());
}

std::vector<Composer::Output> Composer::outputs() const
{
    std::vector<Output> out;
    for (const auto& p : pictures_) {
        if (p.name.startsWith('_'))
            continue;   // helper blocks
        Output o;
        o.file = p.name;
        o.picture = p.name;
        o.size = pictureSize(p.name);
        o.cut = seatCut(p.name);
        out.push_back(o);
    }
    // Faces: the head of the face picture, each expression, cut out.
    for (const auto& f : faces_) {
        Output o;
        o.file = "kao" + f.name + ".jpg";
        o.picture = "_facebase";
        o.face = f.name;
        o.crop = QRect(140, 90, 185, 145);
        o.size = o.crop.size();
        out.push_back(o);
    }
    return out;
}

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

QSize Composer::pictureSize(const QString& picture) const
{
    const Block& b = block("picture", picture);
    if (const Entry* e = b.last("size"))
        return QSize(int(toD(e->args.value(0), "size")), int(toD(e->args.value(1), "size")));
    return QSize(404, 824);
}

QHash<QString, QString> Composer::colorsOf(const Block& pic) const
{
    QHash<QString, QString> colors;
    auto addPalette = [&](const QString& name) {
        for (const auto& e : block("palette", name).entries)
            colors.insert(e.key, e.args.value(0));
    };
    addPalette("default");
    for (const auto* e : pic.all("palette"))
        for (const auto& n : e->args)
            addPalette(n);
    for (const auto* e : pic.all("color"))
        for (int i = 0; i + 1 < e->args.size(); i += 2)
            colors.insert(e->args[i], e->args[i + 1]);
    return colors;
}

QString Composer::part(const QString& name, const QHash<QString, QString>& colors) const
{
    QString text;
    if (partCache_.contains(name)) {
        text = partCache_.value(name);
    } else {
        QFile f(src_ + "/svg/" + name + ".svg");
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing part svg/" + name.toStdString() + ".svg");
        const QString all = QString::fromUtf8(f.readAll());
        const int open = all.indexOf("<svg");
        const int start = all.indexOf('>', open) + 1;
        const int end = all.lastIndexOf("</svg>");
        if (open < 0 || start <= 0 || end < start)
            throw std::runtime_error("not an svg document: " + name.toStdString());
        text = all.mid(start, end - start);
        partCache_.insert(name, text);
    }
    static const QRegularExpression token("@([a-z0-9_]+)@");
    QString out;
    int pos = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1);
        if (!colors.contains(key))
            throw std::runtime_error("colour @" + key.toStdString() + "@ not set for part " + name.toStdString());
        out += text.mid(pos, m.capturedStart() - pos) + colors.value(key);
        pos = m.capturedEnd();
    }
    out += text.mid(pos);
    return out;
}

QString Composer::figure(const Block& pic, const QString& faceOverride, const QHash<QString, QString>& colors,
                         bool lowerPass) const
{
    QMap<int, QString> layers;
    const QString skin = colors.value("skin"), skinShade = colors.value("skinshade"), line = colors.value("line");
    const double lw = 2.2;

    const Block& pose = block("pose", pic.value("pose", "stand"));

    // Hand styles chosen by the picture override those of the pose.
    QStringList handOverride = pic.last("hands") ? pic.last("hands")->args : QStringList();

    // --- legs -----------------------------------------------------------
    std::vector<Sample> legs[2];
    double footRot[2] = {0, 0};
    for (const auto* e : pose.all("leg")) {
        const int i = e->args.value(0) == "L" ? 0 : 1;
        const QPointF knee(toD(e->args.value(1), "knee"), toD(e->args.value(2), "knee"));
        const QPointF ankle(toD(e->args.value(3), "ankle"), toD(e->args.value(4), "ankle"));
        legs[i] = sampleChain(legChain(kHip[i], knee, ankle), 1.5, 14);
        footRot[i] = option(e->args, "foot", "0").toDouble();
    }
    // A soft shadow on the ground under the feet.
    if (!legs[0].empty() && !legs[1].empty() && !pic.last("noshadow")) {
        const QPointF a = legs[0].back().p, b = legs[1].back().p;
        layers[SlotBack] +=
            QString("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"9\" fill=\"#3a2a30\" "
                    "fill-opacity=\"0.16\"/>\n")
                .arg(n1((a.x() + b.x()) / 2), n1(std::max(a.y(), b.y()) + 42), n1(std::abs(b.x() - a.x()) / 2 + 34));
    }
    const bool bareLegs = !pic.last("nolegs");
    for (int i = 0; i < 2 && bareLegs; ++i) {
        if (legs[i].empty())
            continue;
        const Outline o = outline(legs[i], 0, 1, 1, 0, Cap::Open, Cap::Round);
        layers[SlotLegs] += pathEl(o.fill, skin);
        layers[SlotLegs] += pathEl(shadeBand(legs[i], 0, 1, 1, 0, 0.28), skinShade);
        layers[SlotLegs] += pathEl(o.stroke, "none", line, lw);
    }
    // Leg wear: "legwear <t0> <t1> <fill> [shade= scale= add= hem= seam= closedtop]".
    for (const auto* e : pic.all("legwear")) {
        const double t0 = toD(e->args.value(0), "legwear"), t1 = toD(e->args.value(1), "legwear");
        const QString fill = colors.value(e->args.value(2), e->args.value(2));
        const QString shade = colors.value(option(e->args, "shade"), option(e->args, "shade", "none"));
        const double scale = option(e->args, "scale", "1").toDouble();
        const double add = option(e->args, "add", "2").toDouble();
        const bool openTop = !flag(e->args, "closedtop");
        for (int i = 0; i < 2; ++i) {
            if (legs[i].empty())
                continue;
            const Outline o =
                outline(legs[i], t0, t1, scale, add, openTop ? Cap::Open : Cap::Flat, t1 >= 1 ? Cap::Round : Cap::Flat);
            layers[SlotLegwear] += pathEl(o.fill, fill);
            if (shade != "none")
                layers[SlotLegwear] += pathEl(shadeBand(legs[i], t0, t1, scale, add, 0.3), shade);
            layers[SlotLegwear] += pathEl(o.stroke, "none", line, lw);
            if (t0 > 0)
                layers[SlotLegwear] += pathEl(crossLine(legs[i], t0, scale, add), "none", line, lw);
            const QString seam = option(e->args, "seam");
            if (!seam.isEmpty())   // a stripe down the outer side of the leg
                layers[SlotLegwear] +=
                    pathEl(sideLine(legs[i], t0 + 0.01, t1 - 0.01, scale, add, 0.68, i == 0 ? -1 : 1), "none",
                           colors.value(seam, seam), 4);
            const QString hem = option(e->args, "hem");
            if (!hem.isEmpty()) {
                const double ht = toD(hem, "hem");
                layers[SlotLegwear] += pathEl(crossLine(legs[i], ht, scale, add), "none", line, 1.4);
            }
        }
    }
    // Shoes: a part placed at each ankle; the left one is mirrored.
    if (const Entry* e = pic.last("shoes")) {
        const QString partName = "shoes/" + e->args.value(0);
        const QString body = part(partName, colors);
        for (int i = 0; i < 2; ++i) {
            if (legs[i].empty())
                continue;
            const QPointF a = legs[i].back().p;
            const double rot = (i == 0 ? footRot[i] : -footRot[i]);
            layers[SlotShoes] += QString("<g transform=\"translate(%1,%2) rotate(%3) scale(%4,1)\">%5</g>\n")
                                     .arg(n1(a.x()), n1(a.y()), n1(i == 0 ? -rot : rot), i == 0 ? "-1" : "1", body);
        }
    }

    // --- arms -----------------------------------------------------------
    std::vector<Limb> arms;
    for (const auto* e : pose.all("arm")) {
        Limb l;
        const int i = e->args.value(0) == "L" ? 0 : 1;
        QPointF shoulder = kShoulder[i];
        const QPointF elbow(toD(e->args.value(1), "elbow"), toD(e->args.value(2), "elbow"));
        const QPointF wrist(toD(e->args.value(3), "wrist"), toD(e->args.value(4), "wrist"));
        l.chain = armChain(shoulder, elbow, wrist);
        l.hand = option(e->args, "hand", "relaxed");
        if (handOverride.size() == 2 && handOverride[i] != "-")
            l.hand = handOverride[i];
        l.rot = option(e->args, "rot", "0").toDouble();
        l.handScale = option(e->args, "hs", "1").toDouble();
        l.behind = flag(e->args, "behind");
        l.mirror = i == 0;
        for (const auto* p : pic.all("prop"))
            if (p->args.value(0) == e->args.value(0)) {
                l.prop = p->args.value(1);
                l.propRot = option(p->args, "rot", "0").toDouble();
                l.propOver = flag(p->args, "over");
                l.propSlot = option(p->args, "slot");
            }
        arms.push_back(l);
    }
    for (auto& arm : arms) {
        const auto samples = sampleChain(arm.chain);
        // A sharply bent arm is drawn in two pieces, the forearm over the
        // upper arm; a straighter one as one smooth piece.
        const bool split = bendAngle(arm.chain) > 70;
        const double elbowT = [&] {
            const double a = QLineF(arm.chain.joints[0], arm.chain.joints[1]).length();
            const double b = QLineF(arm.chain.joints[1], arm.chain.joints[2]).length();
            return a / (a + b);
        }();
        std::vector<std::pair<double, double>> pieces;
        if (split)
            pieces = {{0, elbowT}, {elbowT, 1}};
        else
            pieces = {{0, 1}};

        QString out;
        auto tube = [&](double a, double b, double scale, double add, const QString& fill, const QString& shade, Cap sc,
                        Cap ec, double strokeW) {
            if (b <= a + 1e-6)
                return;
            const Outline o = outline(samples, a, b, scale, add, sc, ec);
            out += pathEl(o.fill, fill);
            if (!shade.isEmpty() && shade != "none")
                out += pathEl(shadeBand(samples, a, b, scale, add, 0.3), shade);
            out += pathEl(o.stroke, "none", line, strokeW);
        };
        const QString side = arm.mirror ? "L" : "R";
        std::vector<const Entry*> sleeves;
        for (const auto* e : pic.all("sleeves"))
            if (!(e->args.contains("L") || e->args.contains("R")) || e->args.contains(side))
                sleeves.push_back(e);

        for (const auto& [a, b] : pieces) {
            const Cap startCap = Cap::Open;   // joins the shoulder or the upper arm
            tube(a, b, 1, 0, skin, skinShade, startCap, Cap::Round, lw);
            // Sleeves: "sleeves <t> <colour> [from= shade= scale= add= cuff= cufflen= stripe= L|R]".
            for (const auto* e : sleeves) {
                const double t1 = toD(e->args.value(0), "sleeve");
                const double t0 = option(e->args, "from", "0").toDouble();   // gloves start below the shoulder
                if (t1 <= a || t0 >= b)
                    continue;
                const QString fill = colors.value(e->args.value(1), e->args.value(1));
                const QString shade = colors.value(option(e->args, "shade"), option(e->args, "shade", "none"));
                const double scale = option(e->args, "scale", "1").toDouble();
                const double add = option(e->args, "add", "5").toDouble();
                const double end = std::min(t1, b);
                const bool hemHere = t1 <= b;
                const double start = std::max(a, t0);
                tube(start, end, scale, add, fill, shade, t0 > a ? Cap::Flat : startCap,
                     hemHere && t1 < 1 ? Cap::Flat : Cap::Round, lw);
                if (!hemHere)
                    continue;
                const QString cuff = option(e->args, "cuff");
                if (!cuff.isEmpty()) {
                    const double len = option(e->args, "cufflen", "0.06").toDouble();
                    tube(std::max(a, t1 - len), t1, scale, add + 1, colors.value(cuff, cuff), "none", Cap::Flat,
                         t1 < 1 ? Cap::Flat : Cap::Round, 1.6);
                }
                const QString stripe = option(e->args, "stripe");
                if (!stripe.isEmpty()) {
                    const double at = t1 - option(e->args, "stripeat", "0.05").toDouble();
                    out += pathEl(crossLine(samples, at, scale, add), "none", colors.value(stripe, stripe), 2.2);
                }
            }
        }
        if (arm.hand != "none") {
            const QPointF w = samples.back().p;
            const QPointF d = directionAt(samples, 0.97);
            const double ang = std::atan2(d.y(), d.x()) * 180 / M_PI - 90 + (arm.mirror ? -arm.rot : arm.rot);
            const QString tr =
                QString("translate(%1,%2) rotate(%3) scale(%4,%5)")
                    .arg(n1(w.x()), n1(w.y()), n1(ang), QString::number(arm.mirror ? -arm.handScale : arm.handScale),
                         QString::number(arm.handScale));
            // The id lets the touch places find the hand (see places()).
            QString hand =
                "<g id=\"hand_" + side + "\" transform=\"" + tr + "\">" + part("hands/" + arm.hand, colors) + "</g>\n";
            if (!arm.prop.isEmpty()) {
                // A held prop runs under the fingers unless it is marked "over".
                // Props are drawn around their grip at (0,0): the middle of the fist.
                const QString prop = "<g transform=\"" + tr + " translate(0,18) rotate(" +
                                     n1(arm.mirror ? -arm.propRot : arm.propRot) + ")\">" +
                                     part("props/" + arm.prop, colors) + "</g>\n";
                if (!arm.propSlot.isEmpty())
                    layers[slotNamed(arm.propSlot)] += prop;   // e.g. an umbrella over the head
                else
                    hand = arm.propOver ? hand + prop : prop + hand;
            }
            out += hand;
        }
        layers[arm.behind ? SlotBehind : SlotArms] += out;
    }

    // --- head and face --------------------------------------------------
    const QString head = pic.value("head", "mirel");
    layers[SlotHairBack] += part("head/" + head + "_back", colors);
    layers[SlotTorsoSkin] += part("body/" + pic.value("torso", "torso"), colors);
    layers[SlotHead] += part("head/" + head + "_face", colors);
    layers[SlotHair] += part("head/" + head + "_front", colors);

    QStringList faceParts;
    const QString faceName = faceOverride.isEmpty() ? pic.value("face", "01") : faceOverride;
    if (const Entry* e = pic.last("expression"); e && faceOverride.isEmpty())
        faceParts = e->args;
    else
        for (const auto* e : block("face", faceName).all("parts"))
            faceParts += e->args;
    if (!mouth_.isEmpty())
        faceParts.replaceInStrings(QRegularExpression("^mouth_.*"), mouth_);
    for (const auto& fp : faceParts) {
        const bool over = fp.startsWith("brows") || fp.startsWith("fx");
        layers[over ? SlotBrows : SlotFace] += part("face/" + fp, colors);
    }

    // --- costume layers -------------------------------------------------
    for (const auto* e : pic.all("layer")) {
        const Slot slot = slotNamed(e->args.value(0));
        // The lower pass of a seated figure leaves out what is drawn standing.
        if (lowerPass && (slot == SlotUnder || slot == SlotTorso || slot == SlotOver))
            continue;
        layers[slot] += part(e->args.value(1), colors);
    }
    layers[SlotLap] += lap(pic, legs, colors);

    QString svg;
    for (int s = 0; s < SlotCount; ++s)
        if (layers.contains(s))
            svg += (s == SlotHat ? "<g id=\"headwear\">\n" : "<g>\n") + layers.value(s) + "</g>\n";
    return svg;
}

int Composer::seatCut(const QString& picture) const
{
    const Block& pic = block("picture", picture);
    if (!pic.last("pose"))
        return -1;
    const Entry* seat = block("pose", pic.value("pose", "stand")).last("seat");
    return seat ? int(toD(seat->args.value(0), "seat")) : -1;
}

QString Composer::figureKind(const QString& picture) const
{
    const Block& pic = block("picture", picture);
    if (!pic.last("pose"))
        return {};
    if (seatCut(picture) < 0)
        return "standing";
    QStringList faceParts;
    if (const Entry* e = pic.last("expression"))
        faceParts = e->args;
    else
        for (const auto* e : block("face", pic.value("face", "01")).all("parts"))
            faceParts += e->args;
    const bool eyesShut = faceParts.contains("eyes_closed") || faceParts.contains("eyes_doze");
    return eyesShut ? "asleep" : "seated";
}

bool Composer::showsAsleep(const QString& picture) const
{
    const Block& pic = block("picture", picture);
    QStringList faceParts;
    if (const Entry* e = pic.last("expression"))
        faceParts = e->args;
    else if (pic.last("pose"))
        for (const auto* e : block("face", pic.value("face", "01")).all("parts"))
            faceParts += e->args;
    return faceParts.contains("eyes_closed") || faceParts.contains("eyes_doze") || faceParts.contains("fx_zz");
}

namespace {

// What covers her legs from the hips: to the ankles, trousers; to below the
// knee-ish, leggings (spats); a short stretch belongs to shorts or a skirt.
QString legsGarment(const Block& pic)
{
    double longest = 0;
    for (const auto* e : pic.all("legwear"))
        if (e->args.value(0).toDouble() <= 0.05)
            longest = std::max(longest, e->args.value(1).toDouble());
    if (longest >= 0.9)
        return "trousers";
    if (longest >= 0.35)
        return "leggings";
    return {};
}

}   // namespace

QString Composer::lowerGarment(const QString& picture, bool standing) const
{
    const Block& pic = block("picture", picture);
    if (!pic.last("pose"))
        return {};
    const auto lapKind = [&]() -> QString {
        for (const auto* e : pic.all("lap")) {
            const QString kind = option(e->args, "kind");
            if (kind == "top")
                continue;   // a top's hem over her lap, not what she wears below
            if (!kind.isEmpty())
                return kind == "long_skirt" ? "long skirt" : kind;
            return option(e->args, "drape").isEmpty() ? "skirt" : "long skirt";
        }
        return {};
    };
    if (!standing && seatCut(picture) >= 0) {
        const QString lap = lapKind();
        return lap.isEmpty() ? legsGarment(pic) : lap;
    }
    // The costume's own layers: its skirt or its trousers, else a dress whose
    // skirt is part of its top, else what covers her legs.
    static const QHash<QString, QString> kUnder{
        {"costume/uniform/skirt_pleated", "skirt"}, {"costume/uniform/skirt_plaid", "skirt"},
        {"costume/dress/skirt_flare", "skirt"},     {"costume/dress/skirt_long", "long skirt"},
        {"costume/kimono/hakama", "hakama"},        {"costume/gym/shorts", "shorts"},
        {"costume/casual/jeans", "trousers"},       {"costume/sport/track_hips", "shorts"},
        {"costume/world/dancer_hips", "shorts"},
    };
    static const QHash<QString, QString> kDresses{
        {"costume/kimono/yukata", "long skirt"}, {"costume/kimono/furisode", "long skirt"},
        {"costume/formal/gown", "long skirt"},   {"costume/world/qipao", "long skirt"},
        {"costume/dress/onepiece", "skirt"},     {"costume/magic/magic_dress", "skirt"},
        {"costume/magic/santa_dress", "skirt"},  {"costume/work/waitress_dress", "skirt"},
        {"costume/work/maid_dress", "skirt"},    {"costume/play/cat_dress", "skirt"},
        {"costume/fantasy/tunic", "skirt"},      {"costume/home/raincoat", "skirt"},
        {"costume/winter/coat", "skirt"},
    };
    for (const auto* e : pic.all("layer")) {
        const QString kind = kUnder.value(e->args.value(1));
        if (kind.isEmpty())
            continue;
        // Shorts over trousers to the ankles are the top of the trousers.
        if (kind == "shorts" && legsGarment(pic) == "trousers")
            return "trousers";
        return kind;
    }
    for (const auto* e : pic.all("layer"))
        if (const QString kind = kDresses.value(e->args.value(1)); !kind.isEmpty())
            return kind;
    if (const QString lap = lapKind(); !lap.isEmpty())
        return lap;   // a costume first drawn seated
    return legsGarment(pic);
}

// A seated figure's skirt, dress or shorts over her lap: "lap <fill> <shade>
// <t> [drape=<y>] [panel]". It covers her hips and runs along both thighs to
// t (0 at the hips, 1 at the ankles); with drape it also falls from the lap to
// row y (a long skirt, a hakama); a panel is narrower, an apron over the lap.
// The pieces are drawn as one: first all their outlines, then all their
// fills, so only the outline of the whole shows.
QString Composer::lap(const Block& pic, const std::vector<Sample>* legs, const QHash<QString, QString>& colors) const
{
    QString out;
    const QString line = colors.value("line");
    for (const auto* e : pic.all("lap")) {
        if (legs[0].empty() || legs[1].empty())
            throw std::runtime_error("lap without legs");
        const QString fill = colors.value(e->args.value(0), e->args.value(0));
        const QString shade = colors.value(e->args.value(1), e->args.value(1));
        const double t = toD(e->args.value(2), "lap");
        QStringList pieces;
        const bool panel = flag(e->args, "panel");
        // Shorts and culottes follow each thigh to their hem; a skirt spreads
        // over both.
        const bool shorts = option(e->args, "kind") == "shorts";
        const double add = panel ? -10 : shorts ? 9 : 22;
        // The hips and the seat of the garment, or the top of a front panel.
        if (panel)
            pieces << "M164,384 L226,384 C236,400 244,416 248,432 L214,446 Q186,452 162,444 Q156,420 164,384 Z";
        else if (shorts)
            pieces << "M150,372 L240,372 C248,392 254,412 256,432 L240,458 Q196,468 150,462 Q140,440 146,400 Z";
        else
            pieces << "M146,370 L244,370 C254,392 262,414 266,436 L250,468 Q196,482 130,474 Q122,446 136,400 Z";
        for (int i = 0; i < 2; ++i)
            pieces << outline(legs[i], 0, t, 1.0, add, Cap::Flat, Cap::Flat).fill;
        QString drapeShade;
        QStringList folds;
        if (const QString d = option(e->args, "drape"); !d.isEmpty()) {
            const double hemY = toD(d, "drape");
            // From the seat's edge on the left to beyond the knees on the
            // right, widening a little toward the hem, which waves.
            double right = 0, top = 1e9;
            for (int i = 0; i < 2; ++i) {
                const QPointF k = pointAt(legs[i], std::min(t, 0.5));
                right = std::max(right, k.x() + 30);
                top = std::min(top, k.y());
            }
            const double left = 128, flare = 14;
            QString p = QString("M%1,%2 L%3,%4 C%5,%6 %7,%8 %9,%10")
                            .arg(n1(left), n1(450), n1(right - 20), n1(top - 6), n1(right + 4), n1(top),
                                 n1(right + flare), n1((top + hemY) / 2), n1(right + flare), n1(hemY));
            const int waves = 5;
            const double x0 = right + flare, x1 = left - flare / 2;
            for (int w = 1; w <= waves; ++w) {
                const double xa = x0 + (x1 - x0) * (w - 0.5) / waves, xb = x0 + (x1 - x0) * w / waves;
                p += QString(" Q%1,%2 %3,%4").arg(n1(xa), n1(hemY + (w % 2 ? 6 : -2)), n1(xb), n1(hemY));
            }
            p += QString(" C%1,%2 %3,%4 %5,%6 Z")
                     .arg(n1(left - 6), n1((450 + hemY) / 2), n1(left - 2), n1(470), n1(left), n1(450));
            pieces << p;
            drapeShade =
                QString("M%1,%2 C%3,%4 %5,%6 %7,%8 L%9,%10 C%11,%12 %13,%14 %15,%16 Z")
                    .arg(n1(right - 6), n1(top + 8), n1(right + 6), n1(top + 20), n1(right + 10), n1((top + hemY) / 2),
                         n1(right + flare - 2), n1(hemY - 2), n1(right + flare - 22), n1(hemY), n1(right - 12),
                         n1((top + hemY) / 2), n1(right - 16), n1(top + 30), n1(right - 6), n1(top + 8));
            for (const double fx : {0.28, 0.52, 0.74})
                folds << QString("M%1,%2 Q%3,%4 %5,%6")
                             .arg(n1(left + (right - left) * fx), n1(top + 30 + (1 - fx) * 20),
                                  n1(left + (right - left) * fx - 4), n1((top + hemY) / 2 + 20),
                                  n1(left + (right - left) * fx + 2 - fx * 6), n1(hemY - 6));
        }
        for (const auto& p : pieces)
            out += pathEl(p, line, line, 4.4);
        for (const auto& p : pieces)
            out += pathEl(p, fill);
        // Shade: the fall of a long skirt, the fold at the hip; between two
        // shorts' legs a crease. (A band along the near thigh read as a dark
        // patch on the lap.)
        if (!drapeShade.isEmpty())
            out += pathEl(drapeShade, shade);
        if (!panel)
            out += pathEl("M150,404 Q176,430 206,436", "none", line, 1.3);
        if (shorts)
            out += pathEl(QString("M206,440 Q%1,%2 %3,%4")
                              .arg(n1(pointAt(legs[0], t * 0.6).x()), n1(pointAt(legs[0], t * 0.6).y() + 2),
                                   n1(pointAt(legs[0], t).x()), n1(pointAt(legs[0], t).y() + 4)),
                          "none", shade, 1.6);
        for (const auto& f : folds)
            out += pathEl(f, "none", line, 1.3);
        // Pleats and a check lie on the skirt over her lap, inside its
        // outline (the seat and the thighs at their hems): pleats hang from
        // the waist to the hem, a check crosses them.
        const auto line2 = [](double xa, double ya, double xb, double yb) {
            return QString("M%1,%2 L%3,%4").arg(n1(xa), n1(ya), n1(xb), n1(yb));
        };
        if (flag(e->args, "pleats"))
            for (const double x : {170.0, 196.0, 222.0, 248.0})
                out += pathEl(line2(x, x > 244 ? 398 : 380, x + 4, x > 244 ? 452 : 462), "none", shade, 1.8);
        if (const QString check = option(e->args, "check"); !check.isEmpty()) {
            const QString c = colors.value(check, check);
            out += pathEl(line2(150, 396, 252, 396), "none", c, 2.0);
            out += pathEl(line2(142, 420, 280, 420), "none", c, 2.0);
            out += pathEl(line2(138, 444, 280, 444), "none", c, 2.0);
            for (const double x : {176.0, 214.0})
                out += pathEl(line2(x, 380, x + 2, 460), "none", c, 2.0);
            out += pathEl(line2(252, 404, 254, 452), "none", c, 2.0);
        }
        // A flower pattern (a yukata's): small blossoms on the lap and down
        // the drape.
        if (const QString motif = option(e->args, "motif"); !motif.isEmpty()) {
            const QString c = colors.value(motif, motif);
            std::vector<QPointF> at{pointAt(legs[0], t * 0.45) + QPointF(-6, 4),
                                    pointAt(legs[1], t * 0.85) + QPointF(-10, 10)};
            if (const QString d = option(e->args, "drape"); !d.isEmpty()) {
                const double hemY = toD(d, "drape");
                const QPointF knee = pointAt(legs[1], std::min(t, 0.5));
                at.emplace_back(knee.x() - 20, (knee.y() + hemY) / 2 - 10);
                at.emplace_back(knee.x() - 54, hemY - 40);
                at.emplace_back(knee.x() + 4, hemY - 22);
            }
            for (const QPointF& p : at)
                out += pathEl(QString("M%1,%2 c-6,-8 2,-14 6,-6 c4,-8 12,-2 6,6 c8,2 4,10 -4,8 c-2,8 -10,6 -8,-2 "
                                      "c-8,0 -8,-8 0,-6 Z")
                                  .arg(n1(p.x()), n1(p.y())),
                              c, line, 1.0);
        }
        // A band along the hem (a kimono's).
        if (const QString band = option(e->args, "band"); !band.isEmpty() && !option(e->args, "drape").isEmpty()) {
            const double hemY = toD(option(e->args, "drape"), "drape");
            double right = 0;
            for (int i = 0; i < 2; ++i)
                right = std::max(right, pointAt(legs[i], std::min(t, 0.5)).x() + 30);
            out += pathEl(QString("M%1,%2 L%3,%4 L%5,%6 L%7,%8 Z")
                              .arg(n1(126), n1(hemY - 24), n1(right + 14), n1(hemY - 24), n1(right + 14), n1(hemY - 4),
                                   n1(128), n1(hemY - 4)),
                          colors.value(band, band));
        }
        // The hem where the lap ends on the thighs.
        if (!option(e->args, "drape").isEmpty())
            continue;
        for (int i = 0; i < 2; ++i)
            out += pathEl(crossLine(legs[i], std::max(0.0, t - 0.015), 1.0, add), "none", line, 1.6);
    }
    return out;
}

QString Composer::document(const QString& picture, const QString& face, bool lowerPass) const
{
    const Block& pic = block("picture", picture);
    const auto colors = colorsOf(pic);
    const QSize size = pictureSize(picture);
    QString body;
    // A picture either is a figure (it has a pose) or a scene made of layers
    // and figure insets ("inset <picture> <x> <y> <scale>").
    if (pic.last("pose")) {
        body = figure(pic, face, colors, lowerPass);
    } else {
        QMap<int, QString> layers;
        for (const auto* e : pic.all("layer"))
            layers[slotNamed(e->args.value(0))] += part(e->args.value(1), colors);
        for (const auto* e : pic.all("inset")) {
            const Block& other = block("picture", e->args.value(0));
            const QString fig = figure(other, {}, colorsOf(other));
            layers[slotNamed(option(e->args, "slot", "over"))] +=
                QString("<g transform=\"translate(%1,%2) scale(%3)\">%4</g>\n")
                    .arg(e->args.value(1), e->args.value(2), e->args.value(3), fig);
        }
        for (auto it = layers.begin(); it != layers.end(); ++it)
            body += "<g>\n" + it.value() + "</g>\n";
    }
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
                   "baseProfile=\"tiny\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
               .arg(size.width())
               .arg(size.height()) +
           body + "</svg>\n";
}

}   // namespace art
