// The scenario driver: the dump, the answers to questions, the music's end,
// its errors and the view as a picture. What the dump holds of each
// edition's main window, and its special buttons, are in
// test_scenario_full.cpp and test_scenario_platonic.cpp.

#include "forms/window_facts.h"
#include "support/scenario_run.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

// The start script writes two dumps: the first while Form3 is shown and Form1 is hidden, the last
// once the main window is open.
TEST(Scenario, DumpAfterStartShowsTheMainWindow)
{
    const ScriptRun run = runScript(test::kStartScript);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    // Each dump is one JSON line, and SkipEmptyParts drops the empty piece after the last newline.
    const QStringList dumps = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(dumps.size(), 2);
    // A missing key yields an undefined QJsonValue, so a dump without these entries reads as false
    // instead of failing to parse.
    const QJsonObject first = QJsonDocument::fromJson(dumps[0].toUtf8()).object();
    EXPECT_TRUE(first["windows"]["Form3"]["visible"].toBool());
    EXPECT_FALSE(first["windows"]["Form1"]["visible"].toBool());

    const QJsonObject d = lastDump(run);
    EXPECT_TRUE(d["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(d["state"]["faceno"].toInt(), 1);
    EXPECT_EQ(d["controls"]["Timer1"]["interval"].toInt(), 10000);
    // Device logs hold what happened since the previous dump only.
    EXPECT_EQ(d["devices"]["Form3.MMControl1"]["log"].toArray(), QJsonArray{"close"});
    // Picture1 is empty exactly when the program folder lacks ho001.vzp, so the check holds either
    // way.
    EXPECT_EQ(d["pictures"]["Picture1"].toString().isEmpty(), !QFile::exists(MIREL_PROGRAM_DIR "/ho001.vzp"));
}

TEST(Scenario, ExitWithAnAnswerEndsTheProgram)
{
    // The answer is queued before Command4, whose question it answers yes, which ends the program.
    // The dump then shows it stopped, and the later Command7 click must be noted as ignored.
    const ScriptRun run = runScript("start\nclick Form3\nanswer yes\nclick Command4\ndump\nclick Command7\n");
    ASSERT_EQ(run.rc, 0);
    EXPECT_FALSE(lastDump(run)["running"].toBool());
    EXPECT_TRUE(run.notes.contains("ignored"));
}

TEST(Scenario, DoneRepeatsTheMusicUnlessRestartHeldIt)
{
    // This gives four dumps: after the opening, after the first done, after the Command7 click,
    // and after the second done.
    const ScriptRun run = runScript("start\nclick Form3\ndump\ndone MMControl1\ndump\nclick Command7\ndump\n"
                                    "done MMControl1\ndump\n");
    ASSERT_EQ(run.rc, 0);
    const QStringList dumps = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(dumps.size(), 4);
    auto musicLog = [&](int i) {
        const QJsonObject d = QJsonDocument::fromJson(dumps[i].toUtf8()).object();
        return d["devices"]["Form1.MMControl1"]["log"].toArray();
    };
    EXPECT_EQ(musicLog(1), (QJsonArray{"prev", "play"}));
    EXPECT_EQ(musicLog(2), (QJsonArray{"prev", "play"}));   // the restart's own commands
    EXPECT_EQ(musicLog(3), QJsonArray{});                   // held by musicloop
}

// The script to run and a piece of text that the notes must contain.
struct BadLine {
    const char* script;
    const char* expected;
};

class ScenarioErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioErrorTest, NamesTheLineAndFails)
{
    const ScriptRun run = runScript(QString::fromUtf8(GetParam().script));
    // Every bad script ends with code 2, and its notes name the problem.
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.notes.contains(QString::fromUtf8(GetParam().expected))) << run.notes.toStdString();
}

// The cases cover an unknown command (reported with its line number), a click before start, a wait
// without a number, an unreadable clock date, an unknown button, and an answer other than yes or
// no.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioErrorTest,
                         ::testing::Values(BadLine{"start\nfly away\n", "line 2: fly away"},
                                           BadLine{"click Form3\n", "use 'start' first"},
                                           BadLine{"start\nwait soon\n", "whole number"},
                                           BadLine{"clock yesterday\n", "bad date"},
                                           BadLine{"start\nclick Command99\n", "no button"},
                                           BadLine{"start\nanswer maybe\n", "answer yes|no"}));

