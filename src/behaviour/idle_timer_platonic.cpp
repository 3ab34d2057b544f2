// The platonic edition's idle reactions: its own lines, rule 11 keeps the
// face already shown, and no outfit rules of good humour.

#include "behaviour/idle_edition.h"

namespace mirel {

const IdleEdition kIdleEdition{false, 0, false};

} // namespace mirel
