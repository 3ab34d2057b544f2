#pragma once
// Costume changes and her comment on the new outfit.

#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "core/reactions.h"
#include "platform/clock.h"
#include "platform/controls.h"

namespace mirel {

class Wardrobe {
public:
    // `list` holds the chosen entry, `body` receives the costume's picture.
    Wardrobe(GameState& state, MainWindowFields& fields, const Clock& clock, Reactions& reactions, ListBox& list,
             PictureBox& body)
        : state_(state), fields_(fields), clock_(clock), reactions_(reactions), List1(list), Picture1(body)
    {
    }

    // Row sections of the dispatch: set `actioncode` to 10 when a row fires.
    void wardrobeRows(int& actioncode);   // the wardrobe's entries
    void actionRows(int& actioncode);     // the colour variant
    void costumeComment();                // code 10
    // The wardrobe button while she sleeps: she wakes first, back in her
    // costume's own picture and pose, and says so. Nobody dresses her asleep.
    void wakeToDress();
    // A talk that brought her home (`outdoor` 1 to 0): her picture at home
    // in the costume she wears, in its pose. `outing` keeps the last place.
    void comeHome();

private:
    GameState& state_;
    MainWindowFields& fields_;
    const Clock& clock_;
    Reactions& reactions_;
    ListBox& List1;
    PictureBox& Picture1;
};

}   // namespace mirel
