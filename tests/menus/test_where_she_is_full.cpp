// What the menus offer by where she is and what she is doing: out of doors
// the place she went to decides, asleep she can only be woken, the nap
// leaves her asleep. And what can be reached at all: every costume, every
// action row.

#include "content/action_entries.h"
#include "content/menu_labels.h"
#include "content/pose_idle_lines.h"
#include "content/special_entries.h"
#include "content/wardrobe_table.h"
#include "menus/menu_fixture.h"
#include "menus/menu_gates.h"
#include "support/full_edition.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace mirel;
using test::fullForm;
using test::MenuTest;

namespace {

class WhereSheIs : public MenuTest {
protected:
    void choose(const QString& entry)
    {
        f().List1.select(entry);
        f().List1_Click();
    }
    // The action menu at stage 2 (the turns' para may have moved it).
    QStringList actionMenu()
    {
        s().level = 2;
        fullForm(f()).Command5_Click();
        return f().List1.items;
    }
    QStringList specialEntries()
    {
        fullForm(f()).Command6_Click();
        QStringList own;
        for (const content::SpecialEntry& e : content::kSpecialEntries)
            if (f().List1.items.contains(e.label.toString()))
                own << e.label.toString();
        return own;
    }
};

// Out of doors she is offered what there is to do where she went, in the
// clothes she wears now: at the fireworks the sailor uniform has nothing of
// its own; on the way from school the winter uniform has its own stop.
TEST_F(WhereSheIs, OutingsFollowThePlaceNotTheClothes)
{
    s().level = 2;
    s().power = 100;
    s().costume = content::wardrobeLabel(1);
    choose("花火を見に行く");
    ASSERT_EQ(s().outdoor, 1);
    EXPECT_EQ(actionMenu(), (QStringList{"花火を見る", "おうちに帰る"}));
    EXPECT_FALSE(specialEntries().contains("夏祭りの約束")) << "no promise of a festival at the fireworks";

    choose(content::wardrobeLabel(2));
    EXPECT_EQ(actionMenu(), QStringList{"おうちに帰る"});
    choose("おうちに帰る");
    EXPECT_EQ(s().outdoor, 0);

    choose("学校へ行く");
    choose(content::wardrobeLabel(4));
    EXPECT_EQ(actionMenu(), (QStringList{"寄り道する", "おうちに帰る"}));
    choose("寄り道する");
    EXPECT_EQ(f().Picture1.loadedFile, content::actionRow(4, u"寄り道する")->picture.toString());
}

TEST_F(WhereSheIs, OutOfDoorsTheWardrobeHasNothingToSleepIn)
{
    s().level = 2;
    s().affection = 20;
    for (const int outdoor : {0, 1}) {
        s().outdoor = static_cast<byte>(outdoor);
        const QList<int> entries = wardrobeMenuEntries(s(), 0, 0, QDateTime());
        EXPECT_EQ(entries.contains(24), outdoor == 0) << outdoor;
        EXPECT_EQ(entries.contains(37), outdoor == 0) << outdoor;
    }
}

// Asleep, the action menu only wakes her (and she says so); the special
// menu offers nothing of its own, whatever its gates.
TEST_F(WhereSheIs, AsleepSheIsOnlyWoken)
{
    s().costume = content::wardrobeLabel(8);
    choose("ひなたぼっこ");
    ASSERT_EQ(s().scene, 8);
    s().level = 3;
    s().affection = 10;
    s().power = 20;
    s().hiddenparam = 1;
    EXPECT_EQ(specialEntries(), QStringList{});
    EXPECT_EQ(actionMenu(), QStringList{"ふだんのポーズ"});

    choose("ふだんのポーズ");
    EXPECT_EQ(s().linetext, content::kWakeUp.line);
    EXPECT_EQ(s().faceno, content::kWakeUp.face);
    EXPECT_EQ(s().scene, 0);
    EXPECT_EQ(f().Picture1.loadedFile, "ho022.vzp");
    EXPECT_GT(actionMenu().size(), 1);
}

// The nap time: she falls asleep where she can (her own asleep pose, else
// sitting), eyes shut; left alone she mumbles in her sleep, and the action
// menu only wakes her.
TEST_F(WhereSheIs, NapTimeLeavesHerAsleep)
{
    const struct {
        int costume;
        const char16_t* pose;   // the row whose picture she naps on
    } cases[] = {{8, u"ひなたぼっこ"}, {2, u"すわる"}, {30, u"ひと休み"}, {12, u"すわる"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costume);
        s().costume = content::wardrobeLabel(c.costume);
        s().scene = 0;
        s().power = 20;
        EXPECT_TRUE(specialEntries().contains("お昼寝タイム"));
        choose("お昼寝タイム");
        EXPECT_EQ(s().scene, 8);
        EXPECT_EQ(s().faceno, 20);
        EXPECT_EQ(f().Picture1.loadedFile, content::actionRow(c.costume, c.pose)->picture.toString());

        const QString said = s().linetext;
        for (int step = 0; step < 40 && s().linetext == said; ++step)
            game.time.advance(500);
        EXPECT_EQ(s().linetext, content::kPoseIdleLines.back().say.line);
        EXPECT_EQ(s().scene, 8);
        EXPECT_EQ(s().faceno, 20);
        EXPECT_EQ(actionMenu(), QStringList{"ふだんのポーズ"}) << "no colour, no photo while she sleeps";
    }
    s().scene = 0;
    s().outdoor = 1;
    EXPECT_FALSE(specialEntries().contains("お昼寝タイム"));
}

// Asleep, the idle rules still run in their order, but none of their
// waking clips is heard: whatever her mood and the draw, the voice device
// is never started, and her sleeping line is what stays.
TEST_F(WhereSheIs, AsleepNoWakingClipIsHeard)
{
    for (const int mood : {20, 50, 80}) {
        SCOPED_TRACE(mood);
        s().costume = content::wardrobeLabel(8);
        s().scene = 0;
        choose("ひなたぼっこ");
        ASSERT_EQ(s().scene, 8);
        game.device("Form1.MMControl2").takeLog();
        for (int reactions = 0; reactions < 8; ++reactions) {
            s().mood = static_cast<int16>(mood);
            s().linetext = "まだ";
            for (int step = 0; step < 60 && s().linetext == "まだ"; ++step)
                game.time.advance(500);
            EXPECT_EQ(s().linetext, content::kPoseIdleLines.back().say.line);
        }
        EXPECT_FALSE(game.device("Form1.MMControl2").takeLog().contains("play"));
        EXPECT_EQ(s().scene, 8);
    }
}

// Nobody dresses her asleep: the wardrobe button wakes her first, back in
// her own picture, and she says so; then the wardrobe dresses her as ever.
TEST_F(WhereSheIs, TheWardrobeWakesHerFirst)
{
    s().costume = content::wardrobeLabel(8);
    s().power = 20;
    choose("お昼寝タイム");
    ASSERT_EQ(s().scene, 8);

    f().Command3_Click();
    EXPECT_EQ(s().scene, content::wardrobeEntry(8).scene);
    EXPECT_EQ(f().Picture1.loadedFile, QString::fromLatin1(content::wardrobeEntry(8).picture));
    EXPECT_EQ(s().linetext, content::kWokenToDress.line);
    EXPECT_EQ(s().faceno, content::kWokenToDress.face);

    choose(content::wardrobeLabel(1));
    EXPECT_EQ(s().costume, content::wardrobeLabel(1));
    EXPECT_EQ(s().scene, content::wardrobeEntry(1).scene);

    // Awake, the button only opens the wardrobe.
    s().linetext = "そのまま";
    f().Command3_Click();
    EXPECT_EQ(s().linetext, "そのまま");
}

// The stars and the night breeze are offered in the evening and at night
// only, by the program's clock.
TEST_F(WhereSheIs, NightRowsWaitForTheEvening)
{
    const struct {
        QTime time;
        bool evening;
    } cases[] = {{QTime(10, 0), false}, {QTime(17, 59), false}, {QTime(18, 0), true},
                 {QTime(23, 30), true}, {QTime(4, 59), true},   {QTime(5, 0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        game.time.setNow(QDateTime(QDate(2026, 7, 1), c.time));
        s().scene = 0;
        s().outdoor = 0;
        s().level = 3;
        s().power = 50;
        s().costume = content::wardrobeLabel(content::Costume::Dress);
        EXPECT_EQ(specialEntries().contains("星を見る"), c.evening);
        s().level = 3;
        fullForm(f()).Command5_Click();
        EXPECT_EQ(f().List1.items.contains("夜風にあたる"), c.evening);
        EXPECT_TRUE(f().List1.items.contains("ひと休み"));
    }
}

// A talk that says she is home again (`outdoor` 0) brings her picture home
// from the outing too.
TEST_F(WhereSheIs, ATalkThatBringsHerHomeBringsHerPictureHome)
{
    s().level = 4;
    s().power = 100;
    s().costume = content::wardrobeLabel(1);
    choose("花火を見に行く");
    ASSERT_EQ(s().outdoor, 1);
    choose(content::wardrobeLabel(2));   // at ease in another costume, still out
    ASSERT_EQ(s().outdoor, 1);
    s().level = 4;
    f().Command2_Click();
    ASSERT_TRUE(f().List1.items.contains(content::label::kLove.toString()));
    choose(content::label::kLove.toString());
    EXPECT_EQ(s().outdoor, 0);
    const content::ActionEntry& home = *content::actionRow(2, content::kGoHomeLabel);
    EXPECT_EQ(f().Picture1.loadedFile, content::actionPicture(home, 2));
    EXPECT_EQ(s().scene, content::actionScene(home, 2));
}

// --- what can be reached at all ---------------------------------------------------

// Every costume opens in some state of the wardrobe's gates.
TEST(Reach, EveryCostumeIsOfferedInSomeState)
{
    QSet<int> offered;
    GameState s;
    for (int level : {0, 1, 2, 3, 4, 5})
        for (int high : {0, 1})
            for (int outdoor : {0, 1})
                for (int gifts = 0; gifts < 4; ++gifts) {
                    s.level = static_cast<byte>(level);
                    s.mood = s.hvalue = s.affection = static_cast<int16>(high * 100);
                    s.wardrobesets = static_cast<byte>(high * 10);
                    s.outdoor = static_cast<byte>(outdoor);
                    const auto kiseplus = static_cast<byte>(gifts & 1), kiseplus2 = static_cast<byte>(gifts >> 1);
                    for (int entry : wardrobeMenuEntries(s, kiseplus, kiseplus2, QDateTime()))
                        offered.insert(entry);
                }
    for (int entry = 1; entry <= content::kCostumeCount; ++entry)
        EXPECT_TRUE(offered.contains(entry)) << "entry " << entry;
}

// Every action row is offered in some state: a stage, at home or out of
// doors at one of the places, awake or asleep.
TEST(Reach, EveryActionRowIsOfferedInSomeState)
{
    QList<QStringView> places{QStringView()};
    for (const content::ActionEntry& e : content::kActionEntries)
        if (e.outdoor == 1)
            places << e.label;
    for (const content::ActionEntry& row : content::kActionEntries) {
        bool offered = false;
        for (int costume = 1; costume <= content::kCostumeCount && !offered; ++costume)
            for (int level = 0; level <= 5 && !offered; ++level)
                for (int outdoor : {0, 1})
                    for (int scene : {0, 8})
                        for (QStringView place : places) {
                            const auto menu = content::actionMenu(costume, level, {outdoor, scene, place});
                            offered = offered || std::find(menu.begin(), menu.end(), &row) != menu.end();
                        }
        EXPECT_TRUE(offered) << row.label.toString().toStdString();
    }
}

TEST(Reach, TheActionTableHasNoProblems) { EXPECT_EQ(content::actionTableProblems(), QStringList{}); }

}   // namespace
