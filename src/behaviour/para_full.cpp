// The full edition's own parts of the turn: its face rules, and the panel
// that shows the parameters.

#include "behaviour/para_edition.h"

namespace mirel {

namespace {

// Maps a parameter to the gauge line's end x: 0 gives 440, 50 gives 515, 100 gives 590, with the
// fraction truncated.
int gaugeEnd(int16 value) { return static_cast<int>(value * 1.5 + 440); }

}   // namespace

// Face rules of the full edition.
void faceRules(GameState& s, int face, const Clock& /*clock*/)
{
    // The tests are independent and add up. Face 12 at mood 40 gains 1 (41), loses 1 (40) with
    // power +1, then gains 1 more because mood ≤ 50, ending at mood 41 and power +1.
    if (face == 5 || face == 12)
        s.mood += 1;
    if (face == 4 || face == 12) {
        s.mood -= 1;
        s.power += 1;
    }
    if ((face == 5 || face == 12) && s.mood <= 50)
        s.mood += 1;
    if (face == 28) {
        s.mood += 2;
        s.hvalue += 1;
    }
    if (face == 16)
        s.mood += 2;
    // Strain is computed once, before either face-10 rule, so exactly one of the two complementary
    // branches applies.
    const bool strained = s.mood < 50 && s.hvalue >= 30;
    if (face == 10 && strained) {
        s.mood -= 2;
        s.hvalue += 1;
        s.power += 1;
    }
    if (face == 10 && (s.mood >= 50 || s.hvalue < 30)) {
        s.mood -= 1;
        s.power += 1;
    }
    if (face == 3 || face == 7) {
        s.mood -= 1;
        s.power += 1;
    }
    if (face == 8) {
        s.mood -= 2;
        s.hvalue += 1;
    }
    if (face == 11 || face == 13) {
        s.power += 2;
        s.hvalue += 2;
        s.mood -= 2;
    }
}

// The values are already clamped by para, so each gauge stays between 440 and 590.
void showPanel(const GameState& s, const ParameterPanel& panel)
{
    panel.Label2.caption = QString::number(s.mood);
    panel.Label4.caption = QString::number(s.hvalue);
    panel.Label5.caption = QString::number(s.affection);
    panel.Label6.caption = QString::number(s.power);
    panel.Line1.x2 = gaugeEnd(s.mood);
    panel.Line2.x2 = gaugeEnd(s.hvalue);
    panel.Line3.x2 = gaugeEnd(s.affection);
    panel.Line4.x2 = gaugeEnd(s.power);
}

// This edition keeps the parameters from turn to turn, so nothing is done here.
void endOfTurn(GameState&) {}

}   // namespace mirel
