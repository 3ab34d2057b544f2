// The full edition's main window at start and after a restart: its
// caption, size, panel and start values, and the values of its windows that
// tests common to both editions check (forms/window_facts.h).

#include "forms/startup_support.h"
#include "forms/window_facts.h"
#include "support/full_edition.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace mirel::test {

const WindowFacts kWindowFacts{"オープニング", 0, QSize(265, 553),
                               "Command2 Command3 Command5 Command6 List1 Command9 File1 Command1 Command7 Command4"};

}   // namespace mirel::test

using namespace mirel;

namespace {

TEST(StartUp, MainWindowOfTheFullEdition)
{
    test::GameFixture game;
    game.startAndOpenMain();
    const GameState& s = game.state();
    Form1Full& f = test::fullForm(game.form());
    EXPECT_EQ(f.caption, "るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡ　ミレルっち");
    EXPECT_EQ(f.clientSize, QSize(765, 586));
    EXPECT_EQ(s.linetext, "ルミナスチャット　ＰＩＫＯＲＡ　ミレルっち");
    EXPECT_EQ(f.Label1.caption, "ルミナスチャット　\rＰＩＫＯＲＡ　\rミレルっち");
    EXPECT_EQ((QStringList{f.Label2.caption, f.Label4.caption, f.Label5.caption, f.Label6.caption}),
              (QStringList{"21", "0", "0", "100"}));
    EXPECT_EQ((std::array{f.Line1.x2, f.Line2.x2, f.Line3.x2, f.Line4.x2}), (std::array{471, 440, 440, 590}));
    EXPECT_TRUE(f.hasControl(f.Command5));
    EXPECT_FALSE(f.Command8.visible);
}

TEST(StartUp, RunsInAnEmptyDirectoryWithItsPanel)
{
    QTemporaryDir dir;
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    EXPECT_EQ(test::fullForm(game.form()).Label2.caption, "21");
}

TEST(Restart, ResetsTheParameters)
{
    test::GameFixture game;
    test::restartAfterAGame(game);
    const GameState& s = game.state();
    EXPECT_EQ((std::array{s.mood, s.hvalue, s.affection, s.power}), (std::array<int16, 4>{21, 0, 0, 100}));
}

}   // namespace
