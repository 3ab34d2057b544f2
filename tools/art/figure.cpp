/*
 * Turns a chain of joints into SVG path data. sampleChain walks each segment at a fixed step,
 * takes widths from that segment's key profile, smooths the positions with a moving average and
 * records arc length. Every other public function works on those samples: slice cuts out the span
 * between two arc-length fractions, directions gives each sample a unit direction, and edges are
 * offset from the centre line along the normal by half the scaled and grown width. Fractions run
 * from 0 at the first joint to 1 at the last, measured along the smoothed line.
 */
#include "figure.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Width at fraction t of one segment, from keys sorted by t. With no keys the width is 10 pixels;
// before the first key or past the last, that end's width holds. Between keys the blend is
// smoothstep: for keys (0,10) and (1,20), t=0.5 gives 15, and t=0.25 gives e=0.156, about 11.6.
double widthAt(const std::vector<WidthKey>& keys, double t)
{
    if (keys.empty())
        return 10;
    if (t <= keys.front().t)
        return keys.front().w;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            const double span = keys[i].t - keys[i - 1].t;
            const double u = span > 0 ? (t - keys[i - 1].t) / span : 0;
            // Smoothstep keeps the width changes soft.
            const double e = u * u * (3 - 2 * u);
            return keys[i - 1].w + (keys[i].w - keys[i - 1].w) * e;
        }
    }
    return keys.back().w;
}

// A zero-length vector, as from two coinciding samples, yields (0,1), straight down the picture.
QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 1e-9 ? v / len : QPointF(0, 1);
}

// One decimal place keeps the path data short.
QString num(double v) { return QString::number(v, 'f', 1); }
QString pt(QPointF p) { return num(p.x()) + "," + num(p.y()); }

// Samples between the fractions, with interpolated end points.
std::vector<Sample> slice(const std::vector<Sample>& s, double t0, double t1)
{
    std::vector<Sample> out;
    // With fewer than two samples there is no length to cut, so the samples come back whole.
    if (s.size() < 2)
        return s;
    const double total = s.back().s;
    // Fractions are clamped to 0..1 and turned into arc lengths, so 0.5 of a 200-pixel chain is
    // 100 pixels.
    const double a = std::clamp(t0, 0.0, 1.0) * total;
    const double b = std::clamp(t1, 0.0, 1.0) * total;
    // Interpolates position and width between the first sample at or past `at` and the one before
    // it, and sets s to `at` exactly.
    auto interp = [&](double at) {
        for (size_t i = 1; i < s.size(); ++i) {
            if (s[i].s >= at) {
                const double span = s[i].s - s[i - 1].s;
                const double u = span > 0 ? (at - s[i - 1].s) / span : 0;
                Sample r;
                r.p = s[i - 1].p + (s[i].p - s[i - 1].p) * u;
                r.w = s[i - 1].w + (s[i].w - s[i - 1].w) * u;
                r.s = at;
                return r;
            }
        }
        return s.back();
    };
    // The two interpolated ends bracket the samples strictly between them, so t0 == t1 gives two
    // equal samples.
    out.push_back(interp(a));
    for (const auto& x : s)
        if (x.s > a && x.s < b)
            out.push_back(x);
    out.push_back(interp(b));
    return out;
}

// Central difference of the neighbours, one-sided at the two ends; a lone sample gets (0,1)
// through unit.
std::vector<QPointF> directions(const std::vector<Sample>& s)
{
    std::vector<QPointF> d(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t a = i > 0 ? i - 1 : 0;
        const size_t b = i + 1 < s.size() ? i + 1 : s.size() - 1;
        d[i] = unit(s[b].p - s[a].p);
    }
    return d;
}

// A quarter turn of the direction: (0,1) gives (-1,0).
QPointF normalOf(QPointF d) { return QPointF(-d.y(), d.x()); }

// Points of a half circle from p + n*r around the front (dir) to p - n*r.
std::vector<QPointF> halfCircle(QPointF p, QPointF n, QPointF dir, double r)
{
    std::vector<QPointF> out;
    const int steps = 10;
    // Only i = 1..9: the angles 0 and π are the edge points the outline already has, and i = 5 is
    // the tip at p + dir*r.
    for (int i = 1; i < steps; ++i) {
        const double a = M_PI * i / steps;
        out.push_back(p + n * (r * std::cos(a)) + dir * (r * std::sin(a)));
    }
    return out;
}

}   // namespace

