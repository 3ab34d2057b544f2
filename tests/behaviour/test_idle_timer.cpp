// The idle timer: the blink, the idle rules and their order, the user-line
// path, the faces with their own closed eyes, and when the timer stands still.
// The rules that differ between the editions are in test_idle_timer_full.cpp
// and test_idle_timer_platonic.cpp.

#include "behaviour/behaviour_support.h"
#include "behaviour/idle_rules.h"
#include "content/idle_lines.h"
#include "forms/form1.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

using test::IdleRules;
using test::Params;
using test::RuleRow;

// ---------------------------------------------------------------- idle rules

TEST_P(IdleRules, LastRuleThatHoldsStaysShown)
{
    const RuleRow& row = GetParam();
    test::GameFixture game;
    game.startAndOpenMain();
    // Picks a moment from the turn hour at which a four-way draw gives row.d. Pinning the clock to
    // it makes the rule choice repeatable.
    const QDateTime now = test::whenDrawGives(4, row.d, test::kTurnHour);
    game.time.setNow(now);
    GameState& s = game.state();
    s.mood = static_cast<int16>(row.mood);
    // hvalue and power are fixed, so only mood, affection, scene and the draw differ between rows.
    s.hvalue = 30;
    s.power = 50;
    s.affection = static_cast<int16>(row.affection);
    s.scene = static_cast<int16>(row.scene);
    // Face 99 with idleticks 1 is the state just after a blink. This tick therefore runs the idle
    // rules and says a line instead of blinking again.
    s.faceno = 99;   // the eyes are shut after the blink
    s.idleticks = 1;
    const Params before = test::paramsOf(s);

    game.form().Timer1_Timer();

    // The draw the rules used is left in eventflag.
    EXPECT_EQ(s.eventflag, row.d);
    // A row marked for one edition checks that edition's line. A shared row checks the line in
    // both editions.
    EXPECT_EQ(s.linetext,
              test::forEditions(row.editions, [&row](bool full) { return content::idleLine(row.line, full); }));
    EXPECT_EQ(s.faceno, row.face);
    EXPECT_EQ(test::clipsPlayed(game.device("Form1.MMControl2").takeLog()), row.clips);
    // The row gives only the raw changes made before para. afterPara then runs para on those
    // values with the pose, face and costume this tick left. The test therefore stays correct
    // however para adjusts them, and any other difference shows up as a mismatch.
    const Params raw{before.mood + row.moodChange, before.hvalue + row.hvalueChange, before.affection,
                     before.power + row.powerChange};
    EXPECT_EQ(test::paramsOf(s), test::afterPara(s, raw, now));
    // After a line, the phase returns to 0 and the next tick comes after a 6 s pause.
    EXPECT_EQ(s.idleticks, 0);
    EXPECT_EQ(game.form().Timer1.interval(), 6000);
    // The caption may carry carriage returns for line breaks. With those removed, it must match
    // the line text.
    EXPECT_EQ(QString(game.form().Label1.caption).remove(QChar(13)), s.linetext);
}

// The rows both editions share.
const RuleRow kSharedRows[] = {
    {"Mood45Draw3Rule8", 45, 3, 0, 0, 8, 12, {"mirel13.wav"}, 0, 0, 1},
    {"Mood75Draw3Rules8_10_12", 75, 3, 0, 0, 12, 5, {"mirel13.wav", "mirel25.wav", "mirel25.wav"}, 0, 0, 1},
    {"Mood75Draw1Rules6_10", 75, 1, 0, 0, 10, 2, {"mirel45.wav", "mirel25.wav"}, 0, 0, 1},
    {"Mood75Draw4Rule13", 75, 4, 0, 0, 13, 2, {"mirel11.wav", "mirel25.wav", "mirel10.wav"}, 0, 0, 1},
    {"Mood39Draw2Rule2", 39, 2, 0, 0, 2, 3, {"mirel18.wav"}, -1, 0, 1},
    {"Mood40Draw2Rule7", 40, 2, 0, 0, 7, 14, {"mirel00.wav"}, 0, 0, 1},
    {"Mood30Draw4Rule4", 30, 4, 0, 0, 4, 3, {"mirel17.wav"}, -1, 0, 1},
    // Rule 1 fires, then rule 5 wins and lowers the parameters; the mood
    // penalty follows: 3 -> 2 -> 1.
    {"Mood3Rule5Wins", 3, 1, 0, 0, 5, 15, {"mirel17.wav", "mirel19.wav"}, -2, -3, -2},
    {"Mood5Rule5", 5, 3, 0, 0, 5, 15, {"mirel18.wav", "mirel19.wav"}, -2, -3, -2},
    {"Mood6NoRule5", 6, 3, 0, 0, 3, 4, {"mirel18.wav"}, -1, 0, 1},
    // Outfit poses: rule 16 always, rule 17 with a low draw.
    {"Scene1Draw3Rule16", 50, 3, 1, 0, 16, 3, {"mirel13.wav", "mirel20.wav"}, 0, 0, 1},
    {"Scene3Draw1Rule17", 50, 1, 3, 0, 17, 4, {"mirel45.wav", "mirel20.wav", "mirel44.wav"}, 0, 0, 1},
    {"Scene7NoOutfitRule", 50, 1, 7, 0, 6, 1, {"mirel45.wav"}, 0, 0, 1},
};

