#include "content/wardrobe_lookup.h"
#include "forms/form1.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

#include "menus/menu_gates.h"

namespace {

QStringList labels(std::initializer_list<int> entries)
{
    QStringList out;
    for (int e : entries)
        out.append(content::wardrobeLabel(e));
    return out;
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { game.startAndOpenMain(); }
    Form1& f() { return game.form(); }
    GameState& s() { return game.state(); }
    test::GameFixture game;
};

TEST_F(MenuTest, TalkMenuAtStart)
{
    const int mood = s().mood;
    f().Command2_Click();
    EXPECT_EQ(s().mood, mood + 1);
    EXPECT_EQ(s().menumode, 1);
    EXPECT_FALSE(f().Timer1.enabled());
    EXPECT_EQ(f().List1.backColor, (Color{192, 255, 192}));
    EXPECT_EQ(f().List1.foreColor, (Color{0, 128, 0}));
    QStringList expected{"【説明】（ファイル）", "日常会話", "ほめる"};
    if constexpr (kFullEdition)
        expected << "ひみつの話";
    expected << "けんか" << "まじめな話" << "アドバイス";
    EXPECT_EQ(f().List1.items, expected);
    EXPECT_EQ(f().MyPos, "【説明】");
}

TEST_F(MenuTest, TalkMenuTakesTheChosenFileName)
{
    f().File1.fileName = "my lines.v2.csv";
    f().Command2_Click();
    EXPECT_EQ(f().MyPos, "my lines");
    EXPECT_EQ(f().List1.items.first(), "my lines（ファイル）");
}

TEST_F(MenuTest, TalkMenuInAFriendSceneWithoutFriendsIsEmpty)
{
    f().List1.addItem("old");
    s().scene = 9;
    const int mood = s().mood;
    f().Command2_Click();
    EXPECT_TRUE(f().List1.items.isEmpty());
    EXPECT_EQ(s().menumode, 1);
    EXPECT_FALSE(f().Timer1.enabled());
    EXPECT_EQ(s().mood, mood + 1);
}

TEST_F(MenuTest, BlockedMenusInAFriendSceneChangeOnlyTheMode)
{
    for (auto [click, mode] : {std::pair{&Form1::Command3_Click, 2}, std::pair{&Form1::Command9_Click, 99}}) {
        f().List1.clear();
        f().List1.addItem("old");
        f().Timer1.setEnabled(true);
        s().scene = 9;
        (f().*click)();
        EXPECT_EQ(s().menumode, mode);
        EXPECT_EQ(f().List1.items, QStringList{"old"});
        EXPECT_TRUE(f().Timer1.enabled());
    }
}

TEST_F(MenuTest, FullWardrobeWithNothingEarned)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP();
    s().mood = s().hvalue = s().affection = 0;
    s().level = 0;
    f().Command3_Click();
    EXPECT_EQ(f().List1.items, labels({2, 4, 5, 8}));
    EXPECT_EQ(f().List1.backColor, (Color{244, 151, 214}));
}

TEST_F(MenuTest, FullWardrobeGatesAtTheirThresholds)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP();
    s().level = 1;
    s().affection = 99;
    s().wardrobesets = 10;
    f().Command3_Click();
    EXPECT_FALSE(f().List1.items.contains(content::wardrobeLabel(34)));   // needs affection 100
    s().affection = 100;
    f().Command3_Click();
    EXPECT_TRUE(f().List1.items.contains(content::wardrobeLabel(34)));
    f().kiseplus2 = 1;
    s().outdoor = 1;
    f().Command3_Click();
    EXPECT_FALSE(f().List1.items.contains(content::wardrobeLabel(25)));   // the shrine outfit stays home
    EXPECT_TRUE(f().List1.items.contains(content::wardrobeLabel(26)));
}

struct DateRow {
    const char* when;
    std::vector<int> entries;
};

TEST(PlatonicWardrobe, FollowsTheCalendarAndTheClock)
{
    const DateRow rows[] = {
        // A Sunday, the 9th of February, 09:30.
        {"2025-02-09T09:30:00", {2, 8, 28, 25, 23, 4}},
        // The 16th offers the robot costume, the 15th does not (Wednesday / Tuesday in July, 16:00).
        {"2025-07-16T16:00:00", {2, 16, 19, 34, 30, 7, 31, 13}},
        {"2025-07-15T16:00:00", {2, 16, 19, 26, 7, 31, 13}},
        // Late night on a Saturday in December: the home outfits and pyjamas.
        {"2025-12-06T23:00:00", {2, 3, 24, 34, 17, 27, 33, 32, 4}},
    };
    for (const DateRow& row : rows) {
        const QList<int> got = platonicWardrobeEntries(QDateTime::fromString(row.when, Qt::ISODate));
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), row.entries) << row.when;
    }
}

