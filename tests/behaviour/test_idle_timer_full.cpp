// The full edition's own idle rules: its line 11 with its face, and rules 14
// and 15 once she likes you (the test is in test_idle_timer.cpp).

#include "behaviour/idle_rules.h"

#include <gtest/gtest.h>

namespace {

using mirel::test::Editions;
using mirel::test::IdleRules;
using mirel::test::RuleRow;

const RuleRow kFullRows[] = {
    {"Mood75Draw2Rule11", 75, 2, 0, 0, 11, 30, {"mirel00.wav", "mirel25.wav", "mirel11.wav"}, 0, 0, 1, Editions::Full},
    // Once she likes you, rules 14 and 15 answer the outfit and skip the
    // rest, the mood penalty included.
    {"Scene3Affection50Draw2Rule14", 30, 2, 3, 50, 14, 28, {"mirel18.wav", "mirel11.wav"}, 0, 0, 1, Editions::Full},
    {"Scene1Affection60Draw4Rule15", 30, 4, 1, 60, 15, 16, {"mirel17.wav", "mirel261.wav"}, 0, 0, 1, Editions::Full},
    {"Scene3Affection49Draw2Rule17", 30, 2, 3, 49, 17, 4, {"mirel18.wav", "mirel20.wav", "mirel44.wav"}, -1, 0, 1,
     Editions::Full},
};

INSTANTIATE_TEST_SUITE_P(Table, IdleRules, ::testing::ValuesIn(kFullRows), mirel::test::idleRuleName);

} // namespace
