#pragma once
// The touch's regions after the head, which only the full edition has; each
// edition defines it in its own file (touch_full.cpp, touch_platonic.cpp).

#include "core/game_state.h"
#include "core/reactions.h"

namespace mirel {

// A touch at (x, y) in picture coordinates, after the head region, with the
// draw r (1..3): every further region that holds the point answers in turn.
void furtherTouchRegions(GameState& state, Reactions& reactions, int x, int y, int r);

} // namespace mirel
