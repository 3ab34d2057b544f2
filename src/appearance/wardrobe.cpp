// Costume changes and her comment on the new outfit.

#include "appearance/wardrobe.h"

#include "content/menu_labels.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"

namespace mirel {

void Wardrobe::wardrobeRows(int& actioncode)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        if (List1.text != QStringView(entry.label))
            continue;
        state_.costume = List1.text;
        Picture1.loadPicture(QString::fromLatin1(entry.picture));
        state_.scene = static_cast<int16>(entry.scene);
        if (entry.number == 2 || entry.number == 4) {
            fields_.nanae = 0;
            fields_.yuzuha = 0;
        }
        actioncode = 10;
    }
}

void Wardrobe::actionRows(int& actioncode)
{
    if (List1.text == content::label::kColourVariant && state_.costume == content::wardrobeLabel(12)) {
        Picture1.loadPicture(content::kColourVariantPicture.toString());
        state_.scene = content::kColourVariantScene;
        actioncode = 10;
    }
}

} // namespace mirel
