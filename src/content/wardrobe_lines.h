#pragma once
// Mirel's comments on a new outfit, K1..K23, and the platonic edition's
// K8b; and the pictures of the one-piece dress in its other colour.

#include "content/poses.h"
#include "content/tones.h"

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

inline constexpr QStringView kColourVariantPicture = u"ho00601.vzp";
inline constexpr int kColourVariantScene = Pose::Graceful;   // at ease, as the dress's own

// Every picture of the one-piece dress beside its twin in the other colour:
// standing, shy, sitting, the twirl, out in town and home again.
struct ColourTwin {
    QStringView dress, variant;
};
inline constexpr ColourTwin kColourTwins[] = {
    {u"ho006.vzp", kColourVariantPicture}, {u"ho00620.vzp", u"ho00621.vzp"}, {u"ho00640.vzp", u"ho00641.vzp"},
    {u"ho00650.vzp", u"ho00651.vzp"},      {u"ho00660.vzp", u"ho00661.vzp"}, {u"ho00690.vzp", u"ho00691.vzp"},
};

// The body picture to load for `picture` while she wears `worn`: the
// colour she wears stays, so in the other colour a picture of the dress
// is its twin. Any other picture is itself.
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
