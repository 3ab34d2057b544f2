#pragma once
// Which edition a test's expected values belong to. Content tables that
// differ between the editions take the edition as an argument; a test file
// of one edition names it, and a test common to both editions names Both and
// may expect only what the two editions have in common.

#include <gtest/gtest.h>

#include <utility>

namespace mirel::test {

enum class Editions { Full, Platonic, Both };

// What `of(fullEdition)` gives for `editions`; for Both, the two editions
// must agree.
template <typename Of>
auto forEditions(Editions editions, Of&& of)
{
    if (editions == Editions::Platonic)
        return of(false);
    auto full = of(true);
    if (editions == Editions::Both) {
        EXPECT_EQ(full, of(false)) << "a test common to both editions expects a value in which they differ";
    }
    return full;
}

}   // namespace mirel::test
