// The platonic edition's own parts of the turn: its face rules, no panel,
// and the parameters pinned after every turn.

#include "behaviour/para_edition.h"
#include "core/draw.h"

namespace mirel {

// Face rules of the platonic edition.
void faceRules(GameState& s, int face, const Clock& clock)
{
    if (face == 5 || face == 12) {
        s.mood += 1;
        s.hvalue += drawIndex(clock, 5) + 1;
    }
    if (face == 4 || face == 12) {
        s.mood -= 1;
        s.power += 1;
    }
    if (face == 2)
        s.affection += 1;
    if ((face == 5 || face == 12) && s.mood <= 50)
        s.mood += 1;
    if (face == 16) {
        s.mood += 2;
        s.affection += 1;
    }
    const bool strained = s.mood < 50 && s.hvalue >= 30;
    if (face == 10 && strained) {
        s.mood -= 2;
        s.hvalue += 3;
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
    if (face == 8 || face == 26) {
        s.mood -= 2;
        s.hvalue += 3;
    }
    if (face == 11 || face == 13) {
        s.power += 2;
        s.hvalue += 2;
        s.mood -= 2;
    }
    if (face == 28) {
        s.mood += 2;
        s.hvalue += 1;
    }
}

void showPanel(const GameState&, const ParameterPanel&) {}

void endOfTurn(GameState& s)
{
    s.mood = 50;
    s.hvalue = 50;
    s.affection = 5;
    s.power = 100;
    s.hiddenparam = 0;
    s.outdoor = 0;
    s.wardrobesets = 0;
}

}   // namespace mirel
