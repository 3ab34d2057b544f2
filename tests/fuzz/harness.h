#pragma once
// Shared by the harnesses.
//
// Qt's decoders are not built with coverage instrumentation, so libFuzzer
// sees nothing of what happens inside them. noteFeature(n) calls a function
// of its own for each n (0..63): the harnesses note the picture type, size
// and depth they got, and inputs that differ there count as new coverage
// and stay in the corpus.

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <utility>

namespace mirel::fuzz {

template <int N>
[[gnu::noinline]] void feature()
{
    asm volatile("");
}

template <int... N>
void callFeature(int n, std::integer_sequence<int, N...>)
{
    static constexpr void (*table[])() = {feature<N>...};
    table[n]();
}

inline void noteFeature(int n) { callFeature(std::clamp(n, 0, 63), std::make_integer_sequence<int, 64>{}); }

// A size as its bit length (0..15), for a rough class of sizes.
inline int sizeClass(int v) { return std::min(15, int(std::bit_width(unsigned(std::max(v, 0))))); }

// The readers warn about every damaged input (and libpng about every bad
// chunk); thousands of those a second would bury the fuzzer's own report.
inline void quietQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}   // namespace mirel::fuzz
