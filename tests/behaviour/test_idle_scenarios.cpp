// The rhythm of her idle life, driven through the scenario driver in virtual
// time: the blink, the pause after an idle line, and how commands and touches
// move the next tick.

#include "support/scenario_run.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Runs a script and returns its dumps, one per `dump` line.
std::vector<QJsonObject> dumpsOf(const QString& script)
{
    const test::ScriptRun run = test::runScript(script);
    EXPECT_EQ(run.rc, 0) << run.notes.toStdString();
    return {run.dumps.begin(), run.dumps.end()};
}

int idleticks(const QJsonObject& d) { return d["state"]["idleticks"].toInt(); }
int faceno(const QJsonObject& d) { return d["state"]["faceno"].toInt(); }
int interval(const QJsonObject& d) { return d["controls"]["Timer1"]["interval"].toInt(); }
QString line(const QJsonObject& d) { return d["state"]["linetext"].toString(); }
bool spoke(const QJsonObject& d) { return !d["devices"]["Form1.MMControl2"]["log"].toArray().isEmpty(); }

const char* const kOpen = "clock 2026-04-01T08:30:00\nstart\nclick Form3\n";

TEST(IdleRhythm, BlinkLastsATenthThenTheLineThenSixSeconds)
{
    const auto d = dumpsOf(QString(kOpen) + "dump\n"
                                            "wait 9999\ndump\n"    // 1: still waiting the first 10 s
                                            "wait 1\ndump\n"       // 2: 10.0 s, the eyes shut
                                            "wait 99\ndump\n"      // 3: still shut
                                            "wait 1\ndump\n"       // 4: 10.1 s, the idle line
                                            "wait 5999\ndump\n"    // 5: still open
                                            "wait 1\ndump\n"       // 6: 16.1 s, the next blink
                                            "wait 100\ndump\n");   // 7: the next line
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(idleticks(d[1]), 0);
    EXPECT_NE(faceno(d[1]), 99);
    EXPECT_EQ(idleticks(d[2]), 1);
    EXPECT_EQ(faceno(d[2]), 99);
    EXPECT_EQ(interval(d[2]), 100);
    EXPECT_EQ(line(d[2]), line(d[0])) << "the blink says nothing";
    EXPECT_EQ(idleticks(d[3]), 1);
    EXPECT_EQ(idleticks(d[4]), 0);
    EXPECT_NE(faceno(d[4]), 99);
    EXPECT_NE(line(d[4]), line(d[0]));
    EXPECT_TRUE(spoke(d[4]));
    EXPECT_EQ(interval(d[4]), 6000);
    EXPECT_EQ(idleticks(d[5]), 0);
    EXPECT_EQ(faceno(d[6]), 99);
    EXPECT_EQ(idleticks(d[7]), 0);
    EXPECT_EQ(interval(d[7]), 6000);
}

TEST(IdleRhythm, SlowLinesWaitNineSecondsAfterTheLine)
{
    const auto d = dumpsOf(QString(kOpen) + "choose セリフをゆっくり\ndump\n"   // 0: the menu closes with 8 s
                                            "wait 8000\ndump\n"                 // 1: the blink
                                            "wait 100\ndump\n"                  // 2: the line
                                            "wait 8999\ndump\n"                 // 3: still open
                                            "wait 1\ndump\n");                  // 4: the next blink
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["state"]["slowlines"].toInt(), 1);
    EXPECT_EQ(interval(d[0]), 8000);
    EXPECT_EQ(faceno(d[1]), 99);
    EXPECT_EQ(interval(d[1]), 100) << "the blink keeps its tenth of a second";
    EXPECT_EQ(idleticks(d[2]), 0);
    EXPECT_EQ(interval(d[2]), 9000);
    EXPECT_NE(faceno(d[3]), 99);
    EXPECT_EQ(faceno(d[4]), 99);
}

TEST(IdleRhythm, ACommandDuringTheClosedEyesDelaysTheLineByEightSeconds)
{
    const auto d = dumpsOf(QString(kOpen) + "wait 10050\ndump\n"              // 0: eyes shut
                                            "choose ポーズしただけ\ndump\n"   // 1: the wait restarts, the phase stays
                                            "wait 7999\ndump\n"               // 2: 18.049 s, still no line
                                            "wait 1\ndump\n");                // 3: 18.05 s, the line
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(idleticks(d[0]), 1);
    EXPECT_EQ(idleticks(d[1]), 1);
    EXPECT_EQ(interval(d[1]), 8000);
    EXPECT_EQ(idleticks(d[2]), 1);
    EXPECT_EQ(faceno(d[2]), 99);
    EXPECT_EQ(idleticks(d[3]), 0);
    EXPECT_TRUE(spoke(d[3]));
}

TEST(IdleRhythm, ATouchBringsTheNextTickTwoSecondsLater)
{
    const auto d = dumpsOf(QString(kOpen) + "wait 3000\n"
                                            "mousedown Picture2 1 200 300\ndump\n"   // 0: 3 s, the touch
                                            "wait 1999\ndump\n"                      // 1: not yet
                                            "wait 1\ndump\n"                         // 2: 5 s, the blink
                                            "wait 100\n"
                                            "mousedown Picture2 1 200 300\ndump\n"   // 3: a second touch...
                                            "wait 2000\ndump\n");                    // 4: ...restarts the wait, blink
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(interval(d[0]), 2000);
    EXPECT_EQ(d[0]["state"]["faceno"].toInt(), 26);
    EXPECT_EQ(idleticks(d[1]), 0);
    EXPECT_EQ(faceno(d[1]), 26);
    EXPECT_EQ(faceno(d[2]), 99);
    EXPECT_EQ(idleticks(d[2]), 1);
    // After the blink and the idle line the touch lands on a new line, so it
    // is an ordinary touch again and the blink follows 2 s later.
    EXPECT_EQ(idleticks(d[3]), 0);
    EXPECT_EQ(faceno(d[4]), 99);
}

}   // namespace
