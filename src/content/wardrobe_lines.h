#pragma once
// Mirel's comments on a new outfit, K1..K23, and the platonic edition's
// K8b; and the picture of the one-piece dress in its other colour.

#include <QString>
#include <QStringView>

namespace mirel::content {

inline constexpr int kCostumeCommentCount = 23;
// K8b, the platonic edition's variant of K8, is entry 24 of the pool.
inline constexpr int kCostumeCommentK8b = 24;

// Comment K`k` (1..23, or kCostumeCommentK8b); empty outside.
QString costumeCommentLine(int k);

inline constexpr QStringView kColourVariantPicture = u"ho00601.vzp";

} // namespace mirel::content
