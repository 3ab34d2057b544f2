#pragma once
// The special menu's own entries (full edition): what they offer and when,
// and what she does when one is chosen (its own range of action codes).

#include "content/special_codes.h"
#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/clock.h"
#include "platform/controls.h"

namespace mirel {

class SpecialTimes {
public:
    // The action codes of the special entries, one a row of their table in
    // its order: no other room sets or runs a code in this range.
    static constexpr int kFirstCode = content::kFirstSpecialCode;
    static constexpr int kLastCode = content::kLastSpecialCode;
    static constexpr bool ownsCode(int actioncode) { return actioncode >= kFirstCode && actioncode <= kLastCode; }

    // `body` receives the picture she naps on.
    SpecialTimes(GameState& state, const Clock& clock, Reactions& reactions, ListBox& list, PictureBox& body)
        : state_(state), clock_(clock), reactions_(reactions), List1(list), Picture1(body)
    {
    }

    // The entries of group 1 or 2 whose gates hold now, in order.
    QStringList entriesOf(int group) const;
    // Row section of the dispatch: the chosen entry's code (one of its own).
    void specialRows(int& actioncode);
    // One of its own codes: her line, face and clip, and the entry's
    // changes; the nap leaves her asleep.
    void specialEntry(int actioncode);

private:
    GameState& state_;
    const Clock& clock_;
    Reactions& reactions_;
    ListBox& List1;
    PictureBox& Picture1;
};

}   // namespace mirel
