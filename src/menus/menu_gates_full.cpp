// The full edition's menus: the wardrobe's every entry whose gate is open,
// the action menu's own entries and the special menu.

#include "menus/menu_gates.h"

#include "content/menu_labels.h"
#include "content/photo_session.h"

namespace mirel {

QList<int> wardrobeMenuEntries(const GameState& state, byte kiseplus, byte kiseplus2, const QDateTime& /*now*/)
{
    QList<int> entries;
    for (int entry = 1; entry <= content::kCostumeCount; ++entry)
        if (fullWardrobeOffers(entry, state, kiseplus, kiseplus2))
            entries.append(entry);
    return entries;
}

using content::Costume;
using content::Pose;

bool offersColourVariant(const GameState& s)
{
    const int costume = content::costumeNumber(s.costume);
    return costume != Costume::None && !content::wardrobeEntry(costume).pictures.colourTwins.empty() && s.level >= 1 &&
           s.scene != Pose::Asleep;
}

bool offersPhotoSession(const GameState& s)
{
    return content::hasTrait(s.costume, content::kPhotoSession) && s.level >= content::kPhotoSessionLevel &&
           s.outdoor == 0 && s.scene != Pose::Asleep;
}

QStringList specialMenuEntries(const GameState& s, bool friendVisiting,
                               const std::function<QStringList(int group)>& group)
{
    namespace label = content::label;
    const int scene = s.scene;
    if (scene == Pose::Visit && friendVisiting)
        return {label::kBack.toString()};
    QStringList entries;
    // Ready to go out: at ease in a costume ready for it, or held gracefully.
    const bool outingReady =
        (content::hasTrait(s.costume, content::kReadyToGoOut) && scene == Pose::AtEase) || scene == Pose::Graceful;
    if (outingReady && s.mood >= 60)
        entries.append(label::kDogWalk.toString());
    if (outingReady && s.affection >= 1)
        entries.append(label::kLunch.toString());
    entries.append(group(1));
    if (scene == Pose::Visit) {
        entries.append(label::kBack.toString());
        return entries;
    }
    entries.append(group(2));
    entries.append(label::kVisitYuzuha.toString());
    entries.append(label::kVisitNanae.toString());
    return entries;
}

}   // namespace mirel
