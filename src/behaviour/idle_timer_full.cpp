// The full edition's idle reactions: its own lines, face 30 for rule 11, the
// outfit rules of good humour, and her reactions out of doors, in the shy,
// sitting and active poses and asleep.

#include "behaviour/idle_edition.h"

namespace mirel {

const IdleEdition kIdleEdition{true, 30, true, content::kOutdoorIdleLines, content::kPoseIdleLines};

} // namespace mirel
