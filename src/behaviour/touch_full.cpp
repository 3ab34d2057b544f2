// The full edition's further touch regions: her hand, her shoulder, her hair
// clip and her hat or hair ornament answer by her pose, where she is and the
// draw. Each lies where the art drew it on the picture she shows.

#include "behaviour/touch_edition.h"
#include "content/figure_places.h"
#include "content/touch_regions.h"
#include "core/speak.h"

namespace mirel {

namespace {

const content::Say& answer(const content::TouchRegion& region, const GameState& state, int r)
{
    const int scene = state.scene;
    if (scene == content::Pose::AtEase || scene == content::Pose::Graceful)
        return region.atEase[r - 1];
    if (scene == content::Pose::OutOfDoors || state.outdoor == 1)
        return region.outdoors;
    if (scene == content::Pose::Sitting)
        return region.sitting;
    if (scene == content::Pose::Active)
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

}   // namespace

void furtherTouchRegions(GameState& state, Reactions& reactions, const QString& picture, TouchPoint at, int r)
{
    const content::FigurePlaces* places = content::figurePlaces(picture);
    if (!places)
        return;   // not a picture of her figure: nothing to name
    for (const content::TouchRegion& region : content::kTouchRegions) {
        if (!onFeature(*places, region.feature, at))
            continue;
        if (state.scene == content::Pose::Asleep) {   // asleep: she wakes a little cross, and nothing is gained
            speak(state, reactions, region.asleep);
            apply(state, content::kAsleepTouch);
            return;
        }
        speak(state, reactions, answer(region, state, r));
        apply(state, region.change);
    }
}

}   // namespace mirel
