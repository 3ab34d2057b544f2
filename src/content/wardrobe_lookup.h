#pragma once
// Finding wardrobe entries by number, label or picture.

#include "content/wardrobe_table.h"

#include <QString>

namespace mirel::content {

// Entry `number` (1..38).
const WardrobeEntry& wardrobeEntry(int number);
QString wardrobeLabel(int number);
// The entry whose label is `label`, or nullptr.
const WardrobeEntry* wardrobeEntryByLabel(const QString& label);

} // namespace mirel::content
