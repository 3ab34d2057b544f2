#pragma once
// Mirel's comments on a new outfit, K1..K23, and the platonic edition's
// K8b; and the pictures to load in a costume's other colour.

#include "content/poses.h"
#include "content/tones.h"
#include "content/wardrobe_table.h"

#include <QString>
#include <QStringView>

namespace mirel::content {

inline constexpr int kCostumeCommentCount = 23;
// K8b, the platonic edition's variant of K8, is entry 24 of the pool.
inline constexpr int kCostumeCommentK8b = 24;

// Comment K`k` (1..23, or kCostumeCommentK8b); empty outside.
QString costumeCommentLine(int k);
// Its tone; Unset outside.
Tone costumeCommentTone(int k);

// The body picture to load for `picture` while she wears `worn`: the
// colour she wears stays, so in the other colour a picture of a costume is
// its twin (kColourTwins, from the wardrobe). Any other picture is itself.
inline QString keepingColour(QStringView picture, QStringView worn)
{
    bool inVariant = false;
    for (const ColourTwin& twin : kColourTwins)
        inVariant = inVariant || twin.variant == worn;
    if (inVariant)
        for (const ColourTwin& twin : kColourTwins)
            if (twin.dress == picture)
                return twin.variant.toString();
    return picture.toString();
}

}   // namespace mirel::content