// Each case is named after its row, so a failure names the rule combination.
INSTANTIATE_TEST_SUITE_P(Table, IdleRules, ::testing::ValuesIn(kSharedRows), test::idleRuleName);

// ---------------------------------------------------------------- the lines

TEST(IdleLines, SeventeenShortLinesWithTheGivenSamples)
{
    for (const bool fullEdition : {true, false}) {
        for (int n = 1; n <= content::kIdleLineCount; ++n) {
            const QString line = content::idleLine(n, fullEdition);
            EXPECT_FALSE(line.isEmpty()) << n;
            EXPECT_LE(line.size(), 40) << n << ": one short sentence";
        }
    }
    // Numbers just outside the range give an empty line rather than a neighbouring one.
    EXPECT_TRUE(content::idleLine(0, true).isEmpty());
    EXPECT_TRUE(content::idleLine(18, true).isEmpty());
    EXPECT_EQ(content::idleLine(4, true), "・・・もう　つまんないよっ！");
    EXPECT_EQ(content::idleLine(7, false), "・・・ぼーとして、どーたの？");
    EXPECT_EQ(content::idleLine(11, true), "なんだか今日は気分がいいよ～♪");
    // The platonic edition: a shorter line 1 and another line 11.
    EXPECT_LT(content::idleLine(1, false).size(), content::idleLine(1, true).size());
    EXPECT_NE(content::idleLine(11, false), content::idleLine(11, true));
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17})
        EXPECT_EQ(content::idleLine(n, false), content::idleLine(n, true)) << n;
}

// ---------------------------------------------------------------- user lines and the eyes-shut faces

TEST(IdleTimer, UserLinesReplaceTheRulesAndPowerStillRises)
{
    // Two states lead to the user-line path: menumode 99 (the settings list) or com2 set to 1.
    // Each one runs in its own fixture.
    for (const bool byMenuMode : {false, true}) {
        SCOPED_TRACE(byMenuMode ? "menumode 99" : "com2 1");
        test::GameFixture game;
        game.startAndOpenMain();
        const QDateTime now = test::whenDrawGives(4, 3, test::kTurnHour);
        game.time.setNow(now);
        GameState& s = game.state();
        Form1& f = game.form();
        // Without a loaded conversation file there would be no user line to pick, and the checks
        // below would mean nothing.
        ASSERT_GT(s.userlinecount, 1) << "the default conversation file is in the program directory";
        if (byMenuMode)
            s.menumode = 99;
        else
            f.com2 = 1;
        s.mood = 30;
        s.hvalue = 20;
        s.power = 50;
        s.idleticks = 1;
        s.faceno = 99;
        const Params before = test::paramsOf(s);

        f.Timer1_Timer();

        EXPECT_EQ(s.linetext, f.linetexts[0].toText()) << "the first line of the file, in file order";
        EXPECT_EQ(s.userlineindex, 1);
        // The com2 path ends with menumode 1, while menumode 99 is kept as it was.
        EXPECT_EQ(s.menumode, byMenuMode ? 99 : 1);
        // The user line costs one point of mood; no idle rule and no mood
        // penalty; power still rises by one.
        EXPECT_EQ(test::paramsOf(s),
                  test::afterPara(s, {before.mood - 1, before.hvalue, before.affection, before.power + 1}, now));
        EXPECT_EQ(s.idleticks, 0);
    }
}

TEST(IdleTimer, SleepyAndTearfulFacesWakeWithTheirOwnLine)
{
    // Faces 11 and 13 each have their own eyes-shut picture and their own waking line instead of
    // an idle rule.
    for (const int faceno : {11, 13}) {
        SCOPED_TRACE(faceno);
        test::GameFixture game;
        game.startAndOpenMain();
        const QDateTime now = test::whenDrawGives(4, 1, test::kTurnHour);
        game.time.setNow(now);
        GameState& s = game.state();
        s.mood = 30;   // rules 1 and the penalty would apply: the face path skips them
        s.power = 50;
        s.faceno = static_cast<byte>(faceno);
        s.idleticks = 1;
        const Params before = test::paramsOf(s);

        game.form().Timer1_Timer();

        EXPECT_EQ(s.linetext, faceno == 11 ? content::kSleepyFaceLine : content::kTearfulFaceLine);
        EXPECT_EQ(s.faceno, faceno);
        // The face picture is reloaded from the face number (kao11.jpg or kao13.jpg) after the
        // eyes-shut one.
        EXPECT_EQ(game.form().Picture3.loadedFile, QStringLiteral("kao%1.jpg").arg(faceno));
        // Only the tearful face plays a clip. The sleepy one wakes in silence.
        EXPECT_EQ(test::clipsPlayed(game.device("Form1.MMControl2").takeLog()),
                  faceno == 13 ? QStringList{"mirel15.wav"} : QStringList{});
        // Apart from the usual power gain of one, para alone decides the parameters.
        EXPECT_EQ(test::paramsOf(s),
                  test::afterPara(s, {before.mood, before.hvalue, before.affection, before.power + 1}, now));
    }
}

