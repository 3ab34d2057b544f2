// The special menu's own entries: when each is offered, what each does
// (the special times' own codes), and the present she hinted at when praised.

#include "behaviour/behaviour_support.h"
#include "content/sound_tables.h"
#include "content/special_entries.h"
#include "menus/menu_fixture.h"
#include "support/full_edition.h"
#include "support/scenario_run.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace mirel;
using test::fullForm;
using test::MenuTest;

namespace {

// Opens the special menu and returns only those of its items that are special entries, ordered as
// in kSpecialEntries. Friends, outings and the way back drop out of the comparison.
QStringList offered(Form1& f)
{
    QStringList own;
    fullForm(f).Command6_Click();
    for (const content::SpecialEntry& e : content::kSpecialEntries)
        if (f.List1.items.contains(e.label.toString()))
            own << e.label.toString();
    return own;
}

TEST_F(MenuTest, SpecialEntriesAreOfferedExactlyWhileTheirGatesHold)
{
    struct Case {
        const char* name;
        int level, affection, power, outdoor, costume, hiddenparam;
        QStringList expected;
    };
    // Traced through the rows: power 100 offers the game, and 30 trades it for お茶にする and お昼寝タイム.
    // Level 1 adds homework; level 3 at power 50 adds the song and the stars. Out of doors only
    // those two remain, and power 19 falls back to tea and nap even at level 3. Wardrobe entry 1
    // adds 夏祭りの約束, and hiddenparam 1 adds the present.
    const Case cases[] = {
        {"fresh start", 0, 0, 100, 0, 2, 0, {"ゲームで対戦"}},
        {"tired", 0, 1, 30, 0, 2, 0, {"お茶にする", "お昼寝タイム"}},
        {"stage 1 with power 30", 1, 1, 30, 0, 2, 0, {"いっしょに宿題", "お茶にする", "お昼寝タイム"}},
        {"stage 3", 3, 1, 50, 0, 2, 0, {"いっしょに宿題", "お茶にする", "ゲームで対戦", "歌を聞かせて", "星を見る"}},
        {"out of doors", 3, 1, 50, 1, 2, 0, {"歌を聞かせて", "星を見る"}},
        {"power 19", 3, 1, 19, 0, 2, 0, {"お茶にする", "お昼寝タイム"}},
        {"in the yukata", 0, 0, 100, 0, 1, 0, {"ゲームで対戦", "夏祭りの約束"}},
        {"a present", 0, 0, 100, 0, 2, 1, {"ゲームで対戦", "プレゼントを開ける"}},
    };
    // The clock is set once before the loop, so every case is judged at 20:00.
    game.time.setNow(QDateTime(QDate(2026, 7, 1), QTime(20, 0)));   // an evening: the stars are out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s().level = static_cast<byte>(c.level);
        s().affection = static_cast<int16>(c.affection);
        s().power = static_cast<int16>(c.power);
        s().outdoor = static_cast<byte>(c.outdoor);
        s().costume = content::wardrobeLabel(c.costume);
        s().hiddenparam = static_cast<int16>(c.hiddenparam);
        EXPECT_EQ(offered(f()), c.expected);
    }
}

TEST_F(MenuTest, TheFirstGroupComesBeforeTheWayBackFromAVisitAndTheSecondAfter)
{
    // With no friend flag set, tea (power 30, affection 1) comes before 戻る and the nap is missing.
    // So tea is in the first group and the nap in the second, which a visit leaves out.
    s().scene = 9;   // a visit whose friend has left
    s().power = 30;
    s().affection = 1;
    fullForm(f()).Command6_Click();
    EXPECT_EQ(f().List1.items, (QStringList{"お茶にする", "戻る"}));
    // Back home with hiddenparam 1, the second group follows the first and holds the nap and the
    // present, ahead of the friends.
    s().scene = 0;
    s().hiddenparam = 1;
    fullForm(f()).Command6_Click();
    EXPECT_EQ(f().List1.items, (QStringList{"お茶にする", "お昼寝タイム", "プレゼントを開ける", "ゆずはちゃん【友達】",
                                            "ななえちゃん【友達】"}));
}

