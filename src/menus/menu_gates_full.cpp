// The full edition's wardrobe menu: every entry whose gate is open.

#include "menus/menu_gates.h"

namespace mirel {

QList<int> wardrobeMenuEntries(const GameState& state, byte kiseplus, byte kiseplus2, const QDateTime& /*now*/)
{
    QList<int> entries;
    for (int entry = 1; entry <= content::kCostumeCount; ++entry)
        if (fullWardrobeOffers(entry, state, kiseplus, kiseplus2))
            entries.append(entry);
    return entries;
}

}   // namespace mirel
