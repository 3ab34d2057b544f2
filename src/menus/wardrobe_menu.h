#pragma once
// The platonic wardrobe menu's calendar rules, open to tests.

#include <QDateTime>
#include <QList>

namespace mirel {

// Wardrobe entry numbers the platonic menu offers at this local date and
// time, in order (a label may come twice).
QList<int> platonicWardrobeEntries(const QDateTime& now);

} // namespace mirel
