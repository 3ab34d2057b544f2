// She stands on the desktop, in the scenario driver: the mode switched by
// its command and by the settings window's box, where she stands, and her
// touch, which is her view's touch at the same picture pixel and answers in
// her balloon. The rules see nothing of the mode: the dumps of a walk with
// her on the desktop equal the window's, but for the `desktop` field.

#include "forms/desktop_figure.h"
#include "platform/density.h"
#include "support/scenario_run.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

QRect rectOf(const QJsonObject& dump)
{
    const QJsonArray r = dump["desktop"]["rect"].toArray();
    return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

QJsonObject withoutDesktop(QJsonObject dump)
{
    dump.remove("desktop");
    dump.remove("devices");   // the logs since the last dump differ in length only by when it was taken
    return dump;
}

TEST(DesktopMode, SheStandsOnTheBottomOfTheWorkAreaAtTheRight)
{
    const ScriptRun run = runScript(test::kStartScript + "desktop on\ndump\ndesktop off\ndump\n");
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    ASSERT_EQ(run.dumps.size(), 4);
    EXPECT_FALSE(run.dumps[1]["desktop"]["on"].toBool());
    const QJsonObject on = run.dumps[2];
    EXPECT_TRUE(on["desktop"]["on"].toBool());
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect her = rectOf(on);
    EXPECT_EQ(her.bottom(), work.bottom());
    EXPECT_GT(her.right(), work.center().x());
    EXPECT_LE(her.right(), work.right());
    EXPECT_TRUE(work.contains(her)) << her.x() << "," << her.y() << " " << her.width() << "x" << her.height();
    // Her line shows in the balloon while she stands there, and only then.
    EXPECT_EQ(on["desktop"]["balloon"].toString(), on["controls"]["Label1"]["caption"].toString());
    EXPECT_FALSE(on["desktop"]["balloon"].toString().isEmpty());
    EXPECT_FALSE(run.dumps[3]["desktop"]["on"].toBool());
    EXPECT_TRUE(run.dumps[3]["desktop"]["balloon"].toString().isEmpty());
    // The mode is a view: the rules' windows and state are as they were.
    EXPECT_EQ(withoutDesktop(run.dumps[1]), withoutDesktop(run.dumps[2]));
}

// A touch on her figure at a picture pixel, and her view's press at the
// view pixel showing the same picture pixel, do the same; the desktop's
// answer shows in her balloon.
TEST(DesktopMode, ATouchOnHerFigureIsHerViewsTouchAndAnswersInHerBalloon)
{
    const ScriptRun before = runScript(test::kStartScript + "desktop on\ndump\n");
    ASSERT_EQ(before.rc, 0) << before.notes.toStdString();
    const QJsonObject d = lastDump(before);
    const QRect her = rectOf(d);
    const int viewx = d["state"]["viewx"].toInt(), viewy = d["state"]["viewy"].toInt();
    ASSERT_EQ(d["state"]["shotmode"].toInt(), 1);
    // Picture pixels on her figure: her waist and her shoulder; each in her
    // window scaled to her size on the screen, and in her view.
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{200, 420}, Case{150, 260}}) {
        SCOPED_TRACE(testing::Message() << "picture pixel " << c.x << "," << c.y);
        const QPoint inWindow(c.x * her.width() / 404, c.y * her.height() / 824);
        // The same picture pixel again from the window pixel (rounded down twice).
        const int px = inWindow.x() * 404 / her.width(), py = inWindow.y() * 824 / her.height();
        const ScriptRun desk =
            runScript(test::kStartScript +
                      QStringLiteral("desktop on\ndesktop touch %1 %2\ndump\n").arg(inWindow.x()).arg(inWindow.y()));
        const ScriptRun view =
            runScript(test::kStartScript +
                      QStringLiteral("mousedown Picture2 1 %1 %2\ndump\n").arg(px - 60 - viewx).arg(py - viewy));
        ASSERT_EQ(desk.rc, 0) << desk.notes.toStdString();
        ASSERT_EQ(view.rc, 0) << view.notes.toStdString();
        const QJsonObject touched = lastDump(desk);
        EXPECT_EQ(withoutDesktop(touched), withoutDesktop(lastDump(view)));
        EXPECT_NE(touched["state"]["linetext"], d["state"]["linetext"]);
        EXPECT_EQ(touched["desktop"]["balloon"].toString(), touched["controls"]["Label1"]["caption"].toString());
    }
}

