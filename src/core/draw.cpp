#include "core/draw.h"

#include <cstdint>

namespace mirel {

namespace {
// SplitMix64: a small, well-mixed generator; one step from the seed is enough
// because the seed changes every second.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}   // namespace

double randomFraction(const Clock& clock)
{
    // The seed is minus the time of day as a fraction of a day, in whole
    // seconds; the second of the day identifies it exactly.
    const int secondOfDay = clock.now().time().msecsSinceStartOfDay() / 1000;
    const std::uint64_t seed = static_cast<std::uint64_t>(-static_cast<std::int64_t>(secondOfDay));
    return double(mix(seed) >> 11) * 0x1.0p-53;
}

int drawIndex(const Clock& clock, int n) { return static_cast<int>(randomFraction(clock) * n); }

int draw(const Clock& clock, int n) { return drawIndex(clock, n) + 1; }

}   // namespace mirel
