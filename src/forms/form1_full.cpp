// The full edition's own handlers of the main window: the action and
// special menus, the edition's part of the dispatch and the hand-over to
// the event window.

#include "forms/form1_full.h"

#include "content/menu_labels.h"
#include "content/photo_session.h"
#include "content/system_texts.h"
#include "menus/label_table.h"
#include "menus/menu_gates.h"

namespace mirel {

namespace label = content::label;
using namespace action;

namespace {

void setupNameLabel(Label& l, QStringView caption)
{
    l.caption = caption.toString();
    l.foreColor = {192, 0, 0};
    l.opaque = false;
}

// A gauge's figure: a screen reader says whose figure it is.
void setupValueLabel(Label& l, QStringView name)
{
    l.caption = QStringLiteral("0");
    l.spokenAs = name.toString() + QStringLiteral(" %1");
    l.foreColor = {255, 0, 0};
    l.backColor = {255, 192, 192};
}

}   // namespace

Form1Full::Form1Full(GameState& state, Ports& ports)
    : Form1(state, ports, kFullProfile), Label2("Label2", {632, 392, 49, 17}), Label3("Label3", {368, 392, 57, 17}),
      Label4("Label4", {632, 416, 49, 17}), Label5("Label5", {632, 440, 49, 17}), Label6("Label6", {632, 464, 49, 17}),
      Label7("Label7", {368, 440, 57, 17}), Label8("Label8", {368, 416, 57, 17}), Label9("Label9", {368, 464, 57, 17}),
      Line1("Line1", {440, 400}, {440, 400}, 10, {128, 128, 255}),
      Line2("Line2", {440, 424}, {440, 424}, 10, {255, 0, 0}), Line3("Line3", {440, 448}, {440, 448}, 10, {0, 192, 0}),
      Line4("Line4", {440, 472}, {440, 472}, 10, {255, 128, 0}), Shape1("Shape1", {360, 384, 337, 105}),
      Command5("Command5", {528, 152, 81, 73}), Command6("Command6", {608, 152, 81, 73}),
      Command8("Command8", {512, 504, 57, 57}), actions_(state, ports.clock, *this, List1, Picture1),
      friends_(state, *this, ports.clock, List1, Picture1), specials_(state, ports.clock, *this, List1, Picture1),
      memory_(state, *this, *this, {Command8, Timer1, *MMControl1, Picture1}, picture_, ports.programDir),
      outings_(state, List1, [this] { hmode(); })
{
    placeOwnControls();
    parameters_.showOn({Label2, Label4, Label5, Label6, Line1, Line2, Line3, Line4});
    zoom_.addMenuButtons({&Command5, &Command6});
}

Form1Full::~Form1Full() = default;

void Form1Full::placeOwnControls()
{
    using namespace content;
    setupButton(Command5, "btn_action.png", QStringLiteral("アクション"));
    setupButton(Command6, "btn_special.png", QStringLiteral("スペシャル"));
    setupButton(Command8, "btn_memory.png", QStringLiteral("ロード"));
    Command8.visible = false;   // shown after the first memory save

    setupNameLabel(Label3, kMoodName);
    setupNameLabel(Label8, kHvalueName);
    setupNameLabel(Label7, kAffectionName);
    setupNameLabel(Label9, kPowerName);
    setupValueLabel(Label2, kMoodName);
    setupValueLabel(Label4, kHvalueName);
    setupValueLabel(Label5, kAffectionName);
    setupValueLabel(Label6, kPowerName);

    // Drawing order: the frame and gauges under everything else, the action
    // and special buttons after the shared menu buttons, the memory button
    // before the restart button.
    insertControls({&Shape1, &Line1, &Line2, &Line3, &Line4, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7,
                    &Label8, &Label9},
                   Picture1);
    insertControls({&Command5, &Command6}, Command9);
    insertControls({&Command8}, Command7);
}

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
    if (SpecialTimes::ownsCode(actioncode)) {
        actions_.standAgain();   // what they do together, she does as herself
        specialEntry(actioncode);
        return;
    }
    switch (actioncode) {
    case kYuzuhaTalk:
    case kNanaeTalk: friendTalk(actioncode); break;
    case kMemorySave: memorySave(); break;
    case kSaveToFile: saveToFile(); break;
    case kLoadFromFile: loadFromFile(); break;
    default: break;
    }
}

void Form1Full::editionSystemEntries()
{
    // The memory and the save file.
    List1.addItem(label::kMemorySave.toString());
    List1.addItem(label::kSave.toString());
    List1.addItem(label::kLoad.toString());
}

void Form1Full::Command5_Click()
{
    if (!openMenu(MenuMode::Actions))
        return;
    if (offersColourVariant(state_))
        List1.addItem(label::kColourVariant.toString());
    actions_.offerEntries();   // asleep, only the way back to her usual pose
    if (offersPhotoSession(state_))
        List1.addItem(content::kPhotoSessionLabel.toString());
}

void Form1Full::Command6_Click()
{
    (void)openMenu(MenuMode::Special);   // never blocked
    state_.gatecostume = content::wardrobeLabel(content::Costume::Yukata);
    List1.items +=
        specialMenuEntries(state_, yuzuha == 1 || nanae == 1, [this](int group) { return specials_.entriesOf(group); });
}

void Form1Full::hmode()
{
    state_.ineventwindow = 1;   // the idle timer stands still meanwhile
    MMControl1->command(DeviceCommand::Close);
    visible = false;
    if (createEventWindow)
        createEventWindow();   // discards the old one, loads and shows a new one
}

}   // namespace mirel
