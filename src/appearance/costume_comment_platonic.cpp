// The platonic edition's comment on a new outfit: a stop rule ends the
// comment without the closing changes.

#include "appearance/costume_comment.h"
#include "appearance/wardrobe.h"
#include "core/draw.h"

namespace mirel {

namespace {

using namespace comment;
using content::Costume;

// Tested in this order.
// clang-format off
constexpr Rule kPlatonicRules[] = {
    {.when = [](const Seen& x) { return x.is(Costume::SailorUniform) && x.s.scene == content::Pose::AtEase; }, .line = 1, .face = 2, .clip = 26, .stop = true},
    {.when = [](const Seen& x) { return x.is(Costume::WinterUniform) && x.s.scene == content::Pose::AtEase; }, .line = 2, .face = 2, .clip = 25, .stop = true},
    {.when = [](const Seen&) { return true; }, .line = 3, .face = 2, .clip = 33, .stop = false},
    {.when = [](const Seen& x) { return x.r == 1 && x.scene({content::Pose::AtEase, content::Pose::Playful}) && x.oddOutfit(); }, .line = 5, .face = 22, .clip = 34, .param = Param::Mood, .delta = -3, .stop = true},
    {.when = [](const Seen& x) { return !x.is(Costume::SailorUniform) && x.s.scene == content::Pose::AtEase && x.s.mood <= 20; }, .line = K8b, .face = 3, .clip = 18, .param = Param::Mood, .delta = -2, .stop = true},
    {.when = [](const Seen& x) { return x.r == 1 && x.s.scene == content::Pose::AtEase && x.s.mood <= 30 && !x.is(Costume::SailorUniform); }, .line = 10, .face = 17, .clip = 41, .param = Param::Mood, .delta = -2, .stop = true},
    {.when = [](const Seen& x) { return x.r == 2 && x.scene({content::Pose::Lively, content::Pose::Active}) && !x.is(Costume::SailorUniformIndoors) && !x.is(Costume::Cheerleader); }, .line = 11, .face = 8, .clip = 35, .param = Param::Hvalue, .delta = 1, .stop = true},
    {.when = [](const Seen& x) { return x.scene({content::Pose::Lively, content::Pose::Active}); }, .line = 12, .face = 26, .clip = 37, .param = Param::Hvalue, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.r == 2 && x.s.scene == content::Pose::Shy; }, .line = 13, .face = 8, .clip = 44, .param = Param::Hvalue, .delta = 1, .stop = true},
    {.when = [](const Seen& x) { return x.r == 1 && x.s.scene == content::Pose::Shy; }, .line = 14, .face = 7, .clip = 20, .param = Param::Hvalue, .delta = 1, .stop = true},
    {.when = [](const Seen& x) { return x.s.scene == content::Pose::Playful; }, .line = 15, .face = 4, .clip = 34, .param = Param::Hvalue, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.r == 2 && x.s.scene == content::Pose::Playful; }, .line = 16, .face = 26, .clip = 35, .param = Param::Hvalue, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.is(Costume::Yukata) && x.s.scene == content::Pose::Sitting && x.s.affection >= 5; }, .line = 17, .face = 2, .clip = 20, .param = Param::Hvalue, .delta = 2, .stop = true},
    {.when = [](const Seen& x) { return x.is(Costume::Yukata) && x.s.scene == content::Pose::Sitting && x.s.affection >= 1 && x.s.affection <= 4; }, .line = 18, .face = 2, .clip = 5, .param = Param::Hvalue, .delta = 2, .stop = true},
    {.when = [](const Seen& x) { return x.r == 2 && x.s.scene == content::Pose::Sitting; }, .line = 19, .face = 26, .clip = 35, .param = Param::Hvalue, .delta = 2, .stop = true},
    {.when = [](const Seen& x) { return x.r == 1 && x.s.scene == content::Pose::Sitting; }, .line = 20, .face = 7, .clip = 44, .param = Param::Hvalue, .delta = 2, .stop = true},
    {.when = [](const Seen& x) { return x.s.scene == content::Pose::Graceful; }, .line = 21, .face = 16, .clip = 32, .param = Param::Mood, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.r == 2 && x.s.scene == content::Pose::Graceful; }, .line = 22, .face = 5, .clip = 32, .param = Param::Mood, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.s.affection >= 99 && content::posedOrVisited(x.s.scene) && x.s.scene != content::Pose::Graceful; }, .line = 23, .face = 2, .clip = 31, .param = Param::Hvalue, .delta = 1, .stop = false},
    {.when = [](const Seen& x) { return x.r == 1 && x.s.mood >= 50; }, .line = 6, .face = 2, .clip = 31, .stop = false},
    {.when = [](const Seen& x) { return x.r == 2 && x.s.mood >= 50; }, .line = 7, .face = 12, .clip = 11, .stop = false},
};
// clang-format on

}   // namespace

// Runs the platonic rules over her new outfit, then, unless a stop rule ended them, the closing
// changes to hvalue and mood. Each rule that holds overwrites line, face and clip and calls the
// voice reaction, so the last rule to hold decides what is shown. The third rule always holds:
// only the first two can stop before it, for the sailor or winter uniform when she is at ease, and
// those leave hvalue and mood untouched.
void Wardrobe::costumeComment()
{
    GameState& s = state_;
    // The rules test r only against 1 and 2; r is also kept in eventflag.
    const int r = draw(clock_, 2);
    s.eventflag = static_cast<byte>(r);
    // Drawn before the rules run, so the clock is drawn twice whether or not a stop rule ends the
    // comment.
    const int sPick = draw(clock_, 3);
    // A stop rule skips every closing change below.
    if (comment::run(s, reactions_, kPlatonicRules, r))
        return;
    // Tested after the rules' own deltas: a rule that added 1 to an hvalue of 50 lifts it to 51
    // and skips this pick.
    if (s.hvalue <= 50)
        add(s.hvalue, sPick);
    // A posed or visiting scene trades one mood point for one hvalue point.
    if (content::posedOrVisited(s.scene)) {
        add(s.hvalue, 1);
        add(s.mood, -1);
    }
    // Every comment that runs to the end adds 1 more; e.g. hvalue 40, sPick 2, scene not posed: 40
    // gives 42, then 43.
    add(s.hvalue, 1);
}

}   // namespace mirel
