// The full edition's idle reactions: its own lines, face 30 for rule 11, the
// outfit rules of good humour, and her reactions out of doors, in the shy,
// sitting and active poses and asleep.

#include "behaviour/idle_edition.h"

namespace mirel {

const IdleEdition kIdleEdition{
    .fullLines = true,
    .rule11Face = 30,
    .outfitHumour = true,
    .outdoorLines = content::kOutdoorIdleLines,
    .poseLines = content::kPoseIdleLines,
};

}   // namespace mirel
