// The friends' visits: called in from the special menu, talked to from the
// talk menu, their gifts, their bad-mood lines and the way back.

#include "content/friend_lines.h"
#include "content/menu_labels.h"
#include "core/draw.h"
#include "forms/form1.h"
#include "support/draw_pin.h"
#include "support/full_edition.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <span>

using namespace mirel;
using test::fullForm;

namespace {

namespace label = content::label;
using test::whenDrawGives;

struct FriendCase {
    const char* name;
    QStringView visitEntry;
    QStringView talkEntry;
    const char* picture;
    std::span<const QStringView> lines;
    QStringView badMoodLine;
    byte Form1::*gift;
    int16 Form1::*present;
    int tag;   // blue of her synthetic picture
};

const FriendCase kFriends[] = {
    {"ゆずは", label::kVisitYuzuha, label::kTalkYuzuha, "yuzuha01.vzp", content::kYuzuhaLines,
     content::kYuzuhaBadMoodLine, &Form1::kiseplus2, &Form1::yuzuha, 51},
    {"ななえ", label::kVisitNanae, label::kTalkNanae, "nanae01.vzp", content::kNanaeLines, content::kNanaeBadMoodLine,
     &Form1::kiseplus, &Form1::nanae, 52},
};

// A program folder with the home outfit and both friends' pictures.
class FriendVisit : public ::testing::Test {
protected:
    FriendVisit()
    {
        QDir d(dir.path());
        test::writeTestPictures(d);
        for (const FriendCase& f : kFriends)
            test::writePicture(d, f.picture, test::codedPicture({404, 824}, f.tag));
    }

    std::unique_ptr<test::GameFixture> startGame()
    {
        auto game = std::make_unique<test::GameFixture>(dir.path());
        game->startAndOpenMain();
        return game;
    }

    static void choose(test::GameFixture& game, QStringView entry)
    {
        game.form().List1.select(entry.toString());
        game.form().List1_Click();
    }

    // Calls her in from the special menu.
    static void visit(test::GameFixture& game, const FriendCase& f)
    {
        fullForm(game.form()).Command6_Click();
        ASSERT_TRUE(game.form().List1.items.contains(f.visitEntry.toString()));
        choose(game, f.visitEntry);
    }

    // Talks to her from the talk menu at a moment when draw gives `drawn`.
    static void talk(test::GameFixture& game, const FriendCase& f, int drawn)
    {
        game.time.setNow(whenDrawGives(int(f.lines.size()), drawn));
        game.form().Command2_Click();
        ASSERT_TRUE(game.form().List1.items.contains(f.talkEntry.toString()));
        choose(game, f.talkEntry);
    }

