// The scenario driver in the platonic edition: no panel, no outing state and
// no special buttons.

#include "support/scenario_run.h"

#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

TEST(Scenario, DumpHasNoPanelAndNoOutingState)
{
    const ScriptRun run = runScript(test::kStartScript);
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    const QJsonObject d = lastDump(run);
    EXPECT_FALSE(d["controls"].toObject().contains("Label2"));
    EXPECT_FALSE(d["state"].toObject().contains("eventno"));
    EXPECT_FALSE(d["state"].toObject().contains("gatecostume"));
}

TEST(Scenario, PlatonicHasNoSpecialButtons)
{
    const ScriptRun run = runScript("start\nclick Form3\nclick Command6\n");
    EXPECT_EQ(run.rc, 2);
}

}   // namespace