// Every entry: one of its lines with its face and clip, its changes before
// the turn's para, and the present clears `hiddenparam`.
TEST_F(MenuTest, EachSpecialEntryRunsItsOwnCode)
{
    // Every entry starts from the same parameters, so its own change can be checked against
    // afterPara. hiddenparam 1 shows whether the entry clears it.
    for (const content::SpecialEntry& e : content::kSpecialEntries) {
        SCOPED_TRACE(e.label.toString().toStdString());
        s().mood = 50;
        s().hvalue = 30;
        s().affection = 10;
        s().power = 50;
        s().hiddenparam = 1;
        const test::Params before = test::paramsOf(s());
        // The time is taken before the click because afterPara needs the moment the turn ran.
        // Draining the voice device's log leaves only this entry's clips to read afterwards.
        const QDateTime now = game.time.now();
        game.device("Form1.MMControl2").takeLog();

        f().List1.select(e.label.toString());
        f().List1_Click();

        // An entry can have several lines. The one shown is found by matching linetext, and its
        // face and clip must belong to that same line; if two lines share a text, the later index
        // wins.
        int said = -1;
        for (int i = 0; i < e.sayCount(); ++i)
            if (s().linetext == e.says[i].line)
                said = i;
        ASSERT_NE(said, -1) << s().linetext.toStdString();
        EXPECT_EQ(s().faceno, e.says[said].face);
        // value(0) gives the first clip played, or an empty string when none was played.
        EXPECT_EQ(test::clipsPlayed(game.device("Form1.MMControl2").takeLog()).value(0),
                  content::voiceFile(e.says[said].voice, true));
        // The expected parameters are the starting ones plus the entry's own change, passed
        // through afterPara as the turn's para applies them at now.
        EXPECT_EQ(test::paramsOf(s()),
                  test::afterPara(s(),
                                  {before.mood + e.change.mood, before.hvalue + e.change.hvalue,
                                   before.affection + e.change.affection, before.power + e.change.power},
                                  now));
        EXPECT_EQ(s().hiddenparam, e.code == content::kPresentCode ? 0 : 1);
        EXPECT_TRUE(f().List1.items.isEmpty());
    }
}

// What they do together she does as herself: a special entry chosen while
// she is in a pose brings her own picture back, in the colour she wears.
TEST_F(MenuTest, ASpecialEntryLeavesThePoseForHerOwnPicture)
{
    struct Case {
        const char* costume;
        const char* pose;
        int poseScene;
        const char* own;
        int ownScene;
    };
    const Case cases[] = {
        {"カーディガン", "ho02280.vzp", 8, "ho022.vzp", 0},
        {"ワンピース", "ho00641.vzp", 4, "ho00601.vzp", 7},   // the dress in its other colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costume);
        s().costume = QString::fromUtf8(c.costume);
        // The pose picture and its scene put her in the pose the entry must leave. Affection and
        // outdoor are reset so each case starts alike.
        f().Picture1.loadPicture(QString::fromLatin1(c.pose));
        s().scene = static_cast<int16>(c.poseScene);
        s().affection = 10;
        s().outdoor = 0;

        f().List1.select(QStringLiteral("お茶にする"));
        f().List1_Click();

        // The picture she returns to depends on the costume: the cardigan goes back to ho022.vzp
        // in scene 0, the dress to ho00601.vzp in scene 7.
        EXPECT_EQ(f().Picture1.loadedFile, QString::fromLatin1(c.own));
        EXPECT_EQ(s().scene, c.ownScene);
    }
}

// Praise that pleases her promises a present; the special menu holds it
// until it is opened, and the memory keeps the promise.
TEST(Present, FromPraiseToTheOpenedPresentThroughTheDriver)
{
    // A clock time at which praising gives the present; if it is invalid, none was found and the
    // script could not reach the present.
    const QDateTime praised = test::whenDrawGives(6, 5, QTime(10, 0));
    ASSERT_TRUE(praised.isValid());
    // Sets the clock, starts, clicks Form3, praises from the talk menu and takes the first dump.
    QString script = QStringLiteral("clock %1\nstart\nclick Form3\nclick Command2\nchoose ほめる\ndump\n")
                         .arg(praised.toString(Qt::ISODate));
    // Saves to memory, then dumps the special menu, the opened present and the reopened menu.
    // After Command8 it dumps the menu once more.
    script += "click Command9\nchoose メモリセーブ\nclick Command6\ndump\nchoose プレゼントを開ける\ndump\n"
              "click Command6\ndump\nclick Command8\nclick Command6\ndump\n";
    const test::ScriptRun run = test::runScript(script);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    // The script holds five dump commands; any other count means the run stopped early and the
    // indexes below would not line up.
    ASSERT_EQ(run.dumps.size(), 5);
    EXPECT_EQ(run.dumps[0]["state"]["linetext"].toString(),
              "ありがとうっ！　お礼にプレゼントがあるよ。　スペシャルメニューを見てね");
    EXPECT_EQ(run.dumps[0]["state"]["hiddenparam"].toInt(), 1);
    EXPECT_TRUE(run.dumps[1]["controls"]["List1"]["items"].toArray().contains(QStringLiteral("プレゼントを開ける")));
    EXPECT_EQ(run.dumps[2]["state"]["hiddenparam"].toInt(), 0);
    // Opening the present brings a line mentioning クッキー and drops hiddenparam to 0, so the next
    // menu no longer offers it.
    EXPECT_TRUE(run.dumps[2]["state"]["linetext"].toString().contains(QStringLiteral("クッキー")));
    EXPECT_FALSE(run.dumps[3]["controls"]["List1"]["items"].toArray().contains(QStringLiteral("プレゼントを開ける")));
    EXPECT_TRUE(run.dumps[4]["controls"]["List1"]["items"].toArray().contains(QStringLiteral("プレゼントを開ける")))
        << "the memory kept the promise";
}

}   // namespace
