// The platonic edition's main window at start: its caption, size, colour,
// pinned parameters and the controls it does without, and the values of its
// windows that tests common to both editions check (forms/window_facts.h).

#include "forms/startup_support.h"
#include "forms/window_facts.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>

namespace mirel::test {

// The platonic 50/50 is stage 2.
const WindowFacts kWindowFacts{"タイトル", 2, QSize(265, 545),
                               "Command2 Command3 Command9 List1 File1 Command1 Command7 Command4"};

}   // namespace mirel::test

using namespace mirel;

namespace {

TEST(StartUp, MainWindowOfThePlatonicEdition)
{
    test::GameFixture game;
    game.startAndOpenMain();
    const GameState& s = game.state();
    Form1& f = game.form();
    EXPECT_EQ(f.caption, "るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡミレルっち　プラトニックバージョン");
    EXPECT_EQ(f.clientSize, QSize(611, 586));
    EXPECT_EQ(f.backColor, (Color{255, 128, 0}));
    EXPECT_TRUE(f.backgroundPicture.isEmpty());
    EXPECT_EQ(s.linetext, "ルミナスチャット　ＰＩＫＯＲＡミレルっち　プラトニックバージョン");
    EXPECT_EQ((std::array{s.mood, s.hvalue, s.affection, s.power}), (std::array<int16, 4>{50, 50, 5, 100}));
    // The full edition's own buttons and panel are not in its window.
    for (const char* absent : {"Command5", "Command6", "Command8", "Label2", "Label9", "Line1", "Shape1"})
        EXPECT_EQ(f.control(QString::fromLatin1(absent)), nullptr) << absent;
}

}   // namespace
