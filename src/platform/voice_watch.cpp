/*
 * Wraps the device of one name from an inner sound system so that its play, stop and close
 * commands and its destruction are reported to the VoiceWatch's listeners after being passed on
 * unchanged; devices of any other name, or a failed creation, are handed back as the inner system
 * made them.
 */
#include "platform/voice_watch.h"

namespace mirel {

namespace {

class WatchedDevice : public SoundDevice {
public:
    WatchedDevice(std::unique_ptr<SoundDevice> inner, VoiceWatch& watch) : inner_(std::move(inner)), watch_(watch)
    {
        // The inner device's completion goes out through this wrapper's own done handler, read at
        // the time of the call, so a handler set after construction still hears it.
        inner_->done = [this](int code) {
            const auto notify = done;   // the handler may destroy this device
            if (notify)
                notify(code);
        };
    }
    ~WatchedDevice() override
    {
        if (watch_.stopped)
            watch_.stopped();
    }

    void setNotify(bool on) override { inner_->setNotify(on); }
    void setWait(bool on) override { inner_->setWait(on); }
    void setShareable(bool on) override { inner_->setShareable(on); }
    void setDeviceType(const QString& type) override { inner_->setDeviceType(type); }
    void setFileName(const QString& fileName) override
    {
        // Kept so that played reports the name as it was given.
        fileName_ = fileName;
        inner_->setFileName(fileName);
    }
    void command(DeviceCommand command) override
    {
        inner_->command(command);
        if (command == DeviceCommand::Play && watch_.played)
            watch_.played(fileName_);
        else if ((command == DeviceCommand::Stop || command == DeviceCommand::Close) && watch_.stopped)
            watch_.stopped();
    }

private:
    std::unique_ptr<SoundDevice> inner_;
    VoiceWatch& watch_;
    QString fileName_;
};

}   // namespace

std::unique_ptr<SoundDevice> VoiceWatch::createDevice(const QString& name)
{
    std::unique_ptr<SoundDevice> device = inner_.createDevice(name);
    if (name != watched_ || !device)
        return device;
    return std::make_unique<WatchedDevice>(std::move(device), *this);
}

}   // namespace mirel
