// The full edition's idle reactions: its own lines, face 30 for rule 11 and
// the outfit rules of good humour.

#include "behaviour/idle_edition.h"

namespace mirel {

const IdleEdition kIdleEdition{true, 30, true};

} // namespace mirel
