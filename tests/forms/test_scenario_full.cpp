// The scenario driver in the full edition: the panel in the dump and the
// special buttons.

#include "behaviour/touch_frames.h"
#include "content/save_texts.h"
#include "content/touch_regions.h"
#include "support/scenario_run.h"

#include <QFile>
#include <algorithm>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

TEST(Scenario, DumpShowsTheFullEditionsPanelAndState)
{
    const ScriptRun run = runScript(test::kStartScript);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    const QJsonObject d = lastDump(run);
    EXPECT_EQ(d["controls"]["Label2"]["caption"].toString(), "21");
    EXPECT_EQ(d["controls"]["Line4"]["x2"].toInt(), 590);
    EXPECT_EQ(d["controls"]["Label1"]["fontSize"].toDouble(), 18);
    EXPECT_EQ(d["controls"]["Label1"]["foreColor"].toArray(), (QJsonArray{128, 0, 0}));
    EXPECT_TRUE(d["state"].toObject().contains("eventno"));
}

TEST(Scenario, FullHasTheSpecialButtons)
{
    const ScriptRun run = runScript("start\nclick Form3\nclick Command6\n");
    EXPECT_EQ(run.rc, 0);
}

// From a fresh start, through the menus only: every pose of the action
// menu, out of doors and home again, and the memory keeping her out.
TEST(Scenario, HerActionsReachEveryPoseAndTheWayOutAndHome)
{
    struct Step {
        const char* button;   // the menu opened
        const char* entry;    // the entry chosen, which the menu must offer
        int scene;
        int outdoor;
    };
    // clang-format off
    const Step steps[] = {
        {"Command5", "そでをひっぱる", 2, 0}, {"Command5", "すわる", 4, 0},
        {"Command5", "学校へ行く", 6, 1},     {"Command9", "メモリセーブ", 6, 1},
        {"Command5", "寄り道する", 6, 1},     {"Command5", "おうちに帰る", 0, 0},
        {"Command3", "体操服", 0, 0},         {"Command5", "ストレッチ", 5, 0},
        {"Command3", "カーディガン", 0, 0},   {"Command5", "ひなたぼっこ", 8, 0},
    };
    // clang-format on
    QString script = test::kStartScript;
    for (const Step& step : steps)
        script += QStringLiteral("click %1\ndump\nchoose %2\ndump\n").arg(step.button, step.entry);
    script += "click Command8\nclick Command5\ndump\n";   // the memory: out of doors again
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    ASSERT_EQ(run.dumps.size(), 2 + 2 * int(std::size(steps)) + 1);

    for (int i = 0; i < int(std::size(steps)); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.entry);
        const QJsonObject menu = run.dumps[2 + 2 * i];
        const QJsonObject after = run.dumps[3 + 2 * i];
        EXPECT_TRUE(menu["controls"]["List1"]["items"].toArray().contains(QString::fromUtf8(step.entry)));
        EXPECT_EQ(after["state"]["scene"].toInt(), step.scene);
        EXPECT_EQ(after["state"]["outdoor"].toInt(), step.outdoor);
    }
    const QJsonObject home = run.dumps[3 + 2 * 5];
    EXPECT_EQ(home["pictures"]["Picture1"].toString(), "ho00190.vzp") << "home in her room, in her own standing pose";
    const QJsonObject remembered = lastDump(run);
    EXPECT_EQ(remembered["state"]["outdoor"].toInt(), 1);
    EXPECT_TRUE(remembered["controls"]["List1"]["items"].toArray().contains(QStringLiteral("おうちに帰る")));
}

// Two saves, the first at home and the second out of doors; the latest is
// damaged; out of doors again, "ロード" brings her home values back from
// the earlier save and she says so.
TEST(Scenario, ADamagedSaveLoadsTheEarlierOneAndSaysSo)
{
    QTemporaryDir dir;   // the program folder: the save lands there
    const QString start = QStringLiteral("clock 2026-04-01T08:30:00\nstart\nclick Form3\n");
    const ScriptRun saves = runScript(start + "click Command9\nchoose セーブ\nclick Command5\nchoose 学校へ行く\n"
                                              "click Command9\nchoose セーブ\ndump\n",
                                      dir.path());
    ASSERT_EQ(saves.rc, 0) << saves.notes.toStdString();
    ASSERT_EQ(lastDump(saves)["state"].toObject()["outdoor"].toInt(), 1);
    QFile latest(dir.filePath("mirel.dat"));
    ASSERT_TRUE(latest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    latest.write(" 50  5");
    latest.close();

    const ScriptRun load =
        runScript(start + "click Command5\nchoose 学校へ行く\nclick Command9\nchoose ロード\ndump\n", dir.path());
    ASSERT_EQ(load.rc, 0) << load.notes.toStdString();
    const QJsonObject state = lastDump(load)["state"].toObject();
    EXPECT_EQ(state["outdoor"].toInt(), 0);
    EXPECT_EQ(state["linetext"].toString(), content::kEarlierSaveLoadedLine);
    EXPECT_EQ(state["faceno"].toInt(), content::kEarlierSaveLoadedFace);
    EXPECT_EQ(state["voiceno"].toInt(), content::kEarlierSaveLoadedVoice);
    EXPECT_TRUE(QFile::exists(dir.filePath("mirel.dat.1")));
}

}   // namespace

namespace {

// The real program, pressed in its view where the picture she shows has her
// hair clip, answers about the clip.
TEST(Scenario, APressOnHerHairClipAnswersAboutIt)
{
    const ScriptRun start = runScript(test::kStartScript);
    ASSERT_EQ(start.rc, 0) << start.notes.toStdString();
    const QString picture = lastDump(start)["pictures"].toObject()["Picture1"].toString();
    const content::FigurePlaces* places = content::figurePlaces(picture);
    ASSERT_NE(places, nullptr) << picture.toStdString();
    ASSERT_FALSE(places->hairClip.empty());
    const ViewPoint v = viewPointShowing(places->hairClip[0].centre(), 0, 0);

    const ScriptRun run =
        runScript(test::kStartScript + QStringLiteral("mousedown Picture2 1 %1 %2\ndump\n").arg(v.x).arg(v.y));
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    const QJsonObject d = lastDump(run);
    const content::TouchRegion& clip = content::kTouchRegions[2];
    ASSERT_EQ(clip.feature, content::Feature::HairClip);
    const QString line = d["state"].toObject()["linetext"].toString();
    EXPECT_TRUE(std::any_of(clip.atEase.begin(), clip.atEase.end(), [&](const content::Say& s) {
        return s.line == line;
    })) << line.toStdString();
}

}   // namespace