std::vector<Sample> sampleChain(const Chain& chain, double step, double radius)
{
    std::vector<Sample> raw;
    for (size_t i = 0; i + 1 < chain.joints.size(); ++i) {
        const QPointF a = chain.joints[i];
        const QPointF b = chain.joints[i + 1];
        const double len = QLineF(a, b).length();
        // At least two steps per segment: a 30-pixel segment at step 1.5 gives n = 20, or 21
        // samples.
        const int n = std::max(2, int(std::ceil(len / step)));
        // Later segments skip k = 0, which is the previous segment's last sample, so each joint
        // appears once.
        for (int k = (i == 0 ? 0 : 1); k <= n; ++k) {
            const double t = double(k) / n;
            Sample smp;
            smp.p = a + (b - a) * t;
            // A segment without a profile falls back to widthAt's 10 pixels.
            smp.w = widthAt(i < chain.profile.size() ? chain.profile[i] : std::vector<WidthKey>{}, t);
            raw.push_back(smp);
        }
    }
    // Round the joints: moving average whose window shrinks near the ends so
    // that the end points stay where they are.
    const int half = std::max(1, int(radius / step));
    // Only positions are smoothed; widths keep their per-segment values.
    std::vector<Sample> out = raw;
    for (size_t i = 0; i < raw.size(); ++i) {
        const int k = std::min<int>({half, int(i), int(raw.size() - 1 - i)});
        QPointF acc(0, 0);
        for (int j = -k; j <= k; ++j)
            acc += raw[i + j].p;
        out[i].p = acc / double(2 * k + 1);
    }
    // Arc length is measured on the smoothed points, so fractions follow the rounded line.
    double s = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i > 0)
            s += QLineF(out[i - 1].p, out[i].p).length();
        out[i].s = s;
    }
    return out;
}

Outline outline(const std::vector<Sample>& all, double t0, double t1, double scale, double add, Cap startCap,
                Cap endCap)
{
    const auto s = slice(all, t0, t1);
    const auto d = directions(s);
    std::vector<QPointF> left, right;
    for (size_t i = 0; i < s.size(); ++i) {
        const double hw = (s[i].w * scale + add) / 2;
        left.push_back(s[i].p + normalOf(d[i]) * hw);
        right.push_back(s[i].p - normalOf(d[i]) * hw);
    }
    const size_t last = s.size() - 1;
    std::vector<QPointF> endPts, startPts;
    if (endCap == Cap::Round)
        endPts = halfCircle(s[last].p, normalOf(d[last]), d[last], (s[last].w * scale + add) / 2);
    if (startCap == Cap::Round)
        startPts = halfCircle(s[0].p, -normalOf(d[0]), -d[0], (s[0].w * scale + add) / 2);

    Outline o;
    // Fill: left edge forward, end cap, right edge backward, start cap, then closed.
    QString f = "M" + pt(left[0]);
    for (size_t i = 1; i < left.size(); ++i)
        f += " L" + pt(left[i]);
    for (const auto& p : endPts)
        f += " L" + pt(p);
    for (size_t i = right.size(); i-- > 0;)
        f += " L" + pt(right[i]);
    for (const auto& p : startPts)
        f += " L" + pt(p);
    o.fill = f + " Z";

    // Stroke: left edge, end cap, right edge back, start cap; an open cap
    // breaks the line.
    QString st = "M" + pt(left[0]);
    for (size_t i = 1; i < left.size(); ++i)
        st += " L" + pt(left[i]);
    // An open end moves the pen instead of drawing, so the stroke lacks the line across that end
    // while the fill stays closed.
    if (endCap == Cap::Open) {
        st += " M" + pt(right[last]);
    } else {
        for (const auto& p : endPts)
            st += " L" + pt(p);
        st += " L" + pt(right[last]);
    }
    // Starts at right[last-1], since right[last] is already in the path.
    for (size_t i = right.size() - 1; i-- > 0;)
        st += " L" + pt(right[i]);
    // An open start leaves the stroke ending at right[0]; the stroke never takes a Z.
    if (startCap != Cap::Open) {
        for (const auto& p : startPts)
            st += " L" + pt(p);
        st += " L" + pt(left[0]);
    }
    o.stroke = st;
    return o;
}

