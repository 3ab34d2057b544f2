#pragma once
// The parts of the turn each edition has its own of: para_full.cpp and
// para_platonic.cpp define them, and each edition links its own.

#include "behaviour/parameters.h"
#include "core/game_state.h"
#include "platform/clock.h"

namespace mirel {

// Drifts by the face shown.
void faceRules(GameState& s, int face, const Clock& clock);
// The panel shows the clamped values.
void showPanel(const GameState& s, const ParameterPanel& panel);
// Last step of the turn.
void endOfTurn(GameState& s);

}   // namespace mirel
