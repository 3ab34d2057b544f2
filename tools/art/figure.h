// Limb geometry: arms and legs are chains of joints (shoulder, elbow, wrist;
// hip, knee, ankle) with a width profile. The chain is sampled, its elbow or
// knee rounded, and offset to both sides; the result is SVG path data for
// skin, sleeves, leg wear and the one-tone cel shadow.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace art {

struct WidthKey {
    double t;   // position along the segment, 0..1
    double w;   // full width in pixels
};

struct Chain {
    std::vector<QPointF> joints;                  // n joints
    std::vector<std::vector<WidthKey>> profile;   // n-1 segment profiles
};

struct Sample {
    QPointF p;
    double w = 0;   // full width
    double s = 0;   // arc length from the first joint
};

enum class Cap { Round, Flat, Open };   // Open: closed for filling, not stroked

struct Outline {
    QString fill;     // closed path
    QString stroke;   // the visible outline (may omit an open end)
};

// Samples the chain every `step` pixels and rounds the joints over `radius`.
std::vector<Sample> sampleChain(const Chain& chain, double step = 1.5, double radius = 9.0);

// Outline of the part of the samples between arc-length fractions t0 and t1,
// widened by `scale` and `add` pixels.
Outline outline(const std::vector<Sample>& s, double t0, double t1, double scale, double add, Cap startCap, Cap endCap);

// The band along the side that faces away from the light (upper left),
// `frac` of the width deep, between t0 and t1.
QString shadeBand(const std::vector<Sample>& s, double t0, double t1, double scale, double add, double frac);

// A line along the limb at `frac` of the half width from the centre, on the
// side facing +x (side > 0) or -x (side < 0): seams and side stripes.
QString sideLine(const std::vector<Sample>& s, double t0, double t1, double scale, double add, double frac, int side);

// A line across the limb at fraction t (a hem or a seam).
QString crossLine(const std::vector<Sample>& s, double t, double scale, double add);

// Point and unit direction of the centre line at fraction t.
QPointF pointAt(const std::vector<Sample>& s, double t);
QPointF directionAt(const std::vector<Sample>& s, double t);

// Turning angle in degrees at the middle joint of a three-joint chain.
double bendAngle(const Chain& chain);

}   // namespace art
