// The full edition's own handlers of the main window: the action and
// special menus, and the hand-over to the event window.

#include "forms/form1.h"

#include "content/menu_labels.h"
#include "content/photo_session.h"
#include "menus/menu_gates.h"

namespace mirel {

namespace label = content::label;

void Form1::Command5_Click()
{
    bool opened = false;
    openMenu(3, true, {173, 176, 241}, {255, 255, 255}, opened);
    if (!opened)
        return;
    if (isCostume(state_.costume, 12) && state_.level >= 1)
        List1.addItem(label::kColourVariant.toString());
    actions_.offerEntries();
    if (isCostume(state_.costume, content::kPhotoSessionCostume) && state_.level >= content::kPhotoSessionLevel &&
        state_.outdoor == 0)
        List1.addItem(content::kPhotoSessionLabel.toString());
}

void Form1::Command6_Click()
{
    bool opened = false;
    openMenu(4, false, {255, 255, 192}, {128, 64, 0}, opened);
    state_.gatecostume = content::wardrobeLabel(1);
    const int scene = state_.scene;
    if (scene == 9 && (yuzuha == 1 || nanae == 1)) {
        List1.addItem(label::kBack.toString());
        return;
    }
    const bool outingReady = (isCostume(state_.costume, 16) && scene == 0) || scene == 7;
    if (outingReady && state_.mood >= 60)
        List1.addItem(label::kDogWalk.toString());
    if (outingReady && state_.affection >= 1)
        List1.addItem(label::kLunch.toString());
    specials_.offerGroup(1);
    if (scene == 9) {
        List1.addItem(label::kBack.toString());
        return;
    }
    specials_.offerGroup(2);
    List1.addItem(label::kVisitYuzuha.toString());
    List1.addItem(label::kVisitNanae.toString());
}

void Form1::hmode()
{
    state_.ineventwindow = 1;   // the idle timer stands still meanwhile
    MMControl1->command(DeviceCommand::Close);
    visible = false;
    if (createEventWindow)
        createEventWindow();   // discards the old one, loads and shows a new one
}

} // namespace mirel
