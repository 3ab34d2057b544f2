// What a picture shows of her, read from the tables: whether she stands,
// sits or sleeps, and the kind of her lower garment.
#include "composer.h"

#include "compose_parts.h"

#include <algorithm>

namespace art {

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

}   // namespace art
