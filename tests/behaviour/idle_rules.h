#pragma once
// The idle rules as a table: a row sets up the state and the draw of one
// idle tick and says which line, face, clips and parameter changes follow.
// The test and the rows both editions share are in test_idle_timer.cpp,
// each edition's own rows in test_idle_timer_full.cpp and
// test_idle_timer_platonic.cpp.

#include "support/editions.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace mirel::test {

struct RuleRow {
    const char* name;
    int mood;
    int d;   // the draw 1..4
    int scene;
    int affection;
    int line;   // idle line left shown
    int face;
    QStringList clips;   // every clip played, in order
    int moodChange;      // before para, besides the rule's own line
    int hvalueChange;
    int powerChange;
    Editions editions = Editions::Both;   // whose idle line `line` is
};

inline void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.name; }
inline std::string idleRuleName(const ::testing::TestParamInfo<RuleRow>& info) { return info.param.name; }

class IdleRules : public ::testing::TestWithParam<RuleRow> {};

}   // namespace mirel::test
