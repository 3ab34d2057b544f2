#pragma once
// The zoom button cycles the three shots; the scroll bars move the view.

#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <initializer_list>
#include <vector>

namespace mirel {

struct ZoomControls {
    Label& Label1;                             // the speech label names the shot
    std::vector<CommandButton*> menuButtons;   // usable in the middle shot only
    ScrollBar& VScroll1;
    ScrollBar& HScroll1;
    Timer& Timer1;   // the idle timer runs in the middle shot only
};

class Zoom {
public:
    Zoom(GameState& state, Reactions& reactions, ZoomControls controls)
        : state_(state), reactions_(reactions), c_(std::move(controls))
    {
    }

    // A window's own menu buttons, usable in the middle shot only as well.
    void addMenuButtons(std::initializer_list<CommandButton*> buttons)
    {
        c_.menuButtons.insert(c_.menuButtons.end(), buttons);
    }

    void Command1_mousedown(int button);
    void VScroll1_Change();
    void HScroll1_Change();

private:
    GameState& state_;
    Reactions& reactions_;
    ZoomControls c_;
};

}   // namespace mirel
