// The full edition's further touch regions: her hand, her shoulder, her hair
// clip and her hat or hair ornament answer by the draw and by her pose. Each
// lies where the art drew it on the picture she shows.

#include "appearance/actions.h"
#include "behaviour/touch_edition.h"
#include "content/figure_places.h"
#include "content/touch_regions.h"

namespace mirel {

namespace {

const content::Say& answer(const content::TouchRegion& region, int scene, int r)
{
    const bool atEase = scene == 0 || scene == 7;
    return (atEase ? region.atEase : region.inPose)[r - 1];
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
        speak(state, reactions, answer(region, state.scene, r));
        apply(state, region.change);
    }
}

} // namespace mirel
