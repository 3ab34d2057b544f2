// The full edition's per-turn rules: the parameters after a turn, the draw
// that affection adds, and the panel of values and gauges.

#include "behaviour/behaviour_support.h"
#include "forms/form1.h"
#include "support/full_edition.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// The four parameters a turn changes, compared as a whole before and after.
struct Params {
    int mood, hvalue, affection, power;
};

// One turn of `para` from a given state, at a second whose two-way draw is 1.
struct ParaRow {
    const char* name;
    int scene;
    int face;
    // A UTF-16 literal, so the Japanese costume labels in the rows can be turned into a QString by
    // QString::fromUtf16.
    const char16_t* costume;
    Params before;
    Params after;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const ParaRow& row, std::ostream* os) { *os << row.name; }

class FullParaTest : public ::testing::TestWithParam<ParaRow> {};

TEST_P(FullParaTest, AppliesTheRulesInOrder)
{
    const ParaRow row = GetParam();
    test::GameFixture game;
    // Pins the clock to a second whose two-way draw is 1, so every row sees the same draw and the
    // results do not depend on the time the test runs.
    game.time.setNow(test::whenDrawGives(2, 1, test::kTurnHour));
    GameState& s = game.state();
    s.scene = static_cast<int16>(row.scene);
    s.faceno = static_cast<byte>(row.face);
    s.costume = QString::fromUtf16(row.costume);
    s.mood = static_cast<int16>(row.before.mood);
    s.hvalue = static_cast<int16>(row.before.hvalue);
    s.affection = static_cast<int16>(row.before.affection);
    s.power = static_cast<int16>(row.before.power);
    // A single call to para. The four parameters are then checked one by one, so a failure shows
    // which rule went wrong.
    game.form().para();
    EXPECT_EQ(s.mood, row.after.mood);
    EXPECT_EQ(s.hvalue, row.after.hvalue);
    EXPECT_EQ(s.affection, row.after.affection);
    EXPECT_EQ(s.power, row.after.power);
}

// Worked rows: Face10Strained takes mood 49 to 47 and raises hvalue 30 to 31, while Face10Relaxed
// at mood 60 only drops mood to 59; both add 2 power. ClampBelow and ClampAbove show every
// parameter ending within 0..100: -3 becomes 0 and 130 becomes 100. The lambda names each instance
// after its row.
INSTANTIATE_TEST_SUITE_P(
    Rows, FullParaTest,
    ::testing::Values(ParaRow{"StartUp", 0, 1, u"セーラー服", {20, 0, 0, 100}, {21, 0, 0, 100}},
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

// whenDrawGives receives r + 1, so draw 1 must leave mood at 40 and draw 2 must raise it to 41.
// Affection 1 is enough to bring in the draw.
TEST(Para, AffectionAddsTheDrawOfTheSecond)
{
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

// Power starts at 0 and shows as 1 after the turn in scene 1. The other labels show the values as
// they were set, because the draw of 1 adds nothing to mood.
TEST(Para, PanelShowsValuesAndGauges)
{
    test::GameFixture game;
    GameState& s = game.state();
    s.scene = 1;
    s.mood = 33;
    s.hvalue = 100;
    s.affection = 1;
    s.power = 0;
    game.time.setNow(test::whenDrawGives(2, 1, test::kTurnHour));
    game.form().para();
    Form1Full& f = test::fullForm(game.form());
    EXPECT_EQ(f.Label2.caption, "33");
    EXPECT_EQ(f.Label4.caption, "100");
    EXPECT_EQ(f.Label5.caption, "1");
    EXPECT_EQ(f.Label6.caption, "1");
    EXPECT_EQ(f.Line1.x2, 489);   // Int(33 * 1.5 + 440) rounds down
    // 100 * 1.5 + 440 gives 590 for the full hvalue gauge.
    EXPECT_EQ(f.Line2.x2, 590);
    // Affection 1 and power 1 both give 1 * 1.5 + 440 = 441.5, which rounds down to 441.
    EXPECT_EQ(f.Line3.x2, 441);
    EXPECT_EQ(f.Line4.x2, 441);
}

}   // namespace
