/*
 * speak copies a row's line and face into the state and tells the reactions about the row. Only a
 * row with a clip sets voiceno and plays it. apply adds each of a change's four amounts to its
 * parameter.
 */
#include "core/speak.h"

namespace mirel {

void speak(GameState& state, Reactions& reactions, const content::Say& say)
{
    state.linetext = say.line.toString();
    state.faceno = static_cast<byte>(say.face);
    reactions.spoken(say);
    if (say.voice == content::kNoClip)
        return;
    state.voiceno = static_cast<int16>(say.voice);
    reactions.voice();
}

void apply(GameState& state, const content::Change& change)
{
    add(state.mood, change.mood);
    add(state.hvalue, change.hvalue);
    add(state.affection, change.affection);
    add(state.power, change.power);
}

}   // namespace mirel
