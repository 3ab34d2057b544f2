// Touches: a mouse press on her picture. She protests, grows cross when
// touched again and again, and the idle timer comes back after 2 seconds.

#include "behaviour/touch.h"

#include "behaviour/touch_edition.h"
#include "behaviour/touch_frames.h"
#include "content/action_entries.h"
#include "content/touch_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/idle_intervals.h"
#include "core/speak.h"

namespace mirel {

namespace {

// The rules' own regions, in their X and Y.
constexpr TouchRect kWaist{85, 150, 340, 470};   // T1 and T2
constexpr TouchRect kHead{50, 180, 0, 150};      // T3

}   // namespace

void Touch::Picture2_mousedown(int /*button*/, int x, int y)
{
    GameState& s = state_;
    c_.Picture2.mouseIcon = content::kPressedHandCursor.toString();
    s.menumode = MenuMode::Talk;
    if (s.shotmode != ShotMode::Middle || s.scene == content::Pose::Visit)
        return;   // only the middle shot, and not while a friend is visiting

    const TouchPoint at = touchPoint(ViewPoint{x, y}, s.viewx, s.viewy);
    const int costume = content::costumeNumber(s.costume);
    const content::ActionEntry* shyPose = nullptr;
    // In some costumes her side answers with the costume's shy pose.
    if (kWaist.contains(at) && s.scene == content::Pose::AtEase && content::hasTrait(s.costume, content::kShyAtHerSide))
        shyPose = content::shyRow(costume);

    if (s.linetext == content::kTouchComplaintLine || s.mood <= 10) {
        s.linetext = content::kTouchTooMuchLine.toString();
        s.mood -= 5;
        s.faceno = 4;
        s.voiceno = 18;
        reactions_.voice();
    } else if (shyPose) {
        // A tug at her sleeve: her line, then the costume's shy pose passed
        // to the command list as if it had been chosen, on its picture.
        s.linetext = shyPose->says[0].line.toString();
        c_.List1.select(shyPose->label.toString());
        c_.Picture1.loadPicture(content::actionPicture(*shyPose, costume));
        List1_Click();
        s.faceno = 26;
        s.voiceno = 8;
        reactions_.voice();
        s.mood -= 2;
        s.hvalue += 1;
        s.scene = content::Pose::Shy;
    } else {
        s.linetext = content::kTouchComplaintLine.toString();
        s.faceno = 26;
        s.voiceno = 8;
        reactions_.voice();
        if (content::posedOrVisited(s.scene) && s.scene != content::Pose::Graceful) {
            s.linetext = content::kTouchInPoseLine.toString();
            s.faceno = 8;
            s.voiceno = 5;
            reactions_.voice();
        }
        const int r = draw(clock_, 3);
        if (kHead.contains(at)) {
            s.linetext = content::kTouchHeadLine.toString();
            s.faceno = 15;
            s.power += 2;
            s.mood -= 2;
        }
        furtherTouchRegions(s, reactions_, c_.Picture1.loadedFile, at, r);
        s.mood -= 2;
        s.hvalue += 1;
        if (s.mood <= 10)
            s.hvalue -= 1;   // too cross for the touch to count
    }

    reactions_.face();
    reactions_.camera();
    reactions_.serihu();
    reactions_.para();
    c_.Timer1.setEnabled(false);
    c_.Timer1.setInterval(kAfterTouchMs);
    c_.Timer1.setEnabled(true);
    c_.Picture2.mouseIcon = content::kHandCursor.toString();
}

}   // namespace mirel
