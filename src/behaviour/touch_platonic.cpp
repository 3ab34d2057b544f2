// The platonic edition answers a touch with the head region only.

#include "behaviour/touch_edition.h"

namespace mirel {

void furtherTouchRegions(GameState&, Reactions&, const QString&, TouchPoint, int) {}

}   // namespace mirel
