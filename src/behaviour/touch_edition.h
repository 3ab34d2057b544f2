#pragma once
// The touch's regions after the head, which only the full edition has; each
// edition defines it in its own file (touch_full.cpp, touch_platonic.cpp).

#include "behaviour/touch_frames.h"
#include "core/game_state.h"
#include "core/reactions.h"

#include <QString>

namespace mirel {

// A touch at `at` on the body picture `picture` (the file shown), after the
// head region, with the draw r (1..3): every further region that holds the
// point answers in turn.
void furtherTouchRegions(GameState& state, Reactions& reactions, const QString& picture, TouchPoint at, int r);

}   // namespace mirel
