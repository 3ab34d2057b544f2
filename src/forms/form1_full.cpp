// The full edition's own handlers of the main window: the action and
// special menus, the edition's part of the dispatch and the hand-over to
// the event window.

#include "forms/form1_full.h"

#include "content/menu_labels.h"
#include "content/photo_session.h"
#include "menus/action_codes.h"
#include "menus/menu_gates.h"

namespace mirel {

namespace label = content::label;
using namespace action;

Form1Full::Form1Full(GameState& state, Ports& ports)
    : Form1(state, ports, kFullProfile), actions_(state, ports.clock, *this, List1, Picture1),
      friends_(state, *this, ports.clock, List1, Picture1), specials_(state, ports.clock, *this, List1, Picture1),
      memory_(state, *this, *this, {Command8, Timer1, *MMControl1}, picture_, ports.programDir),
      outings_(state, List1, [this] { hmode(); })
{
}

Form1Full::~Form1Full() = default;

void Form1Full::buttonClick(const QString& button)
{
    if (button == QLatin1String("Command5"))
        Command5_Click();
    else if (button == QLatin1String("Command6"))
        Command6_Click();
    else if (button == QLatin1String("Command8"))
        Command8_Click();
    else
        Form1::buttonClick(button);
}

void Form1Full::editionRows(int& actioncode)
{
    actionRows(actioncode);
    friendRows(actioncode);
    specialRows(actioncode);
    outingRows();
}

void Form1Full::editionEntry(int actioncode)
{
    switch (actioncode) {
    case kYuzuhaTalk: case kNanaeTalk:
        friendTalk(actioncode);
        break;
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28:
        static_assert(kSpecialFirst == 21 && kSpecialLast == 28);
        actions_.standAgain();   // what they do together, she does as herself
        specialEntry(actioncode);
        break;
    case kMemorySave:
        memorySave();
        break;
    case kSaveToFile:
        saveToFile();
        break;
    case kLoadFromFile:
        loadFromFile();
        break;
    default:
        break;
    }
}

void Form1Full::Command5_Click()
{
    bool opened = false;
    openMenu(MenuMode::Actions, true, {173, 176, 241}, {255, 255, 255}, opened);
    if (!opened)
        return;
    // Asleep (pose 8) she is only offered to be woken (the actions' own rule).
    const bool awake = state_.scene != content::Pose::Asleep;
    if (content::costumeNumber(state_.costume) == content::Costume::OnePiece && state_.level >= 1 && awake)
        List1.addItem(label::kColourVariant.toString());
    actions_.offerEntries();
    if (content::costumeNumber(state_.costume) == content::kPhotoSessionCostume && state_.level >= content::kPhotoSessionLevel &&
        state_.outdoor == 0 && awake)
        List1.addItem(content::kPhotoSessionLabel.toString());
}

void Form1Full::Command6_Click()
{
    bool opened = false;
    openMenu(MenuMode::Special, false, {255, 255, 192}, {128, 64, 0}, opened);
    state_.gatecostume = content::wardrobeLabel(content::Costume::Yukata);
    const int scene = state_.scene;
    if (scene == content::Pose::Visit && (yuzuha == 1 || nanae == 1)) {
        List1.addItem(label::kBack.toString());
        return;
    }
    const bool outingReady = (content::costumeNumber(state_.costume) == content::Costume::Tracksuit && scene == content::Pose::AtEase) || scene == content::Pose::Graceful;
    if (outingReady && state_.mood >= 60)
        List1.addItem(label::kDogWalk.toString());
    if (outingReady && state_.affection >= 1)
        List1.addItem(label::kLunch.toString());
    specials_.offerGroup(1);
    if (scene == content::Pose::Visit) {
        List1.addItem(label::kBack.toString());
        return;
    }
    specials_.offerGroup(2);
    List1.addItem(label::kVisitYuzuha.toString());
    List1.addItem(label::kVisitNanae.toString());
}

void Form1Full::hmode()
{
    state_.ineventwindow = 1;   // the idle timer stands still meanwhile
    MMControl1->command(DeviceCommand::Close);
    visible = false;
    if (createEventWindow)
        createEventWindow();   // discards the old one, loads and shows a new one
}

} // namespace mirel