// ---------------------------------------------------------------- the blink, pixel by pixel

class Blink : public ::testing::Test {
protected:
    // Every picture is one solid colour, so reading a single pixel shows which file was pasted
    // there. The body is plain, every open face shares one colour, and each eyes-shut picture has
    // a colour of its own.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::writeSolidPicture(dir.filePath("ho001.vzp"), {400, 820}, kBody);
        // The face number is padded to two digits, so n 5 writes kao05.jpg. Every face from 1 to
        // 30 therefore exists with open eyes.
        for (int n = 1; n <= 30; ++n)
            test::writeSolidPicture(dir.filePath(QStringLiteral("kao%1.jpg").arg(n, 2, 10, QChar('0'))), {185, 145},
                                    kOpenEyes);
        test::writeSolidPicture(dir.filePath("kao00.jpg"), {185, 145}, kShut);
        test::writeSolidPicture(dir.filePath("kao111.jpg"), {185, 145}, kSleepyShut);
        test::writeSolidPicture(dir.filePath("kao131.jpg"), {185, 145}, kTearfulShut);
        game = std::make_unique<test::GameFixture>(dir.path());
        game->startAndOpenMain();
    }

    // Reads the composed body picture. The checks below use it to find the face rectangle's edges.
    QColor at(int x, int y) const { return QColor(game->form().Picture1.image.pixel(x, y)); }

    static constexpr QColor kBody{250, 250, 250};
    static constexpr QColor kOpenEyes{0, 160, 0};
    static constexpr QColor kShut{200, 0, 0};
    static constexpr QColor kSleepyShut{0, 0, 200};
    static constexpr QColor kTearfulShut{200, 200, 0};
    QTemporaryDir dir;
    std::unique_ptr<test::GameFixture> game;
};

TEST_F(Blink, ShutsTheEyesThroughTheClosedEyeFace)
{
    GameState& s = game->state();
    ASSERT_EQ(at(150, 100), kOpenEyes);
    const QString line = s.linetext;

    game->form().Timer1_Timer();

    EXPECT_EQ(s.faceno, 99);
    // (150, 100) and (249, 169) lie inside the pasted closed-eye picture, and x 250 is just past
    // its right edge.
    EXPECT_EQ(at(150, 100), kShut);
    EXPECT_EQ(at(249, 169), kShut);
    EXPECT_EQ(at(250, 100), kBody) << "the face rectangle ends at x 250";
    // The view starts 60 px into the body picture, so its x 90 shows the body's x 150.
    EXPECT_EQ(QColor(game->form().Picture2.image.pixel(150 - 60, 100)), kShut) << "the view shows it";
    EXPECT_EQ(s.idleticks, 1);
    // The closed eyes last a tenth of a second before the tick that says the line.
    EXPECT_EQ(game->form().Timer1.interval(), 100);
    EXPECT_EQ(s.linetext, line) << "a blink says nothing";
    EXPECT_TRUE(game->device("Form1.MMControl2").takeLog().isEmpty());
}

TEST_F(Blink, SleepyAndTearfulFacesUseTheirOwnPicturesWithATallerStrip)
{
    for (const auto& [faceno, colour] : {std::pair{11, kSleepyShut}, std::pair{13, kTearfulShut}}) {
        SCOPED_TRACE(faceno);
        GameState& s = game->state();
        s.faceno = static_cast<byte>(faceno);
        // The face is drawn first and the phase is cleared, so this tick is a blink on top of that
        // face.
        game->form().face();
        s.idleticks = 0;

        game->form().Timer1_Timer();

        EXPECT_EQ(s.faceno, faceno) << "the face number stays";
        EXPECT_EQ(at(140, 90), colour);
        EXPECT_EQ(at(249, 169), colour);
        // The lower strip is 20 rows tall here, 3 more than a face paste.
        EXPECT_EQ(at(170, 189), colour);
        // The strip spans up to x 214 and down to row 189 inclusive. Row 190 and x 215 already
        // show the body.
        EXPECT_EQ(at(214, 189), colour);
        EXPECT_EQ(at(170, 190), kBody);
        EXPECT_EQ(at(215, 180), kBody);
        EXPECT_EQ(s.idleticks, 1);
    }
}

