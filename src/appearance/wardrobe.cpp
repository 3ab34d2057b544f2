// Costume changes and her comment on the new outfit.

#include "appearance/wardrobe.h"

#include "content/menu_labels.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/action_codes.h"

namespace mirel {

void Wardrobe::wardrobeRows(int& actioncode)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        if (List1.text != QStringView(entry.label))
            continue;
        state_.costume = List1.text;
        Picture1.loadPicture(QString::fromLatin1(entry.picture));
        state_.scene = static_cast<int16>(entry.scene);
        if (entry.is(content::kEndsVisit)) {
            fields_.nanae = 0;
            fields_.yuzuha = 0;
        }
        actioncode = action::kCostumeComment;
    }
}

void Wardrobe::actionRows(int& actioncode)
{
    if (List1.text == content::label::kColourVariant &&
        content::costumeNumber(state_.costume) == content::Costume::OnePiece) {
        Picture1.loadPicture(content::kColourVariantPicture.toString());
        state_.scene = content::kColourVariantScene;
        actioncode = action::kCostumeComment;
    }
}

}   // namespace mirel
