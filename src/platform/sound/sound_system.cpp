/*
 * Wraps a sound Hub in the SoundSystem interface. openSdlSoundSystem opens the hub for the GUI
 * context and gives nullptr when it cannot. Each device created is handed the shared hub, and
 * destroying the system shuts the hub down.
 */
#include "platform/sdl_sound.h"

#include "platform/sound/device.h"
#include "platform/sound/hub.h"

namespace mirel {
namespace {

class SdlSoundSystem final : public SoundSystem {
public:
    explicit SdlSoundSystem(std::shared_ptr<sound::Hub> hub) : hub_(std::move(hub)) {}
    ~SdlSoundSystem() override { hub_->shutdown(); }

    std::unique_ptr<SoundDevice> createDevice(const QString& name) override
    {
        return std::make_unique<sound::Device>(hub_, name);
    }
    // The hub takes a flag: true for music, false for voice clips.
    void setVolume(SoundKind kind, int percent) override { hub_->setVolume(kind == SoundKind::Music, percent); }

private:
    std::shared_ptr<sound::Hub> hub_;
};

}   // namespace

std::unique_ptr<SoundSystem> openSdlSoundSystem(QObject* guiContext)
{
    auto hub = sound::Hub::open(guiContext);
    if (!hub)
        return nullptr;
    return std::make_unique<SdlSoundSystem>(std::move(hub));
}

}   // namespace mirel
