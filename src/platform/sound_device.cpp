/*
 * Spells device commands for logs and tests, and supplies the silent sound system. Its devices
 * accept every property and command and do nothing, so their done is never called.
 */
#include "platform/sound_device.h"

namespace mirel {

QString deviceCommandName(DeviceCommand command)
{
    switch (command) {
    case DeviceCommand::Open: return QStringLiteral("Open");
    case DeviceCommand::Close: return QStringLiteral("close");
    case DeviceCommand::Stop: return QStringLiteral("stop");
    case DeviceCommand::Play: return QStringLiteral("play");
    case DeviceCommand::Prev: return QStringLiteral("prev");
    }
    // Reached only for a value outside the enumerators; gives an empty string.
    return {};
}

namespace {
class SilentDevice : public SoundDevice {
public:
    void setNotify(bool) override {}
    void setWait(bool) override {}
    void setShareable(bool) override {}
    void setDeviceType(const QString&) override {}
    void setFileName(const QString&) override {}
    void command(DeviceCommand) override {}
};
}   // namespace

std::unique_ptr<SoundDevice> SilentSoundSystem::createDevice(const QString&)
{
    return std::make_unique<SilentDevice>();
}

}   // namespace mirel