    QTemporaryDir dir;
};

TEST_F(FriendVisit, TheFirstCallGivesHerIntroductionAndNeverTheGift)
{
    for (const FriendCase& f : kFriends) {
        auto game = startGame();
        Form1Full& form = fullForm(game->form());
        // At this moment a talk would give the gift; a call-in never does.
        game->time.setNow(whenDrawGives(int(f.lines.size()), 1));
        const int16 mood = game->state().mood, power = game->state().power;
        visit(*game, f);

        EXPECT_EQ(game->state().linetext, f.lines[0]) << f.name;
        EXPECT_EQ(form.*f.gift, 0) << f.name;
        EXPECT_EQ(form.*f.present, 1) << f.name;
        EXPECT_EQ(game->state().scene, 9) << f.name;
        EXPECT_EQ(game->state().costume, "") << f.name;
        EXPECT_EQ(form.Picture1.loadedFile, f.picture) << f.name;
        // She is shown in the view, and no face is pasted over her.
        EXPECT_EQ(qBlue(form.Picture2.image.pixel(150, 100)), f.tag) << f.name;
        EXPECT_EQ(qBlue(form.Picture1.image.pixel(160, 100)), f.tag) << f.name;
        // Her row costs 2 power and her line 1 mood; para then gives the
        // point of a pose that is not at ease (affection is 0).
        EXPECT_EQ(game->state().mood, mood - 1) << f.name;
        EXPECT_EQ(game->state().power, std::min(100, power - 2 + 1)) << f.name;
    }
}

TEST_F(FriendVisit, TalkMenuDrawsChooseHerLineAndTheDrawOfOneGivesTheGift)
{
    for (const FriendCase& f : kFriends) {
        const int last = int(f.lines.size());
        struct Row {
            int drawn, line;
        };
        for (const Row row : {Row{1, last}, Row{2, 2}, Row{last - 1, last - 1}, Row{last, last}}) {
            auto game = startGame();
            visit(*game, f);
            talk(*game, f, row.drawn);
            EXPECT_EQ(game->state().linetext, f.lines[row.line - 1]) << f.name << " draw " << row.drawn;
            EXPECT_EQ(game->form().*f.gift, row.line == last ? 1 : 0) << f.name << " draw " << row.drawn;
            EXPECT_EQ(game->state().scene, 9);
        }
    }
}

TEST_F(FriendVisit, AGiftStaysAndOpensHerCostumesAfterTheReturn)
{
    auto game = startGame();
    for (const FriendCase& f : kFriends) {
        visit(*game, f);
        talk(*game, f, 1);
        talk(*game, f, 1);   // the gift line again: the flag simply stays
        EXPECT_EQ(game->form().*f.gift, 1) << f.name;
        fullForm(game->form()).Command6_Click();
        choose(*game, label::kBack);
    }
    game->state().mood = 50;
    game->state().hvalue = 50;
    game->state().affection = 5;
    game->form().para();
    game->form().Command3_Click();
    const QStringList& offered = game->form().List1.items;
    for (const char* costume : {"巫女", "ファンタジー", "チャイナ服"})
        EXPECT_TRUE(offered.contains(QString::fromUtf8(costume))) << costume;
}

TEST_F(FriendVisit, ABadMoodReplacesEvenTheGiftLineButTheGiftIsGiven)
{
    for (const FriendCase& f : kFriends) {
        struct Row {
            int moodAtTalk;
            bool upset;
        };
        for (const Row row : {Row{12, true}, Row{13, false}}) {
            auto game = startGame();
            visit(*game, f);
            game->state().mood = int16(row.moodAtTalk - 1);   // the talk button adds 1
            talk(*game, f, 1);
            EXPECT_EQ(game->state().linetext, row.upset ? f.badMoodLine : f.lines.back())
                << f.name << " mood " << row.moodAtTalk;
            EXPECT_EQ(game->form().*f.gift, 1) << f.name << " mood " << row.moodAtTalk;
        }
    }
}

TEST_F(FriendVisit, OneFriendAtATimeAndBackHome)
{
    auto game = startGame();
    Form1Full& form = fullForm(game->form());
    visit(*game, kFriends[0]);
    form.Command6_Click();
    EXPECT_EQ(form.List1.items, QStringList{label::kBack.toString()});
    form.Command2_Click();
    EXPECT_EQ(form.List1.items, QStringList{label::kTalkYuzuha.toString()});

    form.Command6_Click();
    choose(*game, label::kBack);
    EXPECT_EQ(game->state().scene, 0);
    EXPECT_EQ(form.yuzuha, 0);
    EXPECT_EQ(form.nanae, 0);
    EXPECT_EQ(game->state().faceno, 20);
    EXPECT_EQ(game->state().linetext, label::kBackLine);
    EXPECT_EQ(game->state().costume, "セーラー服");
    EXPECT_EQ(form.Picture1.loadedFile, "ho001.vzp");
    EXPECT_EQ(qBlue(form.Picture2.image.pixel(150, 400)), 1);   // the home outfit's picture

    // The menus offer both friends again.
    form.Command6_Click();
    EXPECT_TRUE(form.List1.items.contains(label::kVisitYuzuha.toString()));
    EXPECT_TRUE(form.List1.items.contains(label::kVisitNanae.toString()));
}

// A restart, or the memory load, sends a visiting friend home: her talk
// entry goes, and the next visit offers only the friend who came.
TEST_F(FriendVisit, RestartAndMemoryLoadEndTheVisit)
{
    for (const bool byMemoryLoad : {false, true}) {
        SCOPED_TRACE(byMemoryLoad ? "memory load" : "restart");
        auto game = startGame();
        Form1Full& form = fullForm(game->form());
        visit(*game, kFriends[1]);
        if (byMemoryLoad)
            form.Command8_Click();
        else
            form.Command7_Click();
        EXPECT_EQ(form.nanae, 0);
        EXPECT_EQ(form.yuzuha, 0);

        visit(*game, kFriends[0]);
        form.Command2_Click();
        EXPECT_EQ(form.List1.items, QStringList{label::kTalkYuzuha.toString()});
    }
}

TEST(FriendLines, EachFriendHasHerPoolAndEveryLineFitsTheSpeechLabel)
{
    EXPECT_EQ(content::kYuzuhaLines.size(), 11u);
    EXPECT_EQ(content::kNanaeLines.size(), 8u);
    for (const FriendCase& f : kFriends) {
        std::vector<QStringView> all(f.lines.begin(), f.lines.end());
        all.push_back(f.badMoodLine);
        for (QStringView line : all) {
            EXPECT_FALSE(line.isEmpty());
            EXPECT_LT(line.size(), 80) << line.toString().toStdString();   // no smaller than 16 points
            // At most three display lines.
            EXPECT_LE(line.count(QChar(0x3000)), 2) << line.toString().toStdString();
        }
    }
}

}   // namespace
