#pragma once
// Pieces of the per-turn rules that other rooms and tests use.

#include "core/game_state.h"

#include <QString>

namespace mirel {

// The stage 0..5 reached with these values; the highest holding test wins.
byte stageOf(int hvalue, int mood);
// The light outfits: worn outside the at-ease poses they raise hvalue.

}   // namespace mirel
