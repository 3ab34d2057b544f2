// What the composer's parts share: the drawing order of the layers, the
// fixed joints of her figure, the number and option readers of the tables
// and the SVG path element.
#pragma once

#include "figure.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace art {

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

inline Slot slotNamed(const QString& s)
{
    static const QHash<QString, Slot> names = {{"bg", SlotBg},           {"hairback", SlotHairBack},
                                               {"back", SlotBack},       {"lap", SlotLap},
                                               {"behind", SlotBehind},   {"legs", SlotLegs},
                                               {"legwear", SlotLegwear}, {"shoes", SlotShoes},
                                               {"under", SlotUnder},     {"torsoskin", SlotTorsoSkin},
                                               {"torso", SlotTorso},     {"arms", SlotArms},
                                               {"over", SlotOver},       {"head", SlotHead},
                                               {"face", SlotFace},       {"hair", SlotHair},
                                               {"brows", SlotBrows},     {"hat", SlotHat},
                                               {"front", SlotFront}};
    if (!names.contains(s))
        throw std::runtime_error("unknown layer slot " + s.toStdString());
    return names.value(s);
}

inline const QPointF kShoulder[2] = {QPointF(153, 248), QPointF(237, 248)};
inline const QPointF kHip[2] = {QPointF(174, 426), QPointF(216, 426)};

inline Chain armChain(QPointF shoulder, QPointF elbow, QPointF wrist)
{
    Chain c;
    c.joints = {shoulder, elbow, wrist};
    c.profile = {{{0, 28}, {0.35, 24.5}, {1, 19}}, {{0, 19}, {0.3, 20}, {1, 14}}};
    return c;
}

inline Chain legChain(QPointF hip, QPointF knee, QPointF ankle)
{
    Chain c;
    c.joints = {hip, knee, ankle};
    c.profile = {{{0, 54}, {0.25, 50}, {0.8, 37}, {1, 33}},
                 {{0, 32}, {0.22, 36.5}, {0.45, 32}, {0.78, 21.5}, {0.92, 19}, {1, 19}}};
    return c;
}

inline QString n1(double v) { return QString::number(v, 'f', 1); }

inline double toD(const QString& s, const QString& what)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw std::runtime_error("bad number '" + s.toStdString() + "' for " + what.toStdString());
    return v;
}

// Options "key=value" among the arguments of an entry.
inline QString option(const QStringList& args, const QString& key, const QString& fallback = {})
{
    for (const auto& a : args)
        if (a.startsWith(key + "="))
            return a.mid(key.size() + 1);
    return fallback;
}
inline bool flag(const QStringList& args, const QString& key) { return args.contains(key); }

inline QString pathEl(const QString& d, const QString& fill, const QString& stroke = {}, double width = 0)
{
    QString s = "<path d=\"" + d + "\" fill=\"" + fill + "\"";
    if (!stroke.isEmpty())
        s += " stroke=\"" + stroke + "\" stroke-width=\"" + n1(width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    return s + "/>\n";
}

}   // namespace art
