// The menus both editions share and the dispatch of a chosen entry; each
// edition's own menus are in test_menus_full.cpp and test_menus_platonic.cpp.

#include "menus/menu_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

using test::MenuTest;

// The entries it offers: test_menus_full.cpp, test_menus_platonic.cpp.
TEST_F(MenuTest, TalkMenuAtStart)
{
    // Mood is read first because opening the talk menu with Command2 raises it by one. Opening
    // also sets menumode 1 and pauses Timer1 while the list is up, and the list's colours are
    // checked as exact RGB triples.
    const int mood = s().mood;
    f().Command2_Click();
    EXPECT_EQ(s().mood, mood + 1);
    EXPECT_EQ(s().menumode, 1);
    EXPECT_FALSE(f().Timer1.enabled());
    EXPECT_EQ(f().List1.backColor, (Color{192, 255, 192}));
    EXPECT_EQ(f().List1.foreColor, (Color{0, 128, 0}));
    // With File1 left untouched, MyPos holds the label 【説明】, the name the file entry is built
    // from.
    EXPECT_EQ(f().MyPos, "【説明】");
}

TEST_F(MenuTest, TalkMenuTakesTheChosenFileName)
{
    // The name has two dots, and MyPos keeps only what comes before the first: "my lines.v2.csv"
    // gives "my lines". The first item then appends （ファイル） to that name.
    f().File1.fileName = "my lines.v2.csv";
    f().Command2_Click();
    EXPECT_EQ(f().MyPos, "my lines");
    EXPECT_EQ(f().List1.items.first(), "my lines（ファイル）");
}

TEST_F(MenuTest, TalkMenuInAFriendSceneWithoutFriendsIsEmpty)
{
    // The leftover item shows that the talk menu empties the list before filling it. In scene 9
    // with neither friend set, nothing is offered, yet mood still rises by one and the timer still
    // stops.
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
    // Each pair is a menu button and the menumode it sets: Command3 (the wardrobe) sets 2 and
    // Command9 (the system menu) sets 99.
    for (auto [click, mode] : {std::pair{&Form1::Command3_Click, 2}, std::pair{&Form1::Command9_Click, 99}}) {
        f().List1.clear();
        f().List1.addItem("old");
        // The list is seeded and Timer1 switched on, so the test can see that a blocked menu
        // leaves both as they were.
        f().Timer1.setEnabled(true);
        s().scene = 9;
        (f().*click)();
        EXPECT_EQ(s().menumode, mode);
        EXPECT_EQ(f().List1.items, QStringList{"old"});
        EXPECT_TRUE(f().Timer1.enabled());
    }
}

// The entries it offers: test_menus_full.cpp, test_menus_platonic.cpp.
TEST_F(MenuTest, SystemMenuOffersTheSwitchesThatChange)
{
    openSystemMenuWithVoiceOff();
    EXPECT_EQ(s().menumode, 99);
}

// --- The dispatch ---

TEST_F(MenuTest, EmptyTextChangesNothing)
{
    // musicloop is set to 1 beforehand, so its reset to 0 shows the empty selection still reaches
    // the dispatch. The list and the paused timer stay as they were.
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
    // Pausing empties the list and restarts Timer1 at 8000 ms. Mood and the line must match the
    // copy taken before the choice.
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
    // The fixture is held by reference so its clock can be checked at the end: coming back takes
    // no time.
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
    // The caption is the line followed by two carriage returns.
    EXPECT_EQ(f().Label1.caption, "戻りました・・・\r\r");
    EXPECT_EQ(g.time.elapsedMs(), 0);
}

// Whether the turn's para ran: test_menus_full.cpp.
TEST_F(MenuTest, UnknownAndStaleEntriesStillReactAndClose)
{
    // One entry no menu holds, and the file entry under 【説明】 after the helper has set MyPos to
    // "other", so the entry no longer matches. Each still shows the preset line, empties the list
    // and restarts Timer1 at 8000 ms.
    for (const char* entry : {"どこにもない項目", "【説明】（ファイル）"}) {
        chooseStaleTalkEntry(entry);
        EXPECT_EQ(s().linetext, "そのまま") << entry;
        EXPECT_EQ(f().Label1.caption, "そのまま\r\r");
        EXPECT_TRUE(f().List1.items.isEmpty());
        EXPECT_EQ(f().Timer1.interval(), 8000);
    }
}

}   // namespace
