// The per-turn rules both editions share: the stage thresholds and the
// costume sets opened by affection; each edition's own rules are in
// test_para_full.cpp and test_para_platonic.cpp.

#include "behaviour/para_rules.h"
#include "forms/form1.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Each row gives an hvalue and a mood for stageOf, with the stage that pair must yield.
struct StageRow {
    int hvalue, mood, stage;
};

class StageTest : public ::testing::TestWithParam<StageRow> {};

TEST_P(StageTest, HighestHoldingTestWins)
{
    const StageRow row = GetParam();
    EXPECT_EQ(stageOf(row.hvalue, row.mood), row.stage) << row.hvalue << "/" << row.mood;
}

// Rows sit just under and at a bound: 20/34 gives 0 but 20/35 gives 1, and 60/64 gives 2 but 60/65
// gives 3, so mood counts as well as hvalue. 19/100 stays at 0 however high the mood, and 95/40
// falls back to 1 because the mood fails the higher tests.
INSTANTIATE_TEST_SUITE_P(Thresholds, StageTest,
                         ::testing::Values(StageRow{19, 100, 0}, StageRow{20, 34, 0}, StageRow{20, 35, 1},
                                           StageRow{40, 50, 2}, StageRow{60, 64, 2}, StageRow{60, 65, 3},
                                           StageRow{80, 80, 4}, StageRow{100, 94, 4}, StageRow{95, 95, 5},
                                           StageRow{95, 40, 1}));

// Affection 80 leaves both costume sets closed and 81 opens them, so the bound is strictly above
// 80. Both flags read 1 when open and 0 when closed, and each loop pass uses a fresh fixture.
TEST(Para, AffectionAbove80OpensBothCostumeSets)
{
    for (int affection : {80, 81}) {
        test::GameFixture game;
        game.state().affection = static_cast<int16>(affection);
        game.form().para();
        const bool open = affection == 81;
        EXPECT_EQ(game.form().kiseplus, open ? 1 : 0) << affection;
        EXPECT_EQ(game.form().kiseplus2, open ? 1 : 0) << affection;
    }
}

}   // namespace
