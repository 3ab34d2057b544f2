#pragma once
// The settings window: her window in front of the others, the program
// started at login, and the loudness of her voice and of the music. Each
// change acts at once and is kept for the next start; the window reads the
// present values each time it opens.

#include "platform/autostart.h"
#include "platform/form_model.h"
#include "platform/sound_device.h"
#include "platform/user_settings.h"

#include <functional>

namespace mirel {

class SettingsForm : public FormModel {
public:
    // `stayInFrontChanged` runs with each new value of the setting (the
    // desktop keeps her window in front).
    SettingsForm(UserSettings& settings, Autostart& autostart, SoundSystem& sound,
                 std::function<void(bool)> stayInFrontChanged = {});

    CheckBox Check1;                        // stay in front
    CheckBox Check2;                        // start at login
    CheckBox Check3;                        // her motion
    Label Label1, Label2, Label3, Label4;   // the volumes' names and figures
    Slider Slider1;                         // voice volume
    Slider Slider2;                         // music volume
    CommandButton Command1;                 // close
    CheckBox Check4;                        // she stands on the desktop
    CheckBox Check5;                        // her balloon fades
    Label Label5, Label6;                   // her height's name and size
    Slider Slider3;                         // her height on the desktop: 0 small, 1 as drawn, 2 large

    // Applies the kept volumes to the sound system (at start).
    void applyVolumes();
    // Shows the window with the present values.
    void open();
    void close() { visible = false; }

    void buttonClick(const QString& button) override;
    bool handlesCloseBox() const override { return true; }
    void closeBox() override { close(); }

    // Runs with each new value of the motion box, and with the kept value
    // when `applyMotion` is called (at start).
    std::function<void(bool)> motionChanged;
    void applyMotion();
    // Runs with each new value of the desktop box.
    std::function<void(bool)> desktopChanged;
    // Runs after her height or the balloon's fading changed.
    std::function<void()> desktopLookChanged;
    bool closesOnEscape() const override { return true; }

private:
    void read();
    void showFigures();
    void onUserTick(CheckBox& box, std::function<void(bool)> act);
    void onUserSlide(Slider& slider, std::function<void(int)> act);

    UserSettings& settings_;
    Autostart& autostart_;
    SoundSystem& sound_;
    std::function<void(bool)> stayInFrontChanged_;
    bool reading_ = false;
};

}   // namespace mirel
