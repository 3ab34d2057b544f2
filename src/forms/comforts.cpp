/*
 * Builds the kept settings, the start at login and the settings window together, and routes the
 * window's changes to this object's handlers or to her motion; each forwarding lambda checks its
 * target first, so an unset handler or absent motion simply ignores the change.
 */
#include "forms/comforts.h"

namespace mirel {

Comforts::Comforts(const QString& settingsPath, const QString& configHome, AutostartEntry entry, SoundSystem& sound)
    : settings(settingsPath), autostart(configHome, std::move(entry)),
      form(settings, autostart, sound, [this](bool on) {
          if (stayInFrontChanged)
              stayInFrontChanged(on);
      })
{
    form.applyVolumes();   // kept until the sound system is there
    form.desktopChanged = [this](bool on) {
        if (desktopChanged)
            desktopChanged(on);
    };
    form.motionChanged = [this](bool on) {
        if (motion_)
            motion_->setEnabled(on);
    };
}

void Comforts::follow(HerMotion* motion)
{
    // Stored before applyMotion so that the kept value applied just below reaches the new motion
    // through motionChanged.
    motion_ = motion;
    form.applyMotion();
}

}   // namespace mirel