TEST(Scenario, WritesTheViewAsPng)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("view.png");
    // png writes Picture2 to the given file, and the image's size must match the view's size in
    // kWindowFacts.
    const ScriptRun run = runScript("start\nclick Form3\npng Picture2 " + png + "\n");
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    EXPECT_EQ(QImage(png).size(), test::kWindowFacts.view);
}

// A global, because a Qt message handler is a plain function pointer and cannot capture; it is
// cleared before each run.
QStringList g_packWarnings;

// Keeps only warnings that begin with "pack file"; while this handler is installed, other messages
// are not passed on.
void capturePackWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith("pack file"))
        g_packWarnings << text;
}

// Her start picture from the user's pack: one of the right size is shown;
// one of another size is refused, named once, and her own picture shows.
TEST(Scenario, APackPictureOfTheRightSizeReplacesTheProgramsOne)
{
    // The program's own picture gives the size a pack picture must match. Its .vzp extension names
    // no format, so the format is read from the content.
    QImageReader own(QStringLiteral(MIREL_PROGRAM_DIR "/ho001.vzp"));
    own.setDecideFormatFromContent(true);
    const QSize size = own.size();
    ASSERT_TRUE(size.isValid());
    const QRgb drawn = qRgb(12, 200, 34);
    QTemporaryDir dir;
    // Starts from an empty folder each time. For a valid size, it writes a solid picture of that
    // size as PNG under the .vzp name and puts a pack line first; an invalid QSize runs with no
    // pack.
    const auto viewWith = [&](QSize packed) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.filePath("pack"));
        QString script =
            "clock 2026-04-01T08:30:00\nstart\nclick Form3\npng Picture2 " + dir.filePath("view.png") + "\n";
        if (packed.isValid()) {
            QImage picture(packed, QImage::Format_RGB32);
            picture.fill(drawn);
            EXPECT_TRUE(picture.save(dir.filePath("pack/ho001.vzp"), "PNG"));
            script = "pack " + dir.filePath("pack") + "\n" + script;
        }
        g_packWarnings.clear();
        // The capturing handler is installed only for the run, and the previous one is restored
        // right after.
        const QtMessageHandler previous = qInstallMessageHandler(capturePackWarnings);
        const ScriptRun run = runScript(script);
        qInstallMessageHandler(previous);
        EXPECT_EQ(run.rc, 0) << run.notes.toStdString();
        // The image is converted to RGB32 so pixel comparisons and image equality do not depend on
        // the format the file was saved in.
        return QImage(dir.filePath("view.png")).convertToFormat(QImage::Format_RGB32);
    };
    const QImage ownView = viewWith({});
    ASSERT_FALSE(ownView.isNull());

    // At the matching size, no warning appears and over a third of the pixels carry the drawn
    // colour; her face covers the rest.
    const QImage drawnView = viewWith(size);
    EXPECT_TRUE(g_packWarnings.isEmpty()) << g_packWarnings.join('\n').toStdString();
    int drawnPixels = 0;
    for (int y = 0; y < drawnView.height(); ++y)
        for (int x = 0; x < drawnView.width(); ++x)
            drawnPixels += drawnView.pixel(x, y) == drawn;
    EXPECT_GT(drawnPixels, drawnView.width() * drawnView.height() / 3);   // all but her face

    // One pixel wider than the program's picture: exactly one warning must name the pack file and
    // the replaced picture's width and height.
    const QImage refused = viewWith(size + QSize(1, 0));
    ASSERT_EQ(g_packWarnings.size(), 1);
    EXPECT_TRUE(g_packWarnings[0].contains(dir.filePath("pack/ho001.vzp"))) << g_packWarnings[0].toStdString();
    EXPECT_TRUE(g_packWarnings[0].contains(
        QStringLiteral("the picture it replaces %1x%2").arg(size.width()).arg(size.height())))
        << g_packWarnings[0].toStdString();
    // The refused pack leaves the view identical to the one without any pack.
    EXPECT_EQ(refused, ownView);
}

}   // namespace
