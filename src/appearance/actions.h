#pragma once
// Her own actions (full edition): the action menu's entries for the costume
// she wears, and the pose each entry puts her in. The rows are content
// (content/action_entries.h); this room offers them and runs the one chosen
// (actions_full.cpp).

#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/clock.h"
#include "platform/controls.h"

namespace mirel {

class Actions {
public:
    // `list` offers the entries and holds the chosen one; `body` receives
    // the pose's picture.
    Actions(GameState& state, const Clock& clock, Reactions& reactions, ListBox& list, PictureBox& body)
        : state_(state), clock_(clock), reactions_(reactions), List1(list), Picture1(body)
    {
    }

    // Appends the entries of the costume worn, for her stage and for where
    // she is: at home, out of doors at the place of `outing`, or asleep
    // (then only the way back to her usual pose, which wakes her).
    void offerEntries();
    // Row section of the dispatch: the chosen entry's pose; a row that goes
    // out records itself in `outing`. It leaves `actioncode` alone, so the
    // dispatch goes on to the reactions: her comment on the outfit does not
    // follow a pose, it would replace the pose's own line.
    void poseRows();
    // Before a special entry: a pose gives way to her own picture in the
    // costume she wears (in the colour she wears), and its pose code.
    void standAgain();

private:
    GameState& state_;
    const Clock& clock_;
    Reactions& reactions_;
    ListBox& List1;
    PictureBox& Picture1;
};

}   // namespace mirel
