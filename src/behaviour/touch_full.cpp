// The full edition's further touch regions: her hand, her shoulder, her hair
// clip and her hat or hair ornament answer by the draw and by her pose.

#include "appearance/actions.h"
#include "behaviour/touch_edition.h"
#include "content/touch_regions.h"

namespace mirel {

namespace {

const content::Say& answer(const content::TouchRegion& region, int scene, int r)
{
    const bool atEase = scene == 0 || scene == 7;
    return (atEase ? region.atEase : region.inPose)[r - 1];
}

} // namespace

void furtherTouchRegions(GameState& state, Reactions& reactions, int x, int y, int r)
{
    const int costume = costumeNumber(state);
    for (const content::TouchRegion& region : content::kTouchRegions) {
        if (!region.contains(x, y) || !content::wears(region.costumes, costume))
            continue;
        if (state.scene == 8) {   // asleep: she wakes a little cross, and nothing is gained
            speak(state, reactions, region.asleep);
            apply(state, content::kAsleepTouch);
            return;
        }
        speak(state, reactions, answer(region, state.scene, r));
        apply(state, region.change);
    }
}

} // namespace mirel
