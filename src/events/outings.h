#pragma once
// The outing rows of the main window's dispatch (full edition): the outing
// costs and gives, then the event window takes over.

#include "core/game_state.h"
#include "platform/controls.h"

#include <functional>

namespace mirel {

class Outings {
public:
    // `hmode` leaves the main window for the event window.
    Outings(GameState& state, const ListBox& list, std::function<void()> hmode)
        : state_(state), List1(list), hmode_(std::move(hmode))
    {
    }

    void outingRows();

private:
    GameState& state_;
    const ListBox& List1;
    std::function<void()> hmode_;
};

}   // namespace mirel
