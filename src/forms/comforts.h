#pragma once
// The user's comforts around her, wired once for the program and the
// scenario driver: the kept settings, the start at login, the settings
// window, and what each setting acts on (her motion, her window in front).

#include "forms/motion.h"
#include "forms/settings_form.h"
#include "platform/autostart.h"
#include "platform/sound_device.h"
#include "platform/user_settings.h"

#include <functional>

namespace mirel {

class Comforts {
public:
    // The settings are kept in the file `settingsPath`, the start at login
    // in `configHome`; the kept volumes are applied to `sound` at once.
    Comforts(const QString& settingsPath, const QString& configHome, AutostartEntry entry, SoundSystem& sound);
    Comforts(const Comforts&) = delete;
    Comforts& operator=(const Comforts&) = delete;

    UserSettings settings;
    Autostart autostart;
    SettingsForm form;

    // Her motion follows the motion box from now on, starting with the
    // kept value; nullptr: none any more (it is going).
    void follow(HerMotion* motion);
    // Runs with each new value of the stay-in-front box.
    std::function<void(bool)> stayInFrontChanged;
    // The desktop mode switched from anywhere (the command line, the tray,
    // her menu): kept, shown by the settings window's box, and
    // `desktopChanged` runs when it changes.
    void setDesktopMode(bool on) { form.Check4.setChecked(on); }
    std::function<void(bool)> desktopChanged;

private:
    HerMotion* motion_ = nullptr;
};

}   // namespace mirel