// The settings window's box switches the mode, its slider sets her height
// (small: 0.6 of the picture as drawn), and where she was left is kept.
TEST(DesktopMode, TheSettingsSwitchItSizeHerAndKeepHerPlace)
{
    const ScriptRun run =
        runScript(test::kStartScript + "settings open\nset Check4 1\ndump\nset Slider3 0\ndump\ndesktop move 40 30\n"
                                       "desktop off\ndesktop on\ndump\nset Check4 0\ndump\n");
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    ASSERT_EQ(run.dumps.size(), 6);
    EXPECT_TRUE(run.dumps[2]["desktop"]["on"].toBool());
    EXPECT_EQ(rectOf(run.dumps[3]).size(), QSize(404, 824) * 0.6);
    EXPECT_EQ(rectOf(run.dumps[4]).topLeft(), QPoint(40, 30));
    EXPECT_FALSE(run.dumps[5]["desktop"]["on"].toBool());
}

// Taller than drawn she is painted from the 2× art: her figure is her body
// picture's twin (but for her face, pasted over it), not the picture
// enlarged; as drawn, or back in her window, from the picture itself.
TEST(DesktopMode, TallerThanDrawnSheIsPaintedFromTheTwinOfHerBodyPicture)
{
    Scenario scenario(QStringLiteral(MIREL_PROGRAM_DIR));
    QString out, notes;
    QTextStream o(&out), n(&notes);
    const auto run = [&](const QString& script) {
        for (const QString& line : script.split('\n', Qt::SkipEmptyParts))
            scenario.run(line, o, n);
    };
    run(test::kStartScript + "settings open\nset Check4 1\nset Slider3 2\n");
    ASSERT_EQ(densityForRatio(qGuiApp->devicePixelRatio()), 1) << "a plain screen";
    DesktopFigure& figure = *scenario.figure();
    ASSERT_TRUE(figure.on());
    const PictureBox& body = scenario.program()->form1().Picture1;
    const QSize drawn(404, 824);
    ASSERT_EQ(body.image.size(), drawn);
    EXPECT_EQ(figure.density(), 2);
    EXPECT_EQ(figure.scale(), 1.25);   // on a low screen shrunk to its height, still from the twin
    const QImage& picture = figure.picture();
    ASSERT_EQ(picture.size(), drawn * 2);

    QImageReader reader(denseFileName(QDir(QStringLiteral(MIREL_PROGRAM_DIR)).filePath(figure.pictureFile()), 2));
    reader.setDecideFormatFromContent(true);
    const QImage twin = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twin.size(), drawn * 2) << reader.fileName().toStdString();
    const QImage enlarged = body.image.scaled(drawn * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto share = [&](const QImage& like) {
        long same = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                same += picture.pixel(x, y) == like.pixel(x, y);
        return double(same) / (picture.width() * picture.height());
    };
    const double asTwin = share(twin), asEnlarged = share(enlarged);
    EXPECT_GT(asTwin, 0.95) << "the same as the enlarged picture: " << asEnlarged;
    EXPECT_LT(asEnlarged, asTwin - 0.05);

    struct Case {
        const char* script;
        const char* what;
    };
    for (const Case c : {Case{"set Slider3 1\n", "as drawn"}, Case{"set Slider3 2\nset Check4 0\n", "in her window"}}) {
        SCOPED_TRACE(c.what);
        run(QString::fromLatin1(c.script));
        EXPECT_EQ(figure.density(), 1);
        EXPECT_EQ(figure.picture(), body.image);
        EXPECT_TRUE(body.fineImage.isNull());
    }
}

struct DesktopLine {
    const char* script;
    int rc;
    const char* says;
};

class DesktopCommand : public ::testing::TestWithParam<DesktopLine> {};

TEST_P(DesktopCommand, AnswersAsTheDriverDoes)
{
    const ScriptRun run = runScript(QString::fromUtf8(GetParam().script));
    EXPECT_EQ(run.rc, GetParam().rc);
    EXPECT_TRUE(run.notes.contains(QString::fromUtf8(GetParam().says))) << run.notes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopCommand,
    ::testing::Values(DesktopLine{"desktop on\n", 2, "use 'start' first"},
                      DesktopLine{"start\ndesktop up\n", 2, "usage: desktop on|off"},
                      DesktopLine{"start\ndesktop touch 1\n", 2, "usage: desktop"},
                      DesktopLine{"start\nclick Form3\ndesktop touch 10 10\n", 0, "not on the desktop"},
                      DesktopLine{"start\nclick Form3\ndesktop on\ndesktop touch -5 10\n", 0, "misses her window"}));

}   // namespace
