// A seated figure's lap: the skirt, dress, shorts or hakama over her thighs
// and what falls from it, with its pleats, check, pattern and hem band.
#include "composer.h"

#include "compose_parts.h"

#include <algorithm>

namespace art {

// A seated figure's skirt, dress or shorts over her lap: "lap <fill> <shade>
// <t> [drape=<y>] [panel]". It covers her hips and runs along both thighs to
// t (0 at the hips, 1 at the ankles); with drape it also falls from the lap to
// row y (a long skirt, a hakama); a panel is narrower, an apron over the lap;
// kind=shorts follows each thigh, kind=hakama falls pleated and split.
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
        // A hakama falls from the knees in two wide, pleated legs with a
        // straight hem, tied high over the top.
        const bool hakama = option(e->args, "kind") == "hakama";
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
        QString drapeShade, split, splitGap;
        QStringList folds, pleats;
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
                const double wave = hakama ? 0 : w % 2 ? 6 : -2;
                p += QString(" Q%1,%2 %3,%4").arg(n1(xa), n1(hemY + wave), n1(xb), n1(hemY));
            }
            p += QString(" C%1,%2 %3,%4 %5,%6 Z")
                     .arg(n1(left - 6), n1((450 + hemY) / 2), n1(left - 2), n1(470), n1(left), n1(450));
            pieces << p;
            drapeShade =
                QString("M%1,%2 C%3,%4 %5,%6 %7,%8 L%9,%10 C%11,%12 %13,%14 %15,%16 Z")
                    .arg(n1(right - 6), n1(top + 8), n1(right + 6), n1(top + 20), n1(right + 10), n1((top + hemY) / 2),
                         n1(right + flare - 2), n1(hemY - 2), n1(right + flare - 22), n1(hemY), n1(right - 12),
                         n1((top + hemY) / 2), n1(right - 16), n1(top + 30), n1(right - 6), n1(top + 8));
            if (hakama) {
                // The pleats run straight down each leg; between the legs
                // the split opens at the hem.
                for (const double fx : {0.14, 0.3, 0.46, 0.74, 0.9}) {
                    const double x = left + (right + flare - left) * fx;
                    pleats << QString("M%1,%2 L%3,%4").arg(n1(x + 6), n1(top + 24), n1(x), n1(hemY - 2));
                }
                const double xs = left + (right + flare - left) * 0.6;
                split = QString("M%1,%2 L%3,%4").arg(n1(xs - 2), n1(top + 36), n1(xs + 2), n1(hemY - 18));
                splitGap = QString("M%1,%2 L%3,%4 L%5,%6 Z")
                               .arg(n1(xs - 6), n1(hemY + 1), n1(xs + 2), n1(hemY - 20), n1(xs + 10), n1(hemY + 1));
            } else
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
        for (const auto& f : pleats)
            out += pathEl(f, "none", shade, 2.0);
        if (!split.isEmpty()) {
            out += pathEl(split, "none", line, 1.8);
            out += pathEl(splitGap, line, line, 1.2);
        }
        if (hakama) {   // the band tied high at the waist, and its bow
            out += pathEl("M152,346 L238,346 L244,372 L146,372 Z", fill, line, 1.8);
            out += pathEl("M178,372 Q186,388 195,372 Q204,388 212,372", "none", shade, 5);
            out += pathEl("M178,372 Q186,388 195,372 Q204,388 212,372", "none", line, 1.2);
        }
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

}   // namespace art
