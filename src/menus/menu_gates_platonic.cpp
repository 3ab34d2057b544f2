// The platonic edition's wardrobe menu: what the date and time bring.

#include "menus/menu_gates.h"

namespace mirel {

QList<int> wardrobeMenuEntries(const GameState& /*state*/, byte /*kiseplus*/, byte /*kiseplus2*/, const QDateTime& now)
{
    return platonicWardrobeEntries(now);
}

}   // namespace mirel
