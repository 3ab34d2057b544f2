// Her own actions: the action menu's entries for the costume she wears and
// the poses they put her in.

#include "appearance/actions.h"

#include "content/action_entries.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/speak.h"
#include "core/time_of_day.h"

namespace mirel {

void Actions::offerEntries()
{
    // Unlike the plain edition, the whereabouts also carry whether the clock's time is evening, so
    // the menu can differ by time of day.
    const content::Whereabouts where{state_.outdoor, state_.scene, state_.outing, isEvening(clock_.now())};
    for (const content::ActionEntry* row :
         content::actionMenu(content::costumeNumber(state_.costume), state_.level, where))
        List1.addItem(row->label.toString());
}

void Actions::poseRows()
{
    const int costume = content::costumeNumber(state_.costume);
    // Null when the chosen text is no row of this costume; then nothing below runs.
    const content::ActionEntry* row = content::actionRow(costume, List1.text);
    if (!row)
        return;
    const bool asleep = state_.scene == content::Pose::Asleep;
    const QString picture = content::keepingColour(content::actionPicture(*row, costume), Picture1.loadedFile);
    Picture1.loadPicture(picture);
    state_.scene = static_cast<int16>(content::actionScene(*row, costume));
    // Outdoor value 1 also stores the row's label as the outing, which offerEntries then passes in
    // the whereabouts.
    if (row->outdoor != content::kKeepOutdoor)
        state_.outdoor = static_cast<byte>(row->outdoor);
    if (row->outdoor == 1)
        state_.outing = row->label.toString();
    // From sleep, the usual-pose entry says the fixed wake-up line; otherwise drawIndex picks one
    // of the row's sayCount lines.
    if (asleep && row->label == content::kUsualPoseLabel)
        speak(state_, reactions_, content::kWakeUp);
    else
        speak(state_, reactions_, row->says[drawIndex(clock_, row->sayCount())]);
    apply(state_, row->change);
}

void Actions::standAgain()
{
    const int costume = content::costumeNumber(state_.costume);
    // Costume::None means no wardrobe entry: the shown picture and scene stay.
    if (costume == content::Costume::None)
        return;   // a friend's visit keeps its own picture
    const content::WardrobeEntry& own = content::wardrobeEntry(costume);
    const QString picture = content::keepingColour(QString::fromLatin1(own.picture), Picture1.loadedFile);
    // The file is loaded again only when keepingColour chose a different one.
    if (Picture1.loadedFile != picture)
        Picture1.loadPicture(picture);
    state_.scene = static_cast<int16>(own.scene);
}

}   // namespace mirel
