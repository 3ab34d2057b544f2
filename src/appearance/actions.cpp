// Her own actions: the action menu's entries for the costume she wears and
// the poses they put her in.

#include "appearance/actions.h"

#include "content/action_entries.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"

namespace mirel {

// Finds the wardrobe entry whose label is the costume she wears; a label that matches no entry
// gives 0, which standAgain treats as no costume of her own.
int costumeNumber(const GameState& state)
{
    const content::WardrobeEntry* entry = content::wardrobeEntryByLabel(state.costume);
    return entry ? entry->number : 0;
}

// Always replaces the line and face; the voice number and the voice reaction are set only when the
// line has a clip, so a silent line leaves the last voiceno as it was.
void speak(GameState& state, Reactions& reactions, const content::Say& say)
{
    state.linetext = say.line.toString();
    state.faceno = static_cast<byte>(say.face);
    if (say.voice == content::kNoVoice)
        return;
    state.voiceno = static_cast<int16>(say.voice);
    reactions.voice();
}

void apply(GameState& state, const content::Change& change)
{
    // Each of the four values takes its delta through add, in the same way whatever the row.
    add(state.mood, change.mood);
    add(state.hvalue, change.hvalue);
    add(state.affection, change.affection);
    add(state.power, change.power);
}

void Actions::offerEntries()
{
    // The menu is chosen by costume number, stage and these whereabouts; the same costume at home
    // and outdoors can offer different rows.
    const content::Whereabouts where{state_.outdoor, state_.scene, state_.outing};
    for (const content::ActionEntry* row : content::actionMenu(costumeNumber(state_), state_.level, where))
        List1.addItem(row->label.toString());
}

void Actions::poseRows()
{
    const int costume = costumeNumber(state_);
    // The row is matched by the costume and the list's chosen text; text that names no row of this
    // costume changes nothing.
    const content::ActionEntry* row = content::actionRow(costume, List1.text);
    if (!row)
        return;
    // Read before the scene is overwritten below, since waking depends on the pose she was in
    // before this entry.
    const bool asleep = state_.scene == 8;
    // The pose picture is passed with the file now shown, so keepingColour can choose the picture
    // from the file she is shown in.
    const QString picture = content::keepingColour(content::actionPicture(*row, costume), Picture1.loadedFile);
    Picture1.loadPicture(picture);
    state_.scene = static_cast<int16>(content::actionScene(*row, costume));
    // kKeepOutdoor leaves her indoor/outdoor state untouched; any other value replaces it.
    if (row->outdoor != content::kKeepOutdoor)
        state_.outdoor = static_cast<byte>(row->outdoor);
    if (row->outdoor == 1)
        state_.outing = row->label.toString();
    // Only the usual-pose entry from sleep says the wake-up line; any other row draws one of its
    // own lines with the clock.
    if (asleep && row->label == content::kUsualPoseLabel)
        speak(state_, reactions_, content::kWakeUp);
    else
        speak(state_, reactions_, row->says[drawIndex(clock_, row->sayCount())]);
    apply(state_, row->change);
}

void Actions::standAgain()
{
    const int costume = costumeNumber(state_);
    // No wardrobe entry for the costume: picture and scene are left alone.
    if (costume == 0)
        return;   // a friend's visit keeps its own picture
    const content::WardrobeEntry& own = content::wardrobeEntry(costume);
    const QString picture = content::keepingColour(QString::fromLatin1(own.picture), Picture1.loadedFile);
    // Reloading only when the file differs avoids reloading a picture already shown.
    if (Picture1.loadedFile != picture)
        Picture1.loadPicture(picture);
    state_.scene = static_cast<int16>(own.scene);
}

} // namespace mirel
