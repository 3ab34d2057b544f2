/*
 * Drives the program through a test fixture from start-up to the main window. It checks the
 * opening window, the commands sent to the music and voice devices, and the starting state and
 * labels of both editions. It also covers reading the default conversation file and running with
 * no files at all. Further cases check that the restart button resets the game but keeps view
 * settings and flags, and that the exit button asks first and ends only on yes. Each takeLog
 * returns only the commands issued since the previous take, and kFullEdition picks each edition's
 * expected values at compile time.
 */
#include "content/system_texts.h"
#include "forms/form1.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Starting shows only the opening window, whose sequencer opens bgm100.mid and plays it once. A
// click closes that device and shows the main window, which opens bgm152.mid on its music device
// and the first clip, mirel00.wav, on its wave device.
TEST(StartUp, OpeningWindowPlaysItsMusicOnceAndAClickOpensTheMainWindow)
{
    test::GameFixture game;
    game.program().start();
    Form3& opening = game.program().form3();
    EXPECT_TRUE(opening.visible);
    EXPECT_EQ(opening.caption, kFullEdition ? "オープニング" : "タイトル");
    EXPECT_EQ(opening.clientSize, QSize(640, 476));
    EXPECT_FALSE(game.form().visible);
    EXPECT_EQ(game.device("Form3.MMControl1").takeLog(),
              QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=sequencer",
                           "FileName=bgm100.mid", "Open", "stop", "play"}));

    // Form3's log after the click holds only "close", which shows that the earlier takeLog emptied
    // it.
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

// The values checked here are the state as the main window first opens: shot mode 1, face 1, the
// sailor uniform, line order 1, voice 0, a 10000 timer and the scroll ranges shared by both
// editions.
TEST(StartUp, MainWindowStateAndLabels)
{
    test::GameFixture game;
    game.startAndOpenMain();
    const GameState& s = game.state();
    Form1& f = game.form();
    EXPECT_EQ(s.shotmode, 1);
    EXPECT_EQ(s.faceno, 1);
    EXPECT_EQ(s.costume, "セーラー服");
    EXPECT_EQ(s.level, kFullEdition ? 0 : 2);   // the platonic 50/50 is stage 2
    EXPECT_EQ(s.userlineorder, 1);
    EXPECT_EQ(s.voiceno, 0);
    EXPECT_EQ(f.Timer1.interval(), 10000);
    EXPECT_EQ(f.VScroll1.min, 0);
    EXPECT_EQ(f.VScroll1.max, 270);
    EXPECT_EQ(f.HScroll1.min, -50);
    EXPECT_EQ(f.HScroll1.max, 50);
    EXPECT_EQ(f.Label1.fontSize, 18);
    EXPECT_EQ(f.Label1.foreColor, (Color{128, 0, 0}));
    if constexpr (kFullEdition) {
        EXPECT_EQ(f.caption, "るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡ　ミレルっち");
        EXPECT_EQ(f.clientSize, QSize(765, 586));
        EXPECT_EQ(s.linetext, "ルミナスチャット　ＰＩＫＯＲＡ　ミレルっち");
        // The label puts a carriage return after each ideographic space of linetext, so its two
        // spaces split the caption into three lines.
        EXPECT_EQ(f.Label1.caption, "ルミナスチャット　\rＰＩＫＯＲＡ　\rミレルっち");
        EXPECT_EQ((QStringList{f.Label2.caption, f.Label4.caption, f.Label5.caption, f.Label6.caption}),
                  (QStringList{"21", "0", "0", "100"}));
        EXPECT_EQ((std::array{f.Line1.x2, f.Line2.x2, f.Line3.x2, f.Line4.x2}), (std::array{471, 440, 440, 590}));
        EXPECT_TRUE(f.hasControl(f.Command5));
        EXPECT_FALSE(f.Command8.visible);
    } else {
        EXPECT_EQ(f.caption, "るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡミレルっち　プラトニックバージョン");
        EXPECT_EQ(f.clientSize, QSize(611, 586));
        EXPECT_EQ(f.backColor, (Color{255, 128, 0}));
        EXPECT_TRUE(f.backgroundPicture.isEmpty());
        EXPECT_EQ(s.linetext, "ルミナスチャット　ＰＩＫＯＲＡミレルっち　プラトニックバージョン");
        // The platonic edition starts mood and hvalue even at 50, with affection 5 and power 100.
        EXPECT_EQ((std::array{s.mood, s.hvalue, s.affection, s.power}), (std::array<int16, 4>{50, 50, 5, 100}));
        // These controls belong to the full edition only, so hasControl must report each one
        // absent here; the message names the control that failed.
        for (const Control* absent : std::initializer_list<const Control*>{
                 &f.Command5, &f.Command6, &f.Command8, &f.Label2, &f.Label9, &f.Line1, &f.Shape1})
            EXPECT_FALSE(f.hasControl(*absent)) << absent->name.toStdString();
    }
}