QString shadeBand(const std::vector<Sample>& all, double t0, double t1, double scale, double add, double frac)
{
    const auto s = slice(all, t0, t1);
    const auto d = directions(s);
    QPointF avg(0, 0);
    // Summing the normals over the whole span gives the band one side even where the limb curves.
    for (const auto& v : d)
        avg += normalOf(v);
    // Light comes from the upper left: the side whose normal points down and
    // to the right is in shadow.
    const double side = (avg.x() + avg.y()) > 0 ? 1.0 : -1.0;
    std::vector<QPointF> outer, inner;
    for (size_t i = 0; i < s.size(); ++i) {
        const double hw = (s[i].w * scale + add) / 2;
        const QPointF n = normalOf(d[i]) * side;
        outer.push_back(s[i].p + n * hw);
        // The inner edge lies frac of the full width in from the outer: half width 10 and frac 0.3
        // put it 6 pixels in, 4 from the centre.
        inner.push_back(s[i].p + n * (hw - 2 * hw * frac));
    }
    QString f = "M" + pt(outer[0]);
    for (size_t i = 1; i < outer.size(); ++i)
        f += " L" + pt(outer[i]);
    for (size_t i = inner.size(); i-- > 0;)
        f += " L" + pt(inner[i]);
    return f + " Z";
}

QString sideLine(const std::vector<Sample>& all, double t0, double t1, double scale, double add, double frac, int side)
{
    const auto s = slice(all, t0, t1);
    const auto d = directions(s);
    QString out;
    for (size_t i = 0; i < s.size(); ++i) {
        QPointF n = normalOf(d[i]);
        // A normal with x exactly 0 is flipped when side > 0 and kept when side < 0.
        if ((n.x() > 0) != (side > 0))
            n = -n;
        // frac 1 puts the line on the edge, 0 on the centre line.
        const QPointF p = s[i].p + n * ((s[i].w * scale + add) / 2 * frac);
        out += (i == 0 ? "M" : " L") + pt(p);
    }
    return out;
}

QString crossLine(const std::vector<Sample>& all, double t, double scale, double add)
{
    // The short slice past t gives the direction; at t = 1 it has no length and the direction
    // falls back to (0,1).
    const auto s = slice(all, t, std::min(1.0, t + 0.02));
    const auto d = directions(s);
    const double hw = (s[0].w * scale + add) / 2;
    const QPointF n = normalOf(d[0]);
    // A slight curve reads as the round edge of a tube.
    const QPointF a = s[0].p + n * hw, b = s[0].p - n * hw, c = s[0].p + d[0] * (hw * 0.25);
    // The curve's middle bows an eighth of the half width toward the end, halfway to the control
    // point.
    return "M" + pt(a) + " Q" + pt(c) + " " + pt(b);
}

QPointF pointAt(const std::vector<Sample>& all, double t) { return slice(all, t, t).front().p; }

QPointF directionAt(const std::vector<Sample>& all, double t)
{
    // Looks 0.03 either side of t, clamped, so at t = 0 only the span ahead counts.
    const double a = std::clamp(t - 0.03, 0.0, 1.0), b = std::clamp(t + 0.03, 0.0, 1.0);
    return unit(pointAt(all, b) - pointAt(all, a));
}

double bendAngle(const Chain& chain)
{
    if (chain.joints.size() < 3)
        return 0;
    // Uses the first three joints only; the clamp keeps rounding out of acos's domain. A straight
    // chain gives 0, a right-angled elbow 90.
    const QPointF u = unit(chain.joints[1] - chain.joints[0]);
    const QPointF v = unit(chain.joints[2] - chain.joints[1]);
    const double dot = std::clamp(u.x() * v.x() + u.y() * v.y(), -1.0, 1.0);
    return std::acos(dot) * 180.0 / M_PI;
}

}   // namespace art
