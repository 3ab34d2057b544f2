// The platonic edition's comment on a new outfit: a stop rule ends the
// comment without the closing changes.

#include "appearance/costume_comment.h"
#include "appearance/wardrobe.h"
#include "core/draw.h"

namespace mirel {

namespace {

using namespace comment;

// Tested in this order.
constexpr Rule kPlatonicRules[] = {
    {[](const Seen& x) { return x.is(2) && x.s.scene == 0; }, 1, 2, 26, Param::None, 0, true},
    {[](const Seen& x) { return x.is(4) && x.s.scene == 0; }, 2, 2, 25, Param::None, 0, true},
    {[](const Seen&) { return true; }, 3, 2, 33, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 1 && x.scene({0, 3}) && x.oddOutfit(); }, 5, 22, 34, Param::Mood, -3, true},
    {[](const Seen& x) { return !x.is(2) && x.s.scene == 0 && x.s.mood <= 20; }, K8b, 3, 18, Param::Mood, -2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 0 && x.s.mood <= 30 && !x.is(2); }, 10, 17, 41, Param::Mood,
     -2, true},
    {[](const Seen& x) { return x.r == 2 && x.scene({1, 5}) && !x.is(3) && !x.is(20); }, 11, 8, 35, Param::Hvalue, 1,
     true},
    {[](const Seen& x) { return x.scene({1, 5}); }, 12, 26, 37, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 2; }, 13, 8, 44, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 2; }, 14, 7, 20, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.s.scene == 3; }, 15, 4, 34, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 3; }, 16, 26, 35, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 5; }, 17, 2, 20, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 1 && x.s.affection <= 4; }, 18, 2, 5,
     Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 4; }, 19, 26, 35, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 4; }, 20, 7, 44, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.s.scene == 7; }, 21, 16, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 7; }, 22, 5, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.s.affection >= 99 && x.s.scene >= 1 && x.s.scene != 7; }, 23, 2, 31, Param::Hvalue,
     1, false},
    {[](const Seen& x) { return x.r == 1 && x.s.mood >= 50; }, 6, 2, 31, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 2 && x.s.mood >= 50; }, 7, 12, 11, Param::None, 0, false},
};

} // namespace

void Wardrobe::costumeComment()
{
    GameState& s = state_;
    const int r = draw(clock_, 2);
    s.eventflag = static_cast<byte>(r);
    const int sPick = draw(clock_, 3);
    if (comment::run(s, reactions_, kPlatonicRules, r))
        return;
    if (s.hvalue <= 50)
        add(s.hvalue, sPick);
    if (s.scene >= 1) {
        add(s.hvalue, 1);
        add(s.mood, -1);
    }
    add(s.hvalue, 1);
}

} // namespace mirel
