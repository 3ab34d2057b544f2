#pragma once
// The zoom button cycles the three shots; the scroll bars move the view.

#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <vector>

namespace mirel {

struct ZoomControls {
    Label& Label1;                              // the speech label names the shot
    std::vector<CommandButton*> menuButtons;    // usable in the middle shot only
    ScrollBar& VScroll1;
    ScrollBar& HScroll1;
    Timer& Timer1;                              // the idle timer runs in the middle shot only
};

class Zoom {
public:
    Zoom(GameState& state, Reactions& reactions, ZoomControls controls)
        : state_(state), reactions_(reactions), c_(std::move(controls))
    {
    }

    void Command1_mousedown(int button);
    void VScroll1_Change();
    void HScroll1_Change();

private:
    GameState& state_;
    Reactions& reactions_;
    ZoomControls c_;
};

} // namespace mirel
