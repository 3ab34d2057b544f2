// Costume changes and her comment on the new outfit.

#include "appearance/wardrobe.h"

#include "content/menu_labels.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "content/action_entries.h"
#include "core/action_codes.h"
#include "core/speak.h"

namespace mirel {

// Walks every entry of content::kWardrobe and acts on the one whose label equals the list's chosen
// text. It records the costume name, loads the entry's picture into the body box, takes the
// entry's pose as the scene and sets actioncode so the costume comment follows. With no matching
// label, actioncode is left as it was.
void Wardrobe::wardrobeRows(int& actioncode)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        if (List1.text != QStringView(entry.label))
            continue;
        state_.costume = List1.text;
        Picture1.loadPicture(QString::fromLatin1(entry.picture));
        state_.scene = static_cast<int16>(entry.scene);
        // Costumes flagged as ending a visit also clear nanae and yuzuha.
        if (entry.is(content::kEndsVisit)) {
            fields_.nanae = 0;
            fields_.yuzuha = 0;
        }
        actioncode = action::kCostumeComment;
    }
}

void Wardrobe::actionRows(int& actioncode)
{
    const int costume = content::costumeNumber(state_.costume);
    // Fires only for the colour-variant row, and only while a known costume is worn.
    if (List1.text != content::label::kColourVariant || costume == content::Costume::None)
        return;
    const content::WardrobeEntry& worn = content::wardrobeEntry(costume);
    // A costume without colour twins leaves actioncode untouched, so no comment follows.
    if (worn.pictures.colourTwins.empty())
        return;
    // Her own picture in the other colour, in her own pose.
    Picture1.loadPicture(worn.pictures.colourTwins.front().variant.toString());
    state_.scene = static_cast<int16>(worn.scene);
    actioncode = action::kCostumeComment;
}

void Wardrobe::wakeToDress()
{
    if (state_.scene != content::Pose::Asleep)
        return;
    // A costume number of zero takes the else branch: no own picture is loaded and she is set at
    // ease.
    if (const int costume = content::costumeNumber(state_.costume)) {
        const content::WardrobeEntry& own = content::wardrobeEntry(costume);
        // The currently loaded file goes to keepingColour, so the costume picture chosen can
        // depend on the variant now shown.
        Picture1.loadPicture(content::keepingColour(QString::fromLatin1(own.picture), Picture1.loadedFile));
        state_.scene = static_cast<int16>(own.scene);
    } else {
        state_.scene = content::Pose::AtEase;
    }
    // The lines are redrawn after speak has updated the state; face pastes into the body picture
    // before camera composes the view from it.
    speak(state_, reactions_, content::kWokenToDress);
    reactions_.face();
    reactions_.serihu();
    reactions_.camera();
}

void Wardrobe::comeHome()
{
    const int costume = content::costumeNumber(state_.costume);
    const content::ActionEntry* home = content::actionRow(costume, content::kGoHomeLabel);
    // Without a costume or a go-home row, the picture and scene are left unchanged.
    if (costume == content::Costume::None || !home)
        return;
    const QString picture = content::keepingColour(content::actionPicture(*home, costume), Picture1.loadedFile);
    // An already loaded picture is not loaded again.
    if (Picture1.loadedFile != picture)
        Picture1.loadPicture(picture);
    state_.scene = static_cast<int16>(content::actionScene(*home, costume));
}

}   // namespace mirel
