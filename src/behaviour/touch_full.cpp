// The full edition's further touch regions: her hand, her shoulder, her hair
// clip and her hat or hair ornament answer by her pose, where she is and the
// draw. Each lies where the art drew it on the picture she shows.

#include "appearance/actions.h"
#include "behaviour/touch_edition.h"
#include "content/figure_places.h"
#include "content/touch_regions.h"

namespace mirel {

namespace {

const content::Say& answer(const content::TouchRegion& region, const GameState& state, int r)
{
    const int scene = state.scene;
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

bool onFeature(const content::FigurePlaces& places, content::Feature feature, TouchPoint at)
{
    for (const content::PictureRect& place : places.of(feature))
        if (touchRect(place).contains(at))
            return true;
    return false;
}

} // namespace

void furtherTouchRegions(GameState& state, Reactions& reactions, const QString& picture, TouchPoint at, int r)
{
    const content::FigurePlaces* places = content::figurePlaces(picture);
    if (!places)
        return;   // not a picture of her figure: nothing to name
    for (const content::TouchRegion& region : content::kTouchRegions) {
        if (!onFeature(*places, region.feature, at))
            continue;
        if (state.scene == 8) {   // asleep: she wakes a little cross, and nothing is gained
            speak(state, reactions, region.asleep);
            apply(state, content::kAsleepTouch);
            return;
        }
        speak(state, reactions, answer(region, state, r));
        apply(state, region.change);
    }
}

} // namespace mirel
