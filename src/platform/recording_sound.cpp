/*
 * Devices enter themselves in the system's name map when built and leave it when destroyed, so a
 * lookup by name finds only live devices.
 */
#include "platform/recording_sound.h"

namespace mirel {

namespace {
// Removes itself from the registry when its owner destroys it.
class RegisteredDevice : public RecordingDevice {
public:
    RegisteredDevice(std::map<QString, RecordingDevice*>& registry, QString name)
        : registry_(registry), name_(std::move(name))
    {
        registry_[name_] = this;
    }
    ~RegisteredDevice() override
    {
        auto it = registry_.find(name_);
        // A later device of the same name replaces this one in the map; the check keeps this one's
        // destruction from erasing the newer entry.
        if (it != registry_.end() && it->second == this)
            registry_.erase(it);
    }

private:
    std::map<QString, RecordingDevice*>& registry_;
    QString name_;
};
}   // namespace

std::unique_ptr<SoundDevice> RecordingSoundSystem::createDevice(const QString& name)
{
    return std::make_unique<RegisteredDevice>(devices_, name);
}

RecordingDevice* RecordingSoundSystem::device(const QString& name) const
{
    auto it = devices_.find(name);
    return it == devices_.end() ? nullptr : it->second;
}

}   // namespace mirel
