// The full edition's own idle rules: its line 11 with its face, and rules 14
// and 15 once she likes you (the test is in test_idle_timer.cpp).

#include "behaviour/behaviour_support.h"
#include "behaviour/idle_rules.h"
#include "content/idle_lines.h"
#include "content/pose_idle_lines.h"
#include "content/sound_tables.h"
#include "forms/form1.h"

#include <gtest/gtest.h>
#include <span>

namespace {

using mirel::test::Editions;
using mirel::test::IdleRules;
using mirel::test::RuleRow;

const RuleRow kFullRows[] = {
    {"Mood75Draw2Rule11", 75, 2, 0, 0, 11, 30, {"mirel00.wav", "mirel25.wav", "mirel11.wav"}, 0, 0, 1, Editions::Full},
    // Once she likes you, rules 14 and 15 answer the outfit and skip the
    // rest, the mood penalty included.
    {"Scene3Affection50Draw2Rule14", 30, 2, 3, 50, 14, 28, {"mirel18.wav", "mirel11.wav"}, 0, 0, 1, Editions::Full},
    {"Scene1Affection60Draw4Rule15", 30, 4, 1, 60, 15, 16, {"mirel17.wav", "mirel261.wav"}, 0, 0, 1, Editions::Full},
    {"Scene3Affection49Draw2Rule17",
     30,
     2,
     3,
     49,
     17,
     4,
     {"mirel18.wav", "mirel20.wav", "mirel44.wav"},
     -1,
     0,
     1,
     Editions::Full},
};

INSTANTIATE_TEST_SUITE_P(Table, IdleRules, ::testing::ValuesIn(kFullRows), mirel::test::idleRuleName);

}   // namespace

// ---------------------------------------------------------------- in her poses

namespace {

using namespace mirel;

struct PoseTick {
    GameState state;
    QStringList clips;
    test::Params before, after;
    QDateTime now;
};

// One idle reaction in `scene` (with `outdoor`) at mood `mood` and draw d.
PoseTick idleInPose(int scene, int outdoor, int mood, int d)
{
    test::GameFixture game;
    game.startAndOpenMain();
    const QDateTime now = test::whenDrawGives(4, d, test::kTurnHour);
    game.time.setNow(now);
    GameState& s = game.state();
    s.mood = static_cast<int16>(mood);
    s.hvalue = 30;
    s.power = 50;
    s.scene = static_cast<int16>(scene);
    s.outdoor = static_cast<byte>(outdoor);
    s.faceno = 99;
    s.idleticks = 1;
    const test::Params before = test::paramsOf(s);
    game.form().Timer1_Timer();
    return {s, test::clipsPlayed(game.device("Form1.MMControl2").takeLog()), before, test::paramsOf(s), now};
}

const content::PoseIdleLine* rowFor(std::span<const content::PoseIdleLine> rows, int scene, int d)
{
    for (const content::PoseIdleLine& row : rows)
        if (row.scene == scene && d >= row.fromDraw && d <= row.toDraw)
            return &row;
    return nullptr;
}

}   // namespace

// Shy, sitting, active and asleep: the rules run as ever, then her pose's
// line, face and clip stay, its change applies and the sulk follows.
TEST(IdleInPoses, ThePoseSpeaksLastAndTheSulkFollows)
{
    for (const int scene : {2, 4, 5, 8})
        for (const int mood : {30, 50})
            for (int d = 1; d <= 4; ++d) {
                SCOPED_TRACE(testing::Message() << "scene " << scene << ", mood " << mood << ", draw " << d);
                const content::PoseIdleLine* row = rowFor(content::kPoseIdleLines, scene, d);
                ASSERT_NE(row, nullptr);
                const PoseTick tick = idleInPose(scene, 0, mood, d);
                EXPECT_EQ(tick.state.linetext, row->say.line);
                EXPECT_EQ(tick.state.faceno, row->say.face);
                if (row->say.voice != content::kNoClip) {   // asleep she mumbles without a clip
                    ASSERT_FALSE(tick.clips.isEmpty());
                    EXPECT_EQ(tick.clips.last(), content::voiceFile(row->say.voice, true));
                }
                const int sulk = mood + row->change.mood < 40 ? -1 : 0;
                const test::Params raw{
                    tick.before.mood + row->change.mood + sulk, tick.before.hvalue + row->change.hvalue,
                    tick.before.affection + row->change.affection, tick.before.power + 1 + row->change.power};
                EXPECT_EQ(tick.after, test::afterPara(tick.state, raw, tick.now));
            }
}

// Out of doors with her: for the draws 3 and 4 her line out of doors ends
// the reaction (no sulk); for 1 and 2 the usual rules speak.
TEST(IdleInPoses, OutOfDoorsSheTalksAboutTheWalk)
{
    for (const int mood : {30, 50})
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(testing::Message() << "mood " << mood << ", draw " << d);
            const PoseTick tick = idleInPose(6, 1, mood, d);
            const content::PoseIdleLine* row = rowFor(content::kOutdoorIdleLines, 6, d);
            if (d <= 2) {
                EXPECT_EQ(row, nullptr);
                EXPECT_EQ(tick.state.linetext, content::idleLine(mood < 40 ? d : d + 5, true));
                continue;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(tick.state.linetext, row->say.line);
            EXPECT_EQ(tick.state.faceno, row->say.face);
            EXPECT_EQ(tick.clips.last(), content::voiceFile(row->say.voice, true));
            const test::Params raw{tick.before.mood + row->change.mood, tick.before.hvalue + row->change.hvalue,
                                   tick.before.affection + row->change.affection,
                                   tick.before.power + 1 + row->change.power};
            EXPECT_EQ(tick.after, test::afterPara(tick.state, raw, tick.now)) << "no sulk after the walk's line";
        }
    const PoseTick home = idleInPose(6, 0, 50, 3);   // pose 6 at home is no walk
    EXPECT_EQ(home.state.linetext, content::idleLine(8, true));
}
