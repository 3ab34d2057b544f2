// The scenario driver: the dump, the answers to questions, the music's end,
// its errors and the view as a picture. What the dump holds of each
// edition's main window, and its special buttons, are in
// test_scenario_full.cpp and test_scenario_platonic.cpp.

#include "core/window_facts.h"
#include "support/scenario_run.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

// The start script prints exactly two dumps. In the first, the opening window Form3 is visible and
// the main window is hidden. The last is taken after the main window opens and shows face 1 and a
// 10000 timer. Picture1's entry is empty exactly when ho001.vzp is absent from the program
// directory.
TEST(Scenario, DumpAfterStartShowsTheMainWindow)
{
    const ScriptRun run = runScript(test::kStartScript);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    // The output holds one JSON dump per line, and empty lines are skipped.
    const QStringList dumps = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(dumps.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(dumps[0].toUtf8()).object();
    EXPECT_TRUE(first["windows"]["Form3"]["visible"].toBool());
    EXPECT_FALSE(first["windows"]["Form1"]["visible"].toBool());

    const QJsonObject d = lastDump(run);
    EXPECT_TRUE(d["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(d["state"]["faceno"].toInt(), 1);
    EXPECT_EQ(d["controls"]["Timer1"]["interval"].toInt(), 10000);
    // Device logs hold what happened since the previous dump only.
    EXPECT_EQ(d["devices"]["Form3.MMControl1"]["log"].toArray(), QJsonArray{"close"});
    EXPECT_EQ(d["pictures"]["Picture1"].toString().isEmpty(), !QFile::exists(MIREL_PROGRAM_DIR "/ho001.vzp"));
}

// A yes answer is queued before the exit button, so the program stops. The later click on Command7
// still leaves rc at 0 and only puts "ignored" in the notes.
TEST(Scenario, ExitWithAnAnswerEndsTheProgram)
{
    const ScriptRun run = runScript("start\nclick Form3\nanswer yes\nclick Command4\ndump\nclick Command7\n");
    ASSERT_EQ(run.rc, 0);
    EXPECT_FALSE(lastDump(run)["running"].toBool());
    EXPECT_TRUE(run.notes.contains("ignored"));
}

// The four dumps are taken after opening the main window, after the first "done", after the
// restart and after the second "done". The first "done" replays the music with prev and play, the
// restart adds its own prev and play, and the second "done" sends nothing.
TEST(Scenario, DoneRepeatsTheMusicUnlessRestartHeldIt)
{
    const ScriptRun run = runScript("start\nclick Form3\ndump\ndone MMControl1\ndump\nclick Command7\ndump\n"
                              "done MMControl1\ndump\n");
    ASSERT_EQ(run.rc, 0);
    const QStringList dumps = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(dumps.size(), 4);
    // Parses dump i and returns the log of the main window's music device.
    auto musicLog = [&](int i) {
        const QJsonObject d = QJsonDocument::fromJson(dumps[i].toUtf8()).object();
        return d["devices"]["Form1.MMControl1"]["log"].toArray();
    };
    EXPECT_EQ(musicLog(1), (QJsonArray{"prev", "play"}));
    EXPECT_EQ(musicLog(2), (QJsonArray{"prev", "play"}));   // the restart's own commands
    EXPECT_EQ(musicLog(3), QJsonArray{});                   // held by musicloop
}

// Each case pairs a bad script with a piece of text that the notes must contain.
struct BadLine {
    const char* script;
    const char* expected;
};

class ScenarioErrorTest : public ::testing::TestWithParam<BadLine> {};

// Every bad script must end with rc 2 and the expected text in the notes. The first case shows
// that messages quote the line number and the line itself.
TEST_P(ScenarioErrorTest, NamesTheLineAndFails)
{
    const ScriptRun run = runScript(QString::fromUtf8(GetParam().script));
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.notes.contains(QString::fromUtf8(GetParam().expected))) << run.notes.toStdString();
}

// The cases are an unknown command, a click before start, a wait that is not a number, a date that
// cannot be read, a button that does not exist and an answer other than yes or no.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioErrorTest,
                         ::testing::Values(BadLine{"start\nfly away\n", "line 2: fly away"},
                                           BadLine{"click Form3\n", "use 'start' first"},
                                           BadLine{"start\nwait soon\n", "whole number"},
                                           BadLine{"clock yesterday\n", "bad date"},
                                           BadLine{"start\nclick Command99\n", "no button"},
                                           BadLine{"start\nanswer maybe\n", "answer yes|no"}));

// The png command saves Picture2 to the given path; the image must have the view size from the
// window facts.
TEST(Scenario, WritesTheViewAsPng)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("view.png");
    const ScriptRun run = runScript("start\nclick Form3\npng Picture2 " + png + "\n");
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    EXPECT_EQ(QImage(png).size(), test::kWindowFacts.view);
}

} // namespace
