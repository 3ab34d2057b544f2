#pragma once
// Running a row of her content on the state: she says its line, and its
// changes go to the parameters. Every room that runs rows uses these.

#include "content/say.h"
#include "core/game_state.h"
#include "core/reactions.h"

namespace mirel {

// She says `say`: its line, face and clip (a line without a clip leaves the
// clip that plays).
void speak(GameState& state, Reactions& reactions, const content::Say& say);
void apply(GameState& state, const content::Change& change);

}   // namespace mirel
