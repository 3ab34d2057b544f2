#pragma once
// The main window: the heroine's view, the speech label, the menu buttons,
// the command list, the file list and the parameter panel. Its procedures
// are defined in the rooms of the subsystems that own them.

#include "core/game_state.h"
#include "core/ports.h"
#include "core/variant.h"
#include "platform/form_model.h"
#include "platform/sound_device.h"
#include "platform/timer.h"

#include <array>
#include <memory>

namespace mirel {

class Form1 : public FormModel {
public:
    static constexpr int kMaxRecords = 101;

    Form1(GameState& state, Ports& ports);
    ~Form1() override;

    // Controls. Those the platonic edition lacks exist here but are never
    // shown, listed or used there.
    Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10;
    CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9;
    ListBox List1;
    FileListBox File1;
    ScrollBar VScroll1, HScroll1;
    PictureBox Picture1, Picture2, Picture3;
    LineShape Line1, Line2, Line3, Line4;
    Shape Shape1;
    Timer Timer1;
    std::unique_ptr<SoundDevice> MMControl1;   // music
    std::unique_ptr<SoundDevice> MMControl2;   // voice

    // The window's own fields.
    int16 nanae = 0;
    int16 yuzuha = 0;
    byte kiseplus = 0;
    byte kiseplus2 = 0;
    byte com2 = 0;
    QString MyPos;
    QString openFacePicture; // the last face shown with open eyes (1..30): what "keep the face" keeps
    QString fileInForce;     // the conversation file whose lines she speaks; empty: the default file
    std::array<Variant, kMaxRecords> linetexts;
    std::array<Variant, kMaxRecords> linecodes;

    // Handlers.
    void Form_load();
    void Command1_mousedown(int button);   // zoom
    void Command2_Click();   // talk menu
    void Command3_Click();   // wardrobe menu
    void Command4_Click();   // exit
    void Command5_Click();   // per-costume action menu (full edition)
    void Command6_Click();   // special menu (full edition)
    void Command7_Click();   // restart
    void Command8_Click();   // memory load (full edition)
    void Command9_Click();   // system menu
    void List1_Click();      // the dispatch of a chosen entry
    void File1_Click();      // a conversation file chosen
    void VScroll1_Change();
    void HScroll1_Change();
    void Timer1_Timer();     // idle and blink
    void Picture2_mousedown(int button, int x, int y);   // a touch

    // Procedures.
    void serihu();           // shows linetext in the speech label
    void para();             // per-turn parameter rules and gauges
    void face();             // pastes the face picture into the source box
    void camera();           // composes the view from the source box
    void voice();            // plays clip voiceno
    void music();            // plays the main music
    void mmcontrol1_done(int notifyCode);
    void readconvfile(const QString& fileName);
    void pickuserline();     // the next user line of the file in force

    // Sections of the dispatch. A row section sets `actioncode` when one of
    // its rows fires and leaves it alone otherwise.
    void talkTopic(int actioncode);          // codes 1, 3..9, 11
    void wardrobeRows(int& actioncode);      // costume changes: 10
    void actionRows(int& actioncode);        // the colour variant: 10
    void costumeComment();                   // code 10
    void friendRows(int& actioncode);        // full edition: 14, 15
    void friendTalk(int actioncode);         // full edition: 14, 15
    void outingRows();                       // full edition: the outings
    void memorySave();                       // full edition: 50
    void saveToFile();                       // full edition: 54
    void loadFromFile();                     // full edition: 55
    void toggleVoice();                      // 51
    void toggleMusic();                      // 52
    void toggleUserLines();                  // 53
    void toggleSlowLines();                  // 56

    // Event window (full edition): `hmode` leaves the main window for it;
    // the program sets `createEventWindow`, which discards the old event
    // window and creates, loads and shows a new one.
    void hmode();
    std::function<void()> createEventWindow;

    // Input from the view and the scenario driver.
    void buttonClick(const QString& button) override;
    void buttonMouseDown(const QString& button, int mouseButton) override;
    void pictureMouseDown(const QString& picture, int mouseButton, int x, int y) override;
    void listClick(const QString& list) override;
    void fileListClick(const QString& list) override;

    const Ports& ports() const { return ports_; }
    GameState& state() { return state_; }
    bool hasControl(const Control& c) const;

private:
    void placeControls();
    void openMenu(int mode, bool blockedInScene9, Color back, Color fore, bool& opened);
    void closeMenu();
    void loadStartPicture();
    void setStartParameters();

    GameState& state_;
    Ports& ports_;
};

} // namespace mirel
