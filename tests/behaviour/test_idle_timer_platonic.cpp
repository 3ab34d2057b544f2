// The platonic edition's own idle rules: its line 11 with its face, and no
// rules 14 and 15 (the test is in test_idle_timer.cpp).

#include "behaviour/behaviour_support.h"
#include "behaviour/idle_rules.h"
#include "content/pose_idle_lines.h"
#include "content/wardrobe_lookup.h"
#include "forms/form1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using mirel::test::Editions;
using mirel::test::IdleRules;
using mirel::test::RuleRow;

const RuleRow kPlatonicRows[] = {
    {"Mood75Draw2Rule11",
     75,
     2,
     0,
     0,
     11,
     0,
     {"mirel00.wav", "mirel25.wav", "mirel11.wav"},
     0,
     0,
     1,
     Editions::Platonic},
    // No rules 14 and 15: the outfit rules answer instead.
    {"PlatonicScene3Affection50Draw2Rule17",
     30,
     2,
     3,
     50,
     17,
     4,
     {"mirel18.wav", "mirel20.wav", "mirel44.wav"},
     -1,
     0,
     1,
     Editions::Platonic},
};

INSTANTIATE_TEST_SUITE_P(Table, IdleRules, ::testing::ValuesIn(kPlatonicRows), mirel::test::idleRuleName);

}   // namespace

// After a tug at her sleeve (the shy pose) she says she is fine and stands
// in her costume's own pose again, whatever the draw; with the user's lines
// switched on she says one of those instead, and still stands up.
TEST(IdleInPoses, AfterTheShyPoseSheStandsAsBefore)
{
    using namespace mirel;
    const content::WardrobeEntry& cardigan = content::wardrobeEntry(8);
    for (const bool userLines : {false, true}) {
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(testing::Message() << "draw " << d << (userLines ? ", user lines on" : ""));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            test::writeSolidPicture(dir.filePath(cardigan.picture), {400, 820}, QColor(250, 250, 250));
            test::GameFixture game(dir.path());
            game.startAndOpenMain();
            game.time.setNow(test::whenDrawGives(4, d, test::kTurnHour));
            GameState& s = game.state();
            s.mood = 50;
            s.costume = content::wardrobeLabel(8);
            s.scene = 2;
            s.faceno = 99;
            s.idleticks = 1;
            game.form().com2 = userLines ? 1 : 0;
            game.form().Timer1_Timer();
            EXPECT_EQ(s.linetext == content::kPlatonicPoseIdleLines[0].say.line, !userLines);
            EXPECT_EQ(s.scene, cardigan.scene);
            EXPECT_EQ(game.form().Picture1.loadedFile, cardigan.picture);
        }
    }
}
