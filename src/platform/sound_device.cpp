#include "platform/sound_device.h"

namespace mirel {

namespace {
class SilentDevice : public SoundDevice {
public:
    void setNotify(bool) override {}
    void setWait(bool) override {}
    void setShareable(bool) override {}
    void setDeviceType(const QString&) override {}
    void setFileName(const QString&) override {}
    void command(const QString&) override {}
};
} // namespace

std::unique_ptr<SoundDevice> SilentSoundSystem::createDevice(const QString&)
{
    return std::make_unique<SilentDevice>();
}

} // namespace mirel
