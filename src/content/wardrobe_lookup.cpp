/*
 * Finds wardrobe entries by number or by label. The costume-number and trait queries build on the
 * label search and treat an unknown label as no costume.
 */
#include "content/wardrobe_lookup.h"

namespace mirel::content {

// Entry 1 is row 0. at() throws std::out_of_range for a number outside 1..kCostumeCount.
const WardrobeEntry& wardrobeEntry(int number) { return kWardrobe.at(static_cast<size_t>(number - 1)); }

QString wardrobeLabel(int number) { return QString::fromUtf16(wardrobeEntry(number).label); }

const WardrobeEntry* wardrobeEntryByLabel(const QString& label)
{
    // A linear scan where the first row whose label matches wins.
    for (const WardrobeEntry& entry : kWardrobe)
        if (label == QString::fromUtf16(entry.label))
            return &entry;
    return nullptr;
}

}   // namespace mirel::content

namespace mirel::content {

int costumeNumber(const QString& costume)
{
    const WardrobeEntry* entry = wardrobeEntryByLabel(costume);
    return entry ? entry->number : Costume::None;
}

bool hasTrait(const QString& costume, CostumeTrait trait)
{
    const WardrobeEntry* entry = wardrobeEntryByLabel(costume);
    return entry && entry->is(trait);
}

}   // namespace mirel::content
