#pragma once
// Hears what one device is told without changing it: a sound system that
// hands out the devices of another and tells a listener when the watched
// device starts a file and when it stops (her mouth follows her voice).

#include "platform/sound_device.h"

#include <functional>

namespace mirel {

class VoiceWatch : public SoundSystem {
public:
    // Watches the device named `watched` (e.g. "Form1.MMControl2") of `inner`.
    VoiceWatch(SoundSystem& inner, QString watched) : inner_(inner), watched_(std::move(watched)) {}

    std::unique_ptr<SoundDevice> createDevice(const QString& name) override;
    void setVolume(SoundKind kind, int percent) override { inner_.setVolume(kind, percent); }

    // The watched device was told to play its file (the name as it was given).
    std::function<void(const QString& fileName)> played;
    // It was told to stop or close, or it went.
    std::function<void()> stopped;

private:
    SoundSystem& inner_;
    QString watched_;
};

}   // namespace mirel
