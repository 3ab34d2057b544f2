#pragma once
// The talk topics of the talk menu: each draws an entry of its line pool and
// answers with its line, face, voice and parameter changes.

#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/clock.h"

namespace mirel {

class TalkTopics {
public:
    TalkTopics(GameState& state, const Clock& clock, Reactions& reactions)
        : state_(state), clock_(clock), reactions_(reactions)
    {
    }

    // Codes 1, 3..9 and 11 of the dispatch; any other code does nothing.
    void talkTopic(int actioncode);
    // Whether this edition's talk has the further topic (code 3).
    bool offersSecretTalk() const;

private:
    GameState& state_;
    const Clock& clock_;
    Reactions& reactions_;
};

}   // namespace mirel
