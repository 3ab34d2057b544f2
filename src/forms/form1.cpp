/*
 * Builds the main window that both editions share and handles its start, restart, exit and input
 * routing. The constructor lays out every control from the edition profile, builds the rooms on
 * the game state, the ports and those controls, and wires the music device's notify, the timer's
 * tick and the scroll bars' changes into the rooms. `Form_load` must run after construction: it
 * sets up the file list, the sound devices, the scroll ranges and the start parameters, then shows
 * her first line and picture. Input from the view arrives as a control's name and goes to that
 * control's handler.
 */
#include "forms/form1.h"

#include "content/say.h"
#include "content/system_texts.h"
#include "content/touch_lines.h"
#include "core/idle_intervals.h"

namespace mirel {

namespace {

// Where the two boxes that are never seen are kept: beyond the client area.
constexpr int kOffScreen = 2000;

}   // namespace

// Members are built in declaration order, so every control and both sound devices exist before the
// rooms that take references to them; `linetexts` and `linecodes` are declared last, so
// `conversation_` already exists when they are bound to its arrays. Picture1 and Picture3 sit at x
// = kOffScreen, beyond the client area.
Form1::Form1(GameState& state, Ports& ports, const EditionProfile& profile)
    : Label1("Label1", profile.layout.label1), Label10("Label10", profile.layout.label10),
      Command1("Command1", profile.layout.command1), Command2("Command2", profile.layout.command2),
      Command3("Command3", profile.layout.command3), Command4("Command4", profile.layout.command4),
      Command7("Command7", profile.layout.command7), Command9("Command9", profile.layout.command9),
      List1("List1", profile.layout.list1), File1("File1", profile.layout.file1),
      VScroll1("VScroll1", profile.layout.vscroll, true), HScroll1("HScroll1", profile.layout.hscroll, false),
      Picture1("Picture1", {kOffScreen, 0, 404, 824}), Picture2("Picture2", profile.layout.picture2),
      Picture3("Picture3", {kOffScreen, 900, 185, 145}), Timer1("Timer1", ports.timers),
      MMControl1(ports.sound.createDevice(QStringLiteral("Form1.MMControl1"))),
      MMControl2(ports.sound.createDevice(QStringLiteral("Form1.MMControl2"))), state_(state), ports_(ports),
      profile_(profile), speech_(state, Label1), picture_(state, Picture1, Picture2, Picture3),
      sound_(state, *MMControl1, *MMControl2, profile.fullVoices), parameters_(state, *this, ports.clock),
      zoom_(state, *this, {Label1, {&Command2, &Command3}, VScroll1, HScroll1, Timer1}),
      conversation_(state, ports.clock, *this, File1), talk_(state, ports.clock, *this),
      wardrobe_(state, *this, ports.clock, *this, List1, Picture1),
      switches_(state, *this, *this, *MMControl1, *MMControl2),
      idleTimer_(state, *this, ports.clock, *this, Timer1, Picture1, Picture3, conversation_),
      touch_(state, ports.clock, *this, {List1, Picture1, Picture2, Timer1}, [this] { List1_Click(); }),
      linetexts(conversation_.linetexts), linecodes(conversation_.linecodes)
{
    name = QStringLiteral("Form1");
    fileFolder = ports.programDir;
    // Each picture box reads its files from the program folder at the ports' picture density.
    for (PictureBox* box : {&Picture1, &Picture2, &Picture3}) {
        box->folder = ports.programDir;
        box->density = ports.pictureDensity;
    }
    // The controls are placed before the callbacks below are attached.
    placeControls();
    // Only the music device reports completion; its notify code goes to the sound room.
    MMControl1->done = [this](int notifyCode) { mmcontrol1_done(notifyCode); };
    Timer1.tick = [this] { Timer1_Timer(); };
    VScroll1.change = [this] { VScroll1_Change(); };
    HScroll1.change = [this] { HScroll1_Change(); };
}

Form1::~Form1() = default;

// The face is stored as a file name read as Latin-1; the caption stays as the text shown while
// that picture is missing.
void Form1::setupButton(CommandButton& b, const char* face, const QString& fallback)
{
    b.picture = QString::fromLatin1(face);
    b.caption = fallback;
}

// Everything here comes from the edition profile or fixed content texts; the loop at the end fixes
// the drawing order, and the full edition's window inserts its own controls among these
// afterwards.
void Form1::placeControls()
{
    using namespace content;
    caption = profile_.mainCaption.toString();
    clientSize = profile_.layout.client;
    backColor = profile_.mainBackColor;
    backgroundPicture = profile_.mainBackground.toString();

    Label1.announced = true;   // her lines
    Label1.bold = true;
    Label1.fontSize = 15.75;
    Label1.backColor = {255, 192, 192};
    Label1.foreColor = {128, 0, 0};
    Label10.caption = kFileListCaption.toString();
    Label10.foreColor = {128, 0, 0};
    Label10.opaque = false;
    File1.toolTip = kFileListToolTip.toString();
    File1.accessibleDescription = kFileListCaption.toString();
    List1.accessibleDescription = kCommandListName.toString();
    VScroll1.accessibleDescription = kVScrollName.toString();
    HScroll1.accessibleDescription = kHScrollName.toString();
    File1.pattern = kConversationPattern.toString();
    Command1.toolTip = kZoomToolTip.toString();
    setupButton(Command1, "btn_zoom.png", QStringLiteral("拡大／縮小"));
    setupButton(Command2, "btn_talk.png", QStringLiteral("会話"));
    setupButton(Command3, "btn_wardrobe.png", QStringLiteral("きせかえ"));
    setupButton(Command4, "btn_exit.png", QStringLiteral("おわる"));
    setupButton(Command7, "btn_restart.png", QStringLiteral("はじめから"));
    Command9.picture = profile_.layout.selectFace.toString();
    Command9.caption = QStringLiteral("Select");
    Picture2.mouseIcon = content::kHandCursor.toString();   // the hand over her view

    // Drawing order (later on top); the full edition's window puts its
    // panel under everything and its own buttons among these.
    for (Control* c : std::initializer_list<Control*>{&Picture1, &Picture3, &Picture2, &VScroll1, &HScroll1, &Label1,
                                                      &Command2, &Command3, &Command9, &List1, &Label10, &File1,
                                                      &Command1, &Command7, &Command4})
        addControl(*c);
}

// Matches by address, so only this very control counts, not another one with the same name.
bool Form1::hasControl(const Control& c) const
{
    for (const Control* own : controls())
        if (own == &c)
            return true;
    return false;
}

// Shared by first load and restart: three values come from the profile, while power always starts
// at 100 and the hidden parameter at 0.
void Form1::setStartParameters()
{
    state_.mood = profile_.start.mood;
    state_.hvalue = profile_.start.hvalue;
    state_.affection = profile_.start.affection;
    state_.power = 100;
    state_.hiddenparam = 0;
}

// The file list is refreshed before the default conversation file is read, and each device's flags
// and type are set before `music()` or `voice()` uses it.
void Form1::Form_load()
{
    state_.voiceno = 0;
    File1.enabled = true;
    File1.visible = true;
    File1.path = ports_.programDir;
    File1.userPath = ports_.userDir;
    File1.refresh();

    readconvfile(content::kDefaultConversationFile.toString());
    state_.userlineorder = 1;

    MMControl1->setNotify(false);
    MMControl1->setWait(true);
    MMControl1->setShareable(false);
    MMControl1->setDeviceType(QStringLiteral("sequencer"));
    music();
    MMControl2->setNotify(false);
    MMControl2->setWait(true);
    MMControl2->setShareable(false);
    MMControl2->setDeviceType(QStringLiteral("waveaudio"));
    voice();

    // The horizontal range runs from -50 to 50, so `viewx` 0 is its middle; the vertical one runs
    // from 0 to 270 with `viewy` 0 at its top.
    VScroll1.setRange(0, 270);
    VScroll1.largeChange = 50;
    VScroll1.smallChange = 20;
    HScroll1.setRange(-50, 50);
    HScroll1.largeChange = 5;
    HScroll1.smallChange = 2;
    state_.viewy = 0;
    state_.viewx = 0;

    // The title line is stored before `serihu()` shows it, and the start picture is loaded before
    // face, camera and the parameter display refresh.
    state_.linetext = profile_.titleLine.toString();
    setStartParameters();
    state_.outdoor = 0;
    kiseplus = 0;
    kiseplus2 = 0;
    Timer1.setInterval(kIdleWaitMs);
    serihu();

    picture_.loadStartPicture();
    state_.shotmode = ShotMode::Middle;
    state_.faceno = 1;
    para();
    face();
    camera();
}

// Restart: the music device steps back with Prev and plays again with the loop flag set, then the
// parameters, her place, the wardrobe sets and both friends' visits are reset before her restart
// line and start picture show.
void Form1::Command7_Click()
{
    state_.musicloop = 1;
    MMControl1->command(DeviceCommand::Prev);
    MMControl1->command(DeviceCommand::Play);
    setStartParameters();
    state_.outdoor = 0;
    state_.wardrobesets = 0;
    nanae = 0;   // a visiting friend goes home with the old game
    yuzuha = 0;
    Timer1.setInterval(kIdleWaitMs);
    state_.linetext = content::kRestartLine.toString();
    serihu();
    state_.scene = content::Pose::AtEase;
    picture_.loadStartPicture();
    state_.shotmode = ShotMode::Middle;
    state_.faceno = 1;
    para();
    face();
    camera();
}

// She shows face 14 and plays voice 42 before the question is asked; on no, or when `ports_.quit`
// is unset, the window simply stays open.
void Form1::Command4_Click()
{
    state_.faceno = 14;
    face();
    serihu();
    camera();
    state_.voiceno = 42;
    voice();
    // Each edition asks under its own main window's caption.
    if (ports_.questions.askYesNo(content::kExitQuestion.toString(), profile_.mainCaption.toString())) {
        if (ports_.quit)
            ports_.quit();
    }
}

// Unknown names are ignored; Command1 acts on a mouse press, routed through `buttonMouseDown`, not
// on a click.
void Form1::buttonClick(const QString& button)
{
    if (button == QLatin1String("Command2"))
        Command2_Click();
    else if (button == QLatin1String("Command3"))
        Command3_Click();
    else if (button == QLatin1String("Command4"))
        Command4_Click();
    else if (button == QLatin1String("Command7"))
        Command7_Click();
    else if (button == QLatin1String("Command9"))
        Command9_Click();
}

// Her view tells a screen reader what she wears.
void Form1::spoken(const content::Say& say) { lastSaid_ = {say.line.toString(), say.tone}; }

// Puts the current costume text on her view as its accessible description.
void Form1::describe() { Picture2.accessibleDescription = state_.costume; }

void Form1::buttonMouseDown(const QString& button, int mouseButton)
{
    if (button == QLatin1String("Command1"))
        Command1_mousedown(mouseButton);
}

// The press position and button pass unchanged to the touch room; presses on other pictures are
// ignored.
void Form1::pictureMouseDown(const QString& picture, int mouseButton, int x, int y)
{
    if (picture == QLatin1String("Picture2"))
        Picture2_mousedown(mouseButton, x, y);
}

// Routes by the control's name; any other name does nothing.
void Form1::listClick(const QString& list)
{
    if (list == QLatin1String("List1"))
        List1_Click();
}

void Form1::fileListClick(const QString& list)
{
    if (list == QLatin1String("File1"))
        File1_Click();
}

}   // namespace mirel
