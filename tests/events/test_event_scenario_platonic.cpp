// The platonic scenario driver has no event window to click or choose in.

#include "support/scenario_run.h"

#include <gtest/gtest.h>

using namespace mirel;
using test::runScript;
using test::ScriptRun;

namespace {

TEST(EventScenario, ThePlatonicDriverKnowsThereIsNoEventWindow)
{
    for (const char* script : {"start\nclick Form3\nclick Form2\n", "start\nclick Form3\nchoose2 戻る\n"}) {
        const ScriptRun r = runScript(QString::fromUtf8(script));
        EXPECT_EQ(r.rc, 2) << script;
        EXPECT_TRUE(r.notes.contains("error: line 3")) << r.notes.toStdString();
    }
}

}   // namespace
