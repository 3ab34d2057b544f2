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

} // namespace
