// Start-up, restart and exit in both editions; each edition's own main
// window is in test_startup_full.cpp and test_startup_platonic.cpp.

#include "content/system_texts.h"
#include "forms/startup_support.h"
#include "forms/window_facts.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Each takeLog read starts where the last one ended: the second read of Form3's log holds only the
// close. The first read shows the sequencer being set up, then Open, stop and play of bgm100.mid.
TEST(StartUp, OpeningWindowPlaysItsMusicOnceAndAClickOpensTheMainWindow)
{
    test::GameFixture game;
    game.program().start();
    Form3& opening = game.program().form3();
    EXPECT_TRUE(opening.visible);
    EXPECT_EQ(opening.caption, test::kWindowFacts.openingCaption);
    EXPECT_EQ(opening.clientSize, QSize(640, 476));
    EXPECT_FALSE(game.form().visible);
    EXPECT_EQ(game.device("Form3.MMControl1").takeLog(),
              QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=sequencer",
                           "FileName=bgm100.mid", "Open", "stop", "play"}));

    // The click swaps the windows. The opening closes its sequencer, and the main window opens two
    // devices set up the same way: a sequencer for bgm152.mid and a waveaudio device for
    // mirel00.wav.
    opening.formClick();
    EXPECT_FALSE(opening.visible);
    EXPECT_TRUE(game.form().visible);
    EXPECT_EQ(game.device("Form3.MMControl1").takeLog(), QStringList({"close"}));
    EXPECT_EQ(game.device("Form1.MMControl1").takeLog(),
              QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=sequencer",
                           "FileName=bgm152.mid", "Open", "stop", "play"}));
    EXPECT_EQ(game.device("Form1.MMControl2").takeLog(),
              QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=waveaudio",
                           "FileName=mirel00.wav", "Open", "stop", "play"}));
}

// Each edition's caption, size, panel and start values: test_startup_full.cpp,
// test_startup_platonic.cpp.
TEST(StartUp, MainWindowStateAndLabels)
{
    test::GameFixture game;
    game.startAndOpenMain();
    const GameState& s = game.state();
    Form1& f = game.form();
    // These start values are common to both editions; only the stage comes from kWindowFacts,
    // which is 0 in the full edition's file and 2 in the platonic one's.
    EXPECT_EQ(s.shotmode, 1);
    EXPECT_EQ(s.faceno, 1);
    EXPECT_EQ(s.costume, "セーラー服");
    EXPECT_EQ(s.level, test::kWindowFacts.startStage);
    EXPECT_EQ(s.userlineorder, 1);
    EXPECT_EQ(s.voiceno, 0);
    EXPECT_EQ(f.Timer1.interval(), 10000);
    EXPECT_EQ(f.VScroll1.min, 0);
    EXPECT_EQ(f.VScroll1.max, 270);
    // The horizontal scroll is centred on zero, from -50 to 50, while the vertical one runs from 0
    // to 270.
    EXPECT_EQ(f.HScroll1.min, -50);
    EXPECT_EQ(f.HScroll1.max, 50);
    EXPECT_EQ(f.Label1.fontSize, 18);
    EXPECT_EQ(f.Label1.foreColor, (Color{128, 0, 0}));
}

TEST(StartUp, ReadsTheDefaultConversationFile)
{
    QTemporaryDir dir;
    QFile csv(dir.filePath("【説明】.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // Two CRLF-ended records of a quoted text and a code. The first text must be converted from
    // CP932 on reading, and the second code must come back as the number 91, not as text.
    csv.write("\"\x82\xa0\",5\r\n\"two\",91\r\n");   // "あ" in CP932
    csv.close();
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    EXPECT_EQ(game.state().userlinecount, 2);
    EXPECT_EQ(game.form().linetexts[0].toText(), "あ");
    EXPECT_EQ(game.form().linecodes[1], Variant::ofNumber(91));
    // The file list keeps the name exactly as written, brackets included.
    EXPECT_EQ(game.form().File1.files, QStringList{"【説明】.csv"});
}

// The full edition's panel: test_startup_full.cpp.
TEST(StartUp, RunsInAnEmptyDirectory)
{
    // With no files, there are no lines and no picture is loaded, yet the main window still shows.
    QTemporaryDir dir;
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    EXPECT_EQ(game.state().userlinecount, 0);
    EXPECT_TRUE(game.form().Picture1.loadedFile.isEmpty());
    EXPECT_TRUE(game.form().visible);
}

// The full edition's parameters: test_startup_full.cpp.
TEST(Restart, ResetsTheGameButKeepsViewSwitchesAndFlags)
{
    test::GameFixture game;
    test::restartAfterAGame(game);
    GameState& s = game.state();
    Form1& f = game.form();

    EXPECT_EQ(s.musicloop, 1);
    // The music is rewound rather than reopened: only prev and play reach the sequencer.
    EXPECT_EQ(game.device("Form1.MMControl1").takeLog(), QStringList({"prev", "play"}));
    EXPECT_EQ(s.scene, 0);
    EXPECT_EQ(s.costume, "セーラー服");
    EXPECT_EQ(s.shotmode, 1);
    EXPECT_EQ(s.faceno, 1);
    EXPECT_EQ(s.outdoor, 0);
    EXPECT_EQ(s.wardrobesets, 0);
    EXPECT_EQ(s.linetext, "はじめからプレイしなおします！");
    EXPECT_EQ(f.Timer1.interval(), 10000);
    // Kept across the restart.
    EXPECT_EQ(s.viewx, 12);
    EXPECT_EQ(s.viewy, 30);
    EXPECT_EQ(s.voiceoff, 1);
    EXPECT_EQ(s.menumode, 2);
    EXPECT_EQ(s.voiceno, 33);
    EXPECT_EQ(f.nanae, 0) << "a visiting friend goes home with the old game";
    EXPECT_EQ(f.kiseplus, 1);
    EXPECT_EQ(f.kiseplus2, 1);
    EXPECT_EQ(f.List1.items, QStringList{"entry"});
}

TEST(Exit, AsksAndEndsOnlyOnYes)
{
    // Each answer gets a fresh fixture, so quit calls and device logs from the first pass cannot
    // carry over.
    for (bool yes : {false, true}) {
        test::GameFixture game;
        game.startAndOpenMain();
        // The answer is queued before the click, since the question is asked during buttonClick
        // itself.
        game.questions.push(yes);
        game.form().buttonClick("Command4");
        EXPECT_EQ(game.state().faceno, 14);
        EXPECT_EQ(game.state().voiceno, 42);
        // The waveaudio device closes the earlier clip before opening mirel42.wav, the clip
        // matching voiceno 42.
        EXPECT_EQ(game.device("Form1.MMControl2").takeLog(),
                  QStringList({"close", "FileName=mirel42.wav", "Open", "stop", "play"}));
        EXPECT_EQ(game.questions.lastText(), "終了しますか？");
        EXPECT_EQ(game.questions.lastTitle(), game.form().caption) << "the question comes under its window's caption";
        EXPECT_EQ(game.quitCalls, yes ? 1 : 0);
        // After a no, the program keeps running.
        EXPECT_EQ(game.program().running(), !yes);
    }
}

}   // namespace
