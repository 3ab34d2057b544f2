#pragma once
// The main window: the heroine's view, the speech label, the menu buttons,
// the command list and the file list. It holds the controls and composes
// the rooms that own the rules; each handler and
// procedure keeps its name here and hands the work to its room, so this
// header reads as the window's script. Both editions' windows are this
// one; the full edition's adds its own buttons, the parameter panel, rooms
// and entries (Form1Full, forms/form1_full.h) through the hooks below.

#include "appearance/face_camera.h"
#include "appearance/wardrobe.h"
#include "appearance/zoom.h"
#include "audio/voice_music.h"
#include "behaviour/idle_timer.h"
#include "behaviour/parameters.h"
#include "behaviour/touch.h"
#include "content/tones.h"
#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "core/ports.h"
#include "core/reactions.h"
#include "dialogue/conversation.h"
#include "dialogue/speech_label.h"
#include "dialogue/talk_topics.h"
#include "forms/edition_profile.h"
#include "persistence/switches.h"
#include "platform/form_model.h"
#include "platform/sound_device.h"
#include "platform/timer.h"

#include <functional>
#include <memory>

namespace mirel {

class Form1 : public FormModel, public MainWindowFields, public Reactions {
public:
    static constexpr int kMaxRecords = Conversation::kMaxRecords;

    Form1(GameState& state, Ports& ports, const EditionProfile& profile);
    ~Form1() override;

    // Controls. The parameter panel and the action, special and memory
    // buttons are the full edition's own (Form1Full).
    Label Label1, Label10;
    CommandButton Command1, Command2, Command3, Command4, Command7, Command9;
    ListBox List1;
    FileListBox File1;
    ScrollBar VScroll1, HScroll1;
    PictureBox Picture1, Picture2, Picture3;
    Timer Timer1;
    std::unique_ptr<SoundDevice> MMControl1;   // music
    std::unique_ptr<SoundDevice> MMControl2;   // voice

    // Handlers.
    void Form_load();
    void Command1_mousedown(int button) { zoom_.Command1_mousedown(button); }
    void Command2_Click();   // talk menu
    void Command3_Click();   // wardrobe menu
    void Command4_Click();   // exit
    void Command7_Click();   // restart
    void Command9_Click();   // system menu
    void List1_Click();      // the dispatch of a chosen entry
    void File1_Click() { conversation_.File1_Click(); }
    void VScroll1_Change() { zoom_.VScroll1_Change(); }
    void HScroll1_Change() { zoom_.HScroll1_Change(); }
    void Timer1_Timer() { idleTimer_.Timer1_Timer(); }
    void Picture2_mousedown(int button, int x, int y) { touch_.Picture2_mousedown(button, x, y); }

    // Procedures.
    void serihu() override
    {
        speech_.serihu();
        if (lineShown)
            lineShown();
    }
    void spoken(const content::Say& say) override;
    void para() override { parameters_.para(); }
    void face() override { picture_.face(); }
    void camera() override { picture_.camera(); }
    void voice() override { sound_.voice(); }
    void music() override { sound_.music(); }
    void mmcontrol1_done(int notifyCode) { sound_.mmcontrol1_done(notifyCode); }
    void readconvfile(const QString& fileName) { conversation_.readconvfile(fileName); }
    void pickuserline() { conversation_.pickuserline(); }

    // Sections of the dispatch. A row section sets `actioncode` when one of
    // its rows fires and leaves it alone otherwise.
    void talkTopic(int actioncode);                                              // 1, 3..9, 11
    void wardrobeRows(int& actioncode) { wardrobe_.wardrobeRows(actioncode); }   // 10
    void costumeComment() { wardrobe_.costumeComment(); }                        // 10
    void toggleVoice() { switches_.toggleVoice(); }                              // 51
    void toggleMusic() { switches_.toggleMusic(); }                              // 52
    void toggleUserLines() { switches_.toggleUserLines(); }                      // 53
    void toggleSlowLines() { switches_.toggleSlowLines(); }                      // 56

    const QString& fileInForce() const { return conversation_.fileInForce; }

    // Her last line set by a row of her content, with its tone (her
    // motion's; no rule reads it).
    struct SaidLine {
        QString line;
        content::Tone tone = content::Tone::Unset;
    };
    const SaidLine& lastSaid() const { return lastSaid_; }
    // Runs after each line shown in the speech label (her motion's).
    std::function<void()> lineShown;

    void describe() override;

    // Input from the view and the scenario driver.
    void buttonClick(const QString& button) override;
    void buttonMouseDown(const QString& button, int mouseButton) override;
    void pictureMouseDown(const QString& picture, int mouseButton, int x, int y) override;
    void listClick(const QString& list) override;
    void fileListClick(const QString& list) override;

    const Ports& ports() const { return ports_; }
    GameState& state() { return state_; }
    bool hasControl(const Control& c) const;

    const EditionProfile& profile() const { return profile_; }

protected:
    // What the full edition's window adds to the dispatch: its row sections
    // (run after the wardrobe's) and its coded entries; and to the system
    // menu: its entries ahead of the switches.
    virtual void editionRows(int& /*actioncode*/) {}
    virtual void editionEntry(int /*actioncode*/) {}
    virtual void editionSystemEntries() {}

    // Opens the command list as menu `mode` in its colours and stops the
    // idle timer. Returns false when a friend's visit blocks the menu: then
    // only `menumode` has changed.
    [[nodiscard]] bool openMenu(MenuMode::Id mode);
    // A button's picture, and its caption while the picture is missing.
    static void setupButton(CommandButton& b, const char* face, const QString& fallback);

    GameState& state_;
    Ports& ports_;
    const EditionProfile& profile_;

    // The rooms, in the order they are built: each takes only what it needs.
    SpeechLabel speech_;
    FaceAndCamera picture_;
    VoiceAndMusic sound_;
    Parameters parameters_;
    Zoom zoom_;
    Conversation conversation_;
    TalkTopics talk_;
    Wardrobe wardrobe_;
    Switches switches_;
    IdleTimer idleTimer_;
    Touch touch_;

private:
    void placeControls();
    SaidLine lastSaid_;
    void closeMenu();
    void setStartParameters();

public:
    // The conversation file in force (bound after the rooms are built).
    std::array<Variant, kMaxRecords>& linetexts;
    std::array<Variant, kMaxRecords>& linecodes;
};

}   // namespace mirel
