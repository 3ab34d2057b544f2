// The full edition's menus: the secret talk and the keeping entries, the
// wardrobe's gates, the special and the action menu.

#include "content/action_entries.h"
#include "menus/menu_fixture.h"
#include "support/full_edition.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace mirel;
using test::fullForm;

namespace {

using test::MenuTest;

// Maps wardrobe entry numbers to their labels in the given order, so an expected list can be
// written as numbers such as {2, 4, 5, 8}.
QStringList labels(std::initializer_list<int> entries)
{
    QStringList out;
    for (int e : entries)
        out.append(content::wardrobeLabel(e));
    return out;
}

TEST_F(MenuTest, TalkMenuOffersTheSecretTalk)
{
    // The full edition puts ひみつの話 between ほめる and けんか; the file entry stays first.
    f().Command2_Click();
    EXPECT_EQ(f().List1.items, (QStringList{"【説明】（ファイル）", "日常会話", "ほめる", "ひみつの話", "けんか",
                                            "まじめな話", "アドバイス"}));
}

TEST_F(MenuTest, SystemMenuOffersKeepingTheGame)
{
    // The three keeping entries come before the switches and the pause entry that the platonic
    // edition also offers.
    openSystemMenuWithVoiceOff();
    EXPECT_EQ(f().List1.items, (QStringList{"メモリセーブ", "セーブ", "ロード", "ユーザーセリフＯＮ", "音声ＯＮ",
                                            "演奏ＯＦＦ", "ポーズしただけ"}));
}

TEST_F(MenuTest, FullWardrobeWithNothingEarned)
{
    // With mood, hvalue, affection and level all at zero, only the ungated entries 2, 4, 5 and 8
    // remain. The wardrobe list gets its own background colour.
    s().mood = s().hvalue = s().affection = 0;
    s().level = 0;
    f().Command3_Click();
    EXPECT_EQ(f().List1.items, labels({2, 4, 5, 8}));
    EXPECT_EQ(f().List1.backColor, (Color{244, 151, 214}));
}

TEST_F(MenuTest, FullWardrobeGatesAtTheirThresholds)
{
    // Affection 99 is one below the threshold for entry 34, so the first open lacks it and the
    // second, at 100, has it.
    s().level = 1;
    s().affection = 99;
    s().wardrobesets = 10;
    f().Command3_Click();
    EXPECT_FALSE(f().List1.items.contains(content::wardrobeLabel(34)));   // needs affection 100
    s().affection = 100;
    f().Command3_Click();
    EXPECT_TRUE(f().List1.items.contains(content::wardrobeLabel(34)));
    // With kiseplus2 set and outdoor at 1, entry 25 drops out of the list while entry 26 appears.
    f().kiseplus2 = 1;
    s().outdoor = 1;
    f().Command3_Click();
    EXPECT_FALSE(f().List1.items.contains(content::wardrobeLabel(25)));   // the shrine outfit stays home
    EXPECT_TRUE(f().List1.items.contains(content::wardrobeLabel(26)));
}

TEST_F(MenuTest, SpecialMenu)
{
    // fullForm gives the full edition's form, whose Command6 opens the special menu. Opening it
    // also records wardrobe label 1 as gatecostume.
    fullForm(f()).Command6_Click();
    EXPECT_EQ(s().gatecostume, content::wardrobeLabel(1));
    // At full power a game is one of the special entries (their gates have
    // their own test).
    EXPECT_EQ(f().List1.items, (QStringList{"ゲームで対戦", "ゆずはちゃん【友達】", "ななえちゃん【友達】"}));
    // Scene 7 with mood 60 and affection 1 puts the two 【イベント】 outings first and adds お茶にする ahead
    // of the game.
    s().scene = 7;
    s().mood = 60;
    s().affection = 1;
    fullForm(f()).Command6_Click();
    EXPECT_EQ(f().List1.items, (QStringList{"犬の散歩【イベント】", "お弁当【イベント】", "お茶にする", "ゲームで対戦",
                                            "ゆずはちゃん【友達】", "ななえちゃん【友達】"}));
    // With yuzuha visiting in scene 9, only the way back is left.
    s().scene = 9;
    f().yuzuha = 1;
    fullForm(f()).Command6_Click();
    EXPECT_EQ(f().List1.items, QStringList{"戻る"});   // a visit keeps its menu
}

TEST_F(MenuTest, ActionMenuOffersTheColourVariantThenTheCostumesOwnEntries)
{
    // Below level 1 the list holds only the actionMenu rows for entry 12; from level 1 on, 色違い
    // comes first. Building the expected list from actionMenu makes the test follow the table
    // instead of fixing the rows.
    s().costume = content::wardrobeLabel(12);
    for (const int level : {0, 1, 5}) {
        SCOPED_TRACE(level);
        s().level = static_cast<byte>(level);
        QStringList expected;
        if (level >= 1)
            expected << "色違い";
        for (const content::ActionEntry* row : content::actionMenu(12, level, {}))
            expected << row->label.toString();
        fullForm(f()).Command5_Click();
        EXPECT_EQ(f().List1.items, expected);
        EXPECT_GE(f().List1.items.size(), 2);
    }
}

TEST_F(MenuTest, UnknownAndStaleEntriesRunTheTurnsPara)
{
    // In the full edition an unknown or stale entry runs the turn's para, seen here as mood one
    // above the value read before the choice.
    for (const char* entry : {"どこにもない項目", "【説明】（ファイル）"}) {
        const int mood = chooseStaleTalkEntry(entry);
        EXPECT_EQ(s().mood, mood + 1) << "para ran";
    }
}

}   // namespace