TEST_F(Blink, PoseEightKeepsItsFace)
{
    GameState& s = game->state();
    // In pose 8 the blink leaves both the face and the picture as they are, but the phase and the
    // tenth-of-a-second interval still advance.
    s.scene = 8;
    s.faceno = 5;
    const QImage before = game->form().Picture1.image;

    game->form().Timer1_Timer();

    EXPECT_EQ(s.faceno, 5);
    EXPECT_EQ(game->form().Picture1.image, before);
    EXPECT_EQ(s.idleticks, 1);
    EXPECT_EQ(game->form().Timer1.interval(), 100);
}

// A line that keeps the face (code 0) after a blink opens her eyes again:
// the closed-eye picture is never the face she keeps.
TEST_F(Blink, KeepingTheFaceAfterABlinkShowsHerOpenEyes)
{
    // A one-line conversation file whose face code 0 keeps the current face. It is loaded through
    // a click on the file list, as a user would load it.
    QFile keep(dir.filePath("keep.csv"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("\"keep\",0\r\n");
    keep.close();
    Form1& f = game->form();
    GameState& s = game->state();
    f.File1.fileName = QStringLiteral("keep.csv");
    f.fileListClick(QStringLiteral("File1"));

    for (const int faceno : {5, 11, 13}) {
        SCOPED_TRACE(faceno);
        s.faceno = static_cast<byte>(faceno);
        f.face();
        s.idleticks = 0;
        f.Timer1_Timer();   // the blink
        ASSERT_NE(at(150, 100), kOpenEyes);
        f.pickuserline();   // code 0, as from the talk menu during the blink
        f.face();
        // The face number reads 0 after the code-0 line. The open-eye pixel shows that redrawing
        // brings her eyes back instead of pasting the closed-eye picture again.
        EXPECT_EQ(s.faceno, 0);
        EXPECT_EQ(at(150, 100), kOpenEyes);
    }

    // The same through the idle timer: the blink, then her line.
    s.menumode = 99;
    s.faceno = 5;
    f.face();
    s.idleticks = 0;
    // The first tick blinks, and the second says the line and redraws the face.
    f.Timer1_Timer();
    f.Timer1_Timer();
    EXPECT_EQ(s.linetext, "keep");
    EXPECT_EQ(at(150, 100), kOpenEyes);
}

// ---------------------------------------------------------------- when the timer stands still

TEST(IdleTimer, FriendVisitAndEventWindowStopEverythingButTheMenuMode)
{
    struct Case {
        const char* name;
        int scene;
        int ineventwindow;
        int menumode;
        int menumodeAfter;
    };
    // A friend's visit (scene 9) and an open event window each stop the timer. The last case
    // checks that menumode 99 survives where other menu modes are reset to 1.
    for (const Case c : {Case{"friend visit", 9, 0, 2, 1}, Case{"event window", 0, 1, 3, 1},
                         Case{"settings list kept", 9, 0, 99, 99}}) {
        SCOPED_TRACE(c.name);
        test::GameFixture game;
        game.startAndOpenMain();
        GameState& s = game.state();
        s.scene = static_cast<int16>(c.scene);
        s.ineventwindow = static_cast<byte>(c.ineventwindow);
        s.menumode = static_cast<int16>(c.menumode);
        const QString line = s.linetext;
        const int face = s.faceno;
        const Params params = test::paramsOf(s);

        game.time.advance(60000);   // six ticks of the 10 s start-up wait

        // Only the menu mode changes. The face, line, parameters, phase and the 10 s start-up
        // interval all stay as they were, and no clip plays.
        EXPECT_EQ(s.menumode, c.menumodeAfter);
        EXPECT_EQ(s.idleticks, 0);
        EXPECT_EQ(s.faceno, face);
        EXPECT_EQ(s.linetext, line);
        EXPECT_EQ(test::paramsOf(s), params);
        EXPECT_EQ(game.form().Timer1.interval(), 10000);
        EXPECT_TRUE(game.device("Form1.MMControl2").takeLog().isEmpty());
    }
}

TEST(IdleTimer, SlowLinesLengthenOnlyThePause)
{
    test::GameFixture game;
    game.startAndOpenMain();
    game.state().slowlines = 1;
    // The first tick is a blink, and its interval stays at 100 ms. After the line, the pause grows
    // from 6000 to 9000 ms.
    game.form().Timer1_Timer();
    EXPECT_EQ(game.form().Timer1.interval(), 100);
    game.form().Timer1_Timer();
    EXPECT_EQ(game.form().Timer1.interval(), 9000);
}

}   // namespace
