#pragma once
// The friends' visits (full edition): a friend takes the heroine's place in
// the view, chats, and once hands over her costume set.

#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "platform/clock.h"
#include "platform/controls.h"

namespace mirel {

class Friends {
public:
    Friends(GameState& state, MainWindowFields& fields, const Clock& clock, ListBox& list, PictureBox& body)
        : state_(state), fields_(fields), clock_(clock), List1(list), Picture1(body)
    {
    }

    // Row section of the dispatch: a friend's entry sets `actioncode` to
    // 14 (Yuzuha) or 15 (Nanae) and shows her.
    void friendRows(int& actioncode);
    // Codes 14 and 15: her line, and her gift once.
    void friendTalk(int actioncode);

private:
    GameState& state_;
    MainWindowFields& fields_;
    const Clock& clock_;
    ListBox& List1;
    PictureBox& Picture1;
};

}   // namespace mirel
