#pragma once
// The random draw. Every value is a function of the current second of the
// day: the generator is reseeded from the negated time of day right before
// each value, so two draws in the same second give the same value.

#include "platform/clock.h"

namespace mirel {

// A value in [0, 1) for the clock's present second.
double randomFraction(const Clock& clock);
// An integer 1..n.
int draw(const Clock& clock, int n);
// An integer 0..n-1.
int drawIndex(const Clock& clock, int n);

}   // namespace mirel
