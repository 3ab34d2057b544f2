// The scenario driver in the full edition: the panel in the dump and the
// special buttons.

#include "support/scenario_run.h"

#include <QJsonArray>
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
    const Step steps[] = {
        {"Command5", "そでをひっぱる", 2, 0}, {"Command5", "すわる", 4, 0},
        {"Command5", "学校へ行く", 6, 1},     {"Command9", "メモリセーブ", 6, 1},
        {"Command5", "寄り道する", 6, 1},     {"Command5", "おうちに帰る", 0, 0},
        {"Command3", "体操服", 0, 0},         {"Command5", "ストレッチ", 5, 0},
        {"Command3", "カーディガン", 0, 0},   {"Command5", "ひなたぼっこ", 8, 0},
    };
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

} // namespace
