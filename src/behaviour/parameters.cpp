// The per-turn parameter rules: drifts by pose, face, costume and affection,
// the clamps, the panel, the stage and the costume-set unlock.

#include "behaviour/parameters.h"
#include "behaviour/para_edition.h"
#include "behaviour/para_rules.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"

#include <algorithm>

namespace mirel {

namespace {

// Keeps a parameter within 0..100, whether it drifted below or above.
int16 clampParameter(int16 v) { return static_cast<int16>(std::clamp<int>(v, 0, 100)); }

}   // namespace

byte stageOf(int hvalue, int mood)
{
    // Each later test overwrites the stage, so the highest one passing wins. Both thresholds must
    // hold: hvalue 85 with mood 70 gives 3, because the stage-4 test fails on mood.
    byte stage = 0;
    if (hvalue >= 20 && mood >= 35)
        stage = 1;
    if (hvalue >= 40 && mood >= 50)
        stage = 2;
    if (hvalue >= 60 && mood >= 65)
        stage = 3;
    if (hvalue >= 80 && mood >= 80)
        stage = 4;
    if (hvalue >= 95 && mood >= 95)
        stage = 5;
    return stage;
}

void Parameters::para()
{
    GameState& s = state_;
    // In the active or out-of-doors pose, a low mood with hvalue ≥ 30 trades mood for hvalue.
    if ((s.scene == content::Pose::Active || s.scene == content::Pose::OutOfDoors) && s.mood < 50 && s.hvalue >= 30) {
        s.mood -= 2;
        s.hvalue += 1;
    }
    if (s.scene == content::Pose::AtEase || s.scene == content::Pose::Graceful)
        s.mood += 1;
    else
        s.power += 1;

    faceRules(s, s.faceno, clock_);

    // Light outfits worn outside the at-ease and graceful poses raise hvalue and lower mood.
    if (content::hasTrait(s.costume, content::kLightOutfit) && s.scene != content::Pose::AtEase &&
        s.scene != content::Pose::Graceful) {
        s.hvalue += 3;
        s.mood -= 2;
    }

    const int r = drawIndex(clock_, 2);
    const int16 affection = s.affection;
    // The affection tests add up: at affection 90, mood gains r+1+2+3 and power gains 2.
    if (affection >= 1)
        s.mood += r;
    if (affection >= 5)
        s.mood += 1;
    if (affection >= 50) {
        s.mood += 2;
        s.power += 1;
    }
    if (affection >= 90) {
        s.mood += 3;
        s.power += 1;
    }
    if (affection >= 1 && s.mood <= 20)
        s.mood += 1;

    // Clamping follows every drift, so the panel, the stage and the next turn all see values in
    // 0..100.
    for (int16* v : {&s.mood, &s.hvalue, &s.affection, &s.power})
        *v = clampParameter(*v);

    if (panel_)
        showPanel(s, *panel_);

    s.level = stageOf(s.hvalue, s.mood);
    if (s.affection > 80) {
        fields_.kiseplus = 1;
        fields_.kiseplus2 = 1;
    }

    // The edition's end of turn runs after the stage and unlock were decided from this turn's
    // values.
    endOfTurn(s);
}

}   // namespace mirel
