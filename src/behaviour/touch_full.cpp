// The full edition's further touch regions: her hand, her shoulder, her hair
// clip and her hat or hair ornament answer by her pose, where she is and the
// draw.

#include "appearance/actions.h"
#include "behaviour/touch_edition.h"
#include "content/touch_regions.h"

namespace mirel {

namespace {

const content::Say& answer(const content::TouchRegion& region, const GameState& state, int r)
{
    const int scene = state.scene;
    if (scene == 8)
        return region.asleep;
    if (scene == 0 || scene == 7)
        return region.atEase[r - 1];
    if (scene == 6 || state.outdoor == 1)
        return region.outdoors;
    if (scene == 4)
        return region.sitting;
    if (scene == 5)
        return region.active;
    return region.inPose[r - 1];
}

} // namespace

void furtherTouchRegions(GameState& state, Reactions& reactions, int x, int y, int r)
{
    const int costume = costumeNumber(state);
    for (const content::TouchRegion& region : content::kTouchRegions) {
        if (!region.contains(x, y) || !content::wears(region.costumes, costume))
            continue;
        speak(state, reactions, answer(region, state, r));
        apply(state, region.change);
    }
}

} // namespace mirel
