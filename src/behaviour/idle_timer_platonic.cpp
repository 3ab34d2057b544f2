// The platonic edition's idle reactions: its own lines, rule 11 keeps the
// face already shown, no outfit rules of good humour, and its own reaction
// in the one pose it reaches (shy, after a tug at her sleeve).

#include "behaviour/idle_edition.h"

namespace mirel {

const IdleEdition kIdleEdition{
    .fullLines = false,
    .rule11Face = 0,
    .outfitHumour = false,
    .outdoorLines = {},
    .poseLines = content::kPlatonicPoseIdleLines,
};

}   // namespace mirel
