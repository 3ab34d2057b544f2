// The platonic edition's own idle rules: its line 11 with its face, and no
// rules 14 and 15 (the test is in test_idle_timer.cpp).

#include "behaviour/idle_rules.h"

#include <gtest/gtest.h>

namespace {

using mirel::test::Editions;
using mirel::test::IdleRules;
using mirel::test::RuleRow;

const RuleRow kPlatonicRows[] = {
    {"Mood75Draw2Rule11", 75, 2, 0, 0, 11, 0, {"mirel00.wav", "mirel25.wav", "mirel11.wav"}, 0, 0, 1,
     Editions::Platonic},
    // No rules 14 and 15: the outfit rules answer instead.
    {"PlatonicScene3Affection50Draw2Rule17", 30, 2, 3, 50, 17, 4, {"mirel18.wav", "mirel20.wav", "mirel44.wav"}, -1,
     0, 1, Editions::Platonic},
};

INSTANTIATE_TEST_SUITE_P(Table, IdleRules, ::testing::ValuesIn(kPlatonicRows), mirel::test::idleRuleName);

} // namespace
