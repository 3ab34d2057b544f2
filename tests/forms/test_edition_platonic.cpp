// What the platonic edition leaves out: no friends' visits, no memory or
// save file, no outings and no event window, even when their entries are
// chosen by name.

#include "content/menu_labels.h"
#include "forms/form1.h"
#include "events/outing_game.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

namespace label = content::label;

// Selects the entry by its text and then raises the list's click, as a user's choice does;
// KeepsNothing also uses it for entries the list does not show.
void choose(test::GameFixture& game, QStringView entry)
{
    game.form().List1.select(entry.toString());
    game.form().List1_Click();
}

TEST(PlatonicEdition, HasNoFriends)
{
    // The fixture reads its pictures from this temporary folder, so writeTestPictures must fill it
    // before the game is built.
    QTemporaryDir dir;
    test::writeTestPictures(QDir(dir.path()));
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    // For each friend's visit and talk entry, the scene, both friend counters and the loaded
    // background must still hold their starting values after the choice.
    for (QStringView entry : {label::kVisitYuzuha, label::kTalkYuzuha, label::kVisitNanae, label::kTalkNanae}) {
        choose(game, entry);
        EXPECT_EQ(game.state().scene, 0);
        EXPECT_EQ(game.form().yuzuha, 0);
        EXPECT_EQ(game.form().nanae, 0);
        EXPECT_EQ(game.form().Picture1.loadedFile, "ho001.vzp");
    }
}

TEST(PlatonicEdition, KeepsNothing)
{
    QTemporaryDir dir;
    test::writeTestPictures(QDir(dir.path()));
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    // After Command9's click, List1's items are checked for the memory-save and save entries.
    game.form().Command9_Click();
    EXPECT_FALSE(game.form().List1.items.contains(label::kMemorySave.toString()));
    EXPECT_FALSE(game.form().List1.items.contains(label::kSave.toString()));
    // Even when the entries are chosen by name, nothing is kept or written.
    for (QStringView entry : {label::kMemorySave, label::kSave, label::kLoad}) {
        // The line is taken before each choice; if it is unchanged afterwards, the choice drew no
        // reply.
        const QString line = game.state().linetext;
        choose(game, entry);
        EXPECT_EQ(game.state().linetext, line);
    }
    // The memory slot's mood stays zero, no mirel.dat appears in the fixture's folder, and
    // control() finds no Command8 at all.
    EXPECT_EQ(game.state().memoryslot.mood, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("mirel.dat")));
    EXPECT_EQ(game.form().control(QStringLiteral("Command8")), nullptr);
}

TEST(PlatonicEdition, HasNoOutings)
{
    // OutingGame is its own fixture with no picture folder, and its choose goes straight to the
    // outing entries.
    test::OutingGame game;
    for (QStringView entry : {label::kDogWalk, label::kLunch})
        game.choose(entry);
    // No second form was made: form2() is null, exactly two forms exist, Form1 stays up, and the
    // sound log taken afterwards holds no close of Form1's music device.
    EXPECT_EQ(game.program->form2(), nullptr);
    EXPECT_EQ(game.program->forms().size(), 2u);
    EXPECT_TRUE(game.form1().visible);
    EXPECT_EQ(game.state().ineventwindow, 0);
    EXPECT_FALSE(game.sound.take().contains("Form1.MMControl1: close"));
}

}   // namespace
