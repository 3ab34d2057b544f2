// The platonic edition's per-turn rule: the parameters stay pinned.

#include "forms/form1.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// For six different faces, para pins mood and hvalue to 50, affection to 5 and power to 100, and
// clears hiddenparam, outdoor and wardrobesets, whatever they held before.
TEST(Para, PlatonicPinsTheParameters)
{
    test::GameFixture game;
    GameState& s = game.state();
    // The same state is reset to high values on every pass, so each face starts from identical
    // parameters.
    for (int face : {2, 5, 8, 12, 16, 26}) {
        s.faceno = static_cast<byte>(face);
        s.mood = 97;
        s.hvalue = 96;
        s.affection = 90;
        s.hiddenparam = 1;
        s.outdoor = 1;
        s.wardrobesets = 4;
        game.form().para();
        EXPECT_EQ(s.mood, 50);
        EXPECT_EQ(s.hvalue, 50);
        EXPECT_EQ(s.affection, 5);
        EXPECT_EQ(s.power, 100);
        EXPECT_EQ(s.hiddenparam, 0);
        EXPECT_EQ(s.outdoor, 0);
        EXPECT_EQ(s.wardrobesets, 0);
        // The stage comes from the raw result of mood 97 and hvalue 96, which reaches 5 (the
        // threshold table gives 5 at 95/95). The pinned 50/50 would give a lower stage.
        EXPECT_EQ(s.level, 5) << "the stage sees the turn's raw result, face " << face;
    }
}

}   // namespace
