#include "content/wardrobe_lookup.h"

namespace mirel::content {

const WardrobeEntry& wardrobeEntry(int number)
{
    return kWardrobe.at(static_cast<size_t>(number - 1));
}

QString wardrobeLabel(int number)
{
    return QString::fromUtf16(wardrobeEntry(number).label);
}

const WardrobeEntry* wardrobeEntryByLabel(const QString& label)
{
    for (const WardrobeEntry& entry : kWardrobe)
        if (label == QString::fromUtf16(entry.label))
            return &entry;
    return nullptr;
}

} // namespace mirel::content
