// A seeded random walk through the real program (stress/random_walk.h). A
// short walk (one virtual hour per seed) runs with the tests;
// MIREL_WALK_HOURS=24 walks a whole virtual day (see the README, "Long run").

#include "stress/random_walk.h"
#include "stress/stress_support.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace mirel;

namespace {

double walkHours()
{
    bool ok = false;
    const double hours = qEnvironmentVariable("MIREL_WALK_HOURS").toDouble(&ok);
    return ok && hours > 0 ? hours : 1.0;
}

long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class RandomWalk : public ::testing::TestWithParam<unsigned> {
protected:
    // Saves go to a throwaway program directory and user folder.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
};

TEST_P(RandomWalk, KeepsTheStateInRangeThroughEveryKindOfInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::fillProgramDir(dir));
    const double hours = walkHours();
    const std::unique_ptr<test::Walk> edition = test::editionWalk(GetParam(), dir.path());
    test::Walk& walk = *edition;
    walk.run(static_cast<qint64>(hours * 3600 * 1000));
    std::printf("[walk] seed %u: %.1f virtual hours, %d steps, %d turns, %d event-window inputs, %d program(s), "
                "max RSS %ld kB\n",
                GetParam(), hours, walk.steps(), walk.turns(), walk.eventSteps(), walk.programs(), maxRssKb());
    // The walk reaches the list entries, not only buttons and waiting.
    EXPECT_GT(walk.turns(), walk.steps() / 40);
    RecordProperty("steps", walk.steps());
    RecordProperty("max_rss_kb", static_cast<int>(maxRssKb()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, ::testing::Values(7u, 1234u, 99991u));

}   // namespace
