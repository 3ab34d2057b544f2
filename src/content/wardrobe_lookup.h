#pragma once
// Finding wardrobe entries by number, label or picture, and which one she
// wears.

#include "content/wardrobe_table.h"

#include <QString>

namespace mirel::content {

// Entry `number` (1..kCostumeCount).
const WardrobeEntry& wardrobeEntry(int number);
QString wardrobeLabel(int number);
// The entry whose label is `label`, or nullptr.
const WardrobeEntry* wardrobeEntryByLabel(const QString& label);
// The costume worn: the entry number of the label `costume` (GameState's
// `costume`), or Costume::None when it is no wardrobe entry.
int costumeNumber(const QString& costume);
// Whether the costume `costume` has `trait` (none has, outside the wardrobe).
bool hasTrait(const QString& costume, CostumeTrait trait);

}   // namespace mirel::content
