// Her figure in one picture: the legs with their wear and shoes, the arms
// with their sleeves, hands and held props, the head and face, and the
// costume's layers in their drawing order.
#include "composer.h"

#include "compose_parts.h"

#include <QLineF>
#include <QMap>
#include <QRegularExpression>
#include <cmath>

namespace art {
namespace {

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
        // A sharply bent arm is drawn in two straight pieces, the forearm
        // over the upper arm, whose round end is the elbow (a rounded fold
        // of a wide sleeve would overlap itself in hooks); a straighter one
        // as one smooth piece.
        const bool split = bendAngle(arm.chain) > 70;
        const auto samples = sampleChain(arm.chain, 1.5, split ? 0.5 : 9.0);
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

        QString hanging;   // a sleeve hanging from the elbow, over the forearm's start
        for (const auto& [a, b] : pieces) {
            const Cap startCap = Cap::Open;   // joins the shoulder or the upper arm's round end
            tube(a, b, 1, 0, skin, skinShade, startCap, Cap::Round, lw);
            // A sleeve's forearm ends round at the elbow, over the upper arm.
            const Cap sleeveStart = a > 0 ? Cap::Round : startCap;
            // Sleeves: "sleeves <t> <colour> [from= shade= scale= add= cuff= cufflen= stripe= hang= L|R]".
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
                const double hang = option(e->args, "hang", "0").toDouble();
                tube(start, end, scale, add, fill, shade, t0 > a ? Cap::Flat : sleeveStart,
                     hemHere && hang > 0 ? Cap::Open
                     : hemHere && t1 < 1 ? Cap::Flat
                                         : Cap::Round,
                     lw);
                if (!hemHere)
                    continue;
                if (hang > 0) {
                    // A kimono's sleeve on a raised forearm: it slides to the
                    // elbow and hangs from there, over where the forearm leaves it.
                    const QPointF p = pointAt(samples, t1);
                    double w = samples.front().w;
                    for (const Sample& sm : samples)
                        if (sm.s <= t1 * samples.back().s)
                            w = sm.w;
                    const double h = (w * scale + add) / 2, r = std::min(h, 16.0);
                    const double top = p.y() - 4, bottom = p.y() + hang;
                    const QString sides = QString("M%1,%2 L%1,%3 Q%1,%4 %5,%4 L%6,%4 Q%7,%4 %7,%3 L%7,%2")
                                              .arg(n1(p.x() + h), n1(top), n1(bottom - r), n1(bottom),
                                                   n1(p.x() + h - r), n1(p.x() - h + r), n1(p.x() - h));
                    hanging += pathEl(sides + " Z", fill);
                    if (shade != "none")   // the side away from the light
                        hanging += pathEl(QString("M%1,%2 L%3,%2 L%3,%4 Q%3,%5 %6,%5 L%1,%5 Z")
                                              .arg(n1(p.x() + h * 0.45), n1(top + 4), n1(p.x() + h), n1(bottom - r),
                                                   n1(bottom), n1(p.x() + h - r)),
                                          shade);
                    hanging += pathEl(sides, "none", line, lw);
                }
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
        out += hanging;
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

    // --- the lap and the costume layers ---------------------------------
    // What lies on her lap (a "lap" layer: a book held in her hands) comes
    // over it.
    layers[SlotLap] += lap(pic, legs, colors);
    for (const auto* e : pic.all("layer")) {
        const Slot slot = slotNamed(e->args.value(0));
        // The lower pass of a seated figure leaves out what is drawn standing.
        if (lowerPass && (slot == SlotUnder || slot == SlotTorso || slot == SlotOver))
            continue;
        layers[slot] += part(e->args.value(1), colors);
    }

    QString svg;
    for (int s = 0; s < SlotCount; ++s)
        if (layers.contains(s))
            svg += (s == SlotHat ? "<g id=\"headwear\">\n" : "<g>\n") + layers.value(s) + "</g>\n";
    return svg;
}

}   // namespace art