TEST_F(MenuTest, SystemMenuOffersTheSwitchesThatChange)
{
    s().voiceoff = 1;
    s().slowlines = 2;   // neither entry of a switch that holds 2
    f().Command9_Click();
    QStringList expected;
    if constexpr (kFullEdition)
        expected << "メモリセーブ" << "セーブ" << "ロード";
    expected << "ユーザーセリフＯＮ" << "音声ＯＮ" << "演奏ＯＦＦ" << "ポーズしただけ";
    EXPECT_EQ(f().List1.items, expected);
    EXPECT_EQ(s().menumode, 99);
}

#if MIREL_FULL_EDITION
TEST_F(MenuTest, SpecialMenu)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP();
    f().Command6_Click();
    EXPECT_EQ(s().gatecostume, content::wardrobeLabel(1));
    EXPECT_EQ(f().List1.items, (QStringList{"ゆずはちゃん【友達】", "ななえちゃん【友達】"}));
    s().scene = 7;
    s().mood = 60;
    s().affection = 1;
    f().Command6_Click();
    EXPECT_EQ(f().List1.items,
              (QStringList{"犬の散歩【イベント】", "お弁当【イベント】", "ゆずはちゃん【友達】", "ななえちゃん【友達】"}));
    s().scene = 9;
    f().yuzuha = 1;
    f().Command6_Click();
    EXPECT_EQ(f().List1.items, QStringList{"戻る"});
}

TEST_F(MenuTest, ActionMenuOffersTheColourVariant)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP();
    s().costume = content::wardrobeLabel(12);
    s().level = 1;
    f().Command5_Click();
    EXPECT_EQ(f().List1.items, QStringList{"色違い"});
    s().level = 0;
    f().Command5_Click();
    EXPECT_TRUE(f().List1.items.isEmpty());
}

#endif

// --- The dispatch ---

TEST_F(MenuTest, EmptyTextChangesNothing)
{
    f().Command2_Click();
    const QStringList items = f().List1.items;
    s().musicloop = 1;
    f().List1.select("");
    f().List1_Click();
    EXPECT_EQ(s().musicloop, 0);
    EXPECT_EQ(f().List1.items, items);
    EXPECT_FALSE(f().Timer1.enabled());
}

TEST_F(MenuTest, JustPausingClosesWithoutAReaction)
{
    f().Command9_Click();
    const GameState before = s();
    f().List1.select("ポーズしただけ");
    f().List1_Click();
    EXPECT_TRUE(f().List1.items.isEmpty());
    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_EQ(f().Timer1.interval(), 8000);
    EXPECT_EQ(s().mood, before.mood);
    EXPECT_EQ(s().linetext, before.linetext);
}

TEST_F(MenuTest, BackBringsHerHome)
{
    test::GameFixture& g = game;
    s().scene = 9;
    s().costume.clear();
    f().nanae = 1;
    f().yuzuha = 1;
    f().List1.select("戻る");
    f().List1_Click();
    EXPECT_EQ(s().scene, 0);
    EXPECT_EQ(s().costume, "セーラー服");
    EXPECT_EQ(f().nanae, 0);
    EXPECT_EQ(f().yuzuha, 0);
    EXPECT_EQ(s().linetext, "戻りました・・・");
    EXPECT_EQ(s().faceno, 20);
    EXPECT_EQ(f().Label1.caption, "戻りました・・・\r\r");
    EXPECT_EQ(g.time.elapsedMs(), 0);
}

TEST_F(MenuTest, UnknownAndStaleEntriesStillReactAndClose)
{
    for (const char* entry : {"どこにもない項目", "【説明】（ファイル）"}) {
        f().Command2_Click();
        f().MyPos = "other";   // the menu was built with the old name
        const int mood = s().mood;
        s().linetext = "そのまま";
        f().List1.select(QString::fromUtf8(entry));
        f().List1_Click();
        EXPECT_EQ(s().linetext, "そのまま") << entry;
        EXPECT_EQ(f().Label1.caption, "そのまま\r\r");
        if constexpr (kFullEdition) {
            EXPECT_EQ(s().mood, mood + 1) << "para ran";
        }
        EXPECT_TRUE(f().List1.items.isEmpty());
        EXPECT_EQ(f().Timer1.interval(), 8000);
    }
}

} // namespace
