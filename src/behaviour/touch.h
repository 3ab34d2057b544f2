#pragma once
// Touches: a mouse press on her picture.

#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <functional>

namespace mirel {

struct TouchControls {
    ListBox& List1;         // an outfit's reaction chooses an entry here
    PictureBox& Picture1;   // the body picture
    PictureBox& Picture2;   // the view: its cursor shows the press
    Timer& Timer1;          // the idle timer comes back 2 seconds later
};

class Touch {
public:
    // `chooseEntry` runs the dispatch of the entry selected in the list.
    Touch(GameState& state, const Clock& clock, Reactions& reactions, TouchControls controls,
          std::function<void()> chooseEntry)
        : state_(state), clock_(clock), reactions_(reactions), c_(controls), List1_Click(std::move(chooseEntry))
    {
    }

    void Picture2_mousedown(int button, int x, int y);

private:
    GameState& state_;
    const Clock& clock_;
    Reactions& reactions_;
    TouchControls c_;
    std::function<void()> List1_Click;
};

}   // namespace mirel
