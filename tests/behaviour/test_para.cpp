#include "behaviour/behaviour_support.h"
#include "behaviour/para_rules.h"
#include "core/form1.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

struct Params {
    int mood, hvalue, affection, power;
};

// One turn of `para` from a given state, at a second whose two-way draw is 1.
struct ParaRow {
    const char* name;
    int scene;
    int face;
    const char16_t* costume;
    Params before;
    Params after;
};

void PrintTo(const ParaRow& row, std::ostream* os) { *os << row.name; }

class FullParaTest : public ::testing::TestWithParam<ParaRow> {};

TEST_P(FullParaTest, AppliesTheRulesInOrder)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition rules";
    const ParaRow row = GetParam();
    test::GameFixture game;
    game.time.setNow(test::whenDrawGives(2, 1, test::kTurnHour));
    GameState& s = game.state();
    s.scene = static_cast<int16>(row.scene);
    s.faceno = static_cast<byte>(row.face);
    s.costume = QString::fromUtf16(row.costume);
    s.mood = static_cast<int16>(row.before.mood);
    s.hvalue = static_cast<int16>(row.before.hvalue);
    s.affection = static_cast<int16>(row.before.affection);
    s.power = static_cast<int16>(row.before.power);
    game.form().para();
    EXPECT_EQ(s.mood, row.after.mood);
    EXPECT_EQ(s.hvalue, row.after.hvalue);
    EXPECT_EQ(s.affection, row.after.affection);
    EXPECT_EQ(s.power, row.after.power);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FullParaTest,
    ::testing::Values(
        ParaRow{"StartUp", 0, 1, u"セーラー服", {20, 0, 0, 100}, {21, 0, 0, 100}},
        ParaRow{"OtherPoseGivesPower", 3, 1, u"セーラー服", {20, 0, 0, 50}, {20, 0, 0, 51}},
        ParaRow{"Face12FiresThreeRules", 0, 12, u"セーラー服", {40, 0, 0, 50}, {42, 0, 0, 51}},
        ParaRow{"Face10Strained", 1, 10, u"セーラー服", {49, 30, 0, 50}, {47, 31, 0, 52}},
        ParaRow{"Face10Relaxed", 1, 10, u"セーラー服", {60, 30, 0, 50}, {59, 30, 0, 52}},
        ParaRow{"Face8", 0, 8, u"セーラー服", {50, 10, 0, 50}, {49, 11, 0, 50}},
        ParaRow{"Face11", 0, 11, u"セーラー服", {50, 10, 0, 50}, {49, 12, 0, 52}},
        ParaRow{"Face28", 0, 28, u"セーラー服", {50, 10, 0, 50}, {53, 11, 0, 50}},
        ParaRow{"StrainInScene5", 5, 1, u"セーラー服", {40, 30, 0, 50}, {38, 31, 0, 51}},
        ParaRow{"LightOutfitOutsideEase", 1, 1, u"ねこみみ", {50, 10, 0, 50}, {48, 13, 0, 51}},
        ParaRow{"LightOutfitAtEase", 0, 1, u"ねこみみ", {50, 10, 0, 50}, {51, 10, 0, 50}},
        ParaRow{"Affection90", 1, 1, u"セーラー服", {40, 0, 90, 50}, {46, 0, 90, 53}},
        ParaRow{"LowMoodWithAffection", 1, 1, u"セーラー服", {10, 0, 1, 50}, {11, 0, 1, 51}},
        ParaRow{"ClampBelow", 1, 1, u"セーラー服", {-3, -3, -3, -3}, {0, 0, 0, 0}},
        ParaRow{"ClampAbove", 1, 1, u"セーラー服", {130, 130, 130, 130}, {100, 100, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Para, AffectionAddsTheDrawOfTheSecond)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition rules";
    for (int r : {0, 1}) {
        test::GameFixture game;
        game.time.setNow(test::whenDrawGives(2, r + 1, test::kTurnHour));
        game.state().scene = 1;
        game.state().mood = 40;
        game.state().affection = 1;
        game.form().para();
        EXPECT_EQ(game.state().mood, 40 + r) << "draw " << r;
    }
}

struct StageRow {
    int hvalue, mood, stage;
};

class StageTest : public ::testing::TestWithParam<StageRow> {};

TEST_P(StageTest, HighestHoldingTestWins)
{
    const StageRow row = GetParam();
    EXPECT_EQ(stageOf(row.hvalue, row.mood), row.stage) << row.hvalue << "/" << row.mood;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StageTest,
                         ::testing::Values(StageRow{19, 100, 0}, StageRow{20, 34, 0}, StageRow{20, 35, 1},
                                           StageRow{40, 50, 2}, StageRow{60, 64, 2}, StageRow{60, 65, 3},
                                           StageRow{80, 80, 4}, StageRow{100, 94, 4}, StageRow{95, 95, 5},
                                           StageRow{95, 40, 1}));

TEST(Para, PanelShowsValuesAndGauges)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the platonic window has no panel";
    test::GameFixture game;
    GameState& s = game.state();
    s.scene = 1;
    s.mood = 33;
    s.hvalue = 100;
    s.affection = 1;
    s.power = 0;
    game.time.setNow(test::whenDrawGives(2, 1, test::kTurnHour));
    game.form().para();
    Form1& f = game.form();
    EXPECT_EQ(f.Label2.caption, "33");
    EXPECT_EQ(f.Label4.caption, "100");
    EXPECT_EQ(f.Label5.caption, "1");
    EXPECT_EQ(f.Label6.caption, "1");
    EXPECT_EQ(f.Line1.x2, 489);          // Int(33 * 1.5 + 440) rounds down
    EXPECT_EQ(f.Line2.x2, 590);
    EXPECT_EQ(f.Line3.x2, 441);
    EXPECT_EQ(f.Line4.x2, 441);
}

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

TEST(Para, PlatonicPinsTheParameters)
{
    if constexpr (kFullEdition)
        GTEST_SKIP() << "platonic edition rule";
    test::GameFixture game;
    GameState& s = game.state();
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
        EXPECT_EQ(s.level, 5) << "the stage sees the turn's raw result, face " << face;
    }
}

} // namespace