// The temporary directory holds only the default conversation file, with two records. Its bytes
// are written raw as CP932, and the first record must decode to あ. Codes are kept as numbers,
// userlinecount counts the records, and File1 lists that single file.
TEST(StartUp, ReadsTheDefaultConversationFile)
{
    QTemporaryDir dir;
    QFile csv(dir.filePath("【説明】.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("\"\x82\xa0\",5\r\n\"two\",91\r\n");   // "あ" in CP932
    csv.close();
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    EXPECT_EQ(game.state().userlinecount, 2);
    EXPECT_EQ(game.form().linetexts[0].toText(), "あ");
    EXPECT_EQ(game.form().linecodes[1], Variant::ofNumber(91));
    EXPECT_EQ(game.form().File1.files, QStringList{"【説明】.csv"});
}

// With no files at all, no records are read and no picture loads, yet the main window still opens;
// the full edition's Label2 still starts at 21.
TEST(StartUp, RunsInAnEmptyDirectory)
{
    QTemporaryDir dir;
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    EXPECT_EQ(game.state().userlinecount, 0);
    EXPECT_TRUE(game.form().Picture1.loadedFile.isEmpty());
    EXPECT_TRUE(game.form().visible);
    if constexpr (kFullEdition) {
        EXPECT_EQ(game.form().Label2.caption, "21");
    }
}

// Every field gets a value away from its start value first, so the checks after the restart can
// tell which fields are reset and which survive.
TEST(Restart, ResetsTheGameButKeepsViewSwitchesAndFlags)
{
    test::GameFixture game;
    game.startAndOpenMain();
    GameState& s = game.state();
    Form1& f = game.form();
    s.mood = 77;
    s.hvalue = 40;
    s.affection = 30;
    s.outdoor = 1;
    s.wardrobesets = 3;
    s.scene = 9;
    s.costume.clear();
    s.shotmode = 2;
    s.faceno = 8;
    s.viewx = 12;
    s.viewy = 30;
    s.voiceoff = 1;
    s.menumode = 2;
    s.voiceno = 33;
    f.nanae = 1;
    f.kiseplus = 1;
    f.kiseplus2 = 1;
    f.List1.addItem("entry");
    f.Timer1.setInterval(2000);

    // The restart sets musicloop to 1, sends prev and play to the music device and puts the timer
    // back to 10000.
    f.buttonClick("Command7");

    EXPECT_EQ(s.musicloop, 1);
    EXPECT_EQ(game.device("Form1.MMControl1").takeLog(), QStringList({"prev", "play"}));
    EXPECT_EQ(s.scene, 0);
    EXPECT_EQ(s.costume, "セーラー服");
    EXPECT_EQ(s.shotmode, 1);
    EXPECT_EQ(s.faceno, 1);
    EXPECT_EQ(s.outdoor, 0);
    EXPECT_EQ(s.wardrobesets, 0);
    EXPECT_EQ(s.linetext, "はじめからプレイしなおします！");
    EXPECT_EQ(f.Timer1.interval(), 10000);
    if constexpr (kFullEdition) {
        EXPECT_EQ((std::array{s.mood, s.hvalue, s.affection, s.power}), (std::array<int16, 4>{21, 0, 0, 100}));
    }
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

// Runs twice, declining and then accepting. Either way the click sets face 14 and voice 42, closes
// the current clip and plays mirel42.wav before the question. Quit is called, and running ends,
// only on yes.
TEST(Exit, AsksAndEndsOnlyOnYes)
{
    for (bool yes : {false, true}) {
        test::GameFixture game;
        game.startAndOpenMain();
        // The answer is queued before the click, because the question is asked during buttonClick.
        game.questions.push(yes);
        game.form().buttonClick("Command4");
        EXPECT_EQ(game.state().faceno, 14);
        EXPECT_EQ(game.state().voiceno, 42);
        EXPECT_EQ(game.device("Form1.MMControl2").takeLog(),
                  QStringList({"close", "FileName=mirel42.wav", "Open", "stop", "play"}));
        EXPECT_EQ(game.questions.lastText(), "終了しますか？");
        // Both editions use the same title, which is the full edition's window caption.
        EXPECT_EQ(game.questions.lastTitle(), "るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡ　ミレルっち");
        EXPECT_EQ(game.quitCalls, yes ? 1 : 0);
        EXPECT_EQ(game.program().running(), !yes);
    }
}

} // namespace
