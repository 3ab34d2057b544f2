#pragma once
// A sound system that plays nothing and records every property assignment
// and command, per device, in order. Used by tests and the scenario driver.

#include "platform/sound_device.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace mirel {

class RecordingDevice : public SoundDevice {
public:
    void setNotify(bool on) override { log.append(QStringLiteral("Notify=") + flag(on)); }
    void setWait(bool on) override { log.append(QStringLiteral("Wait=") + flag(on)); }
    void setShareable(bool on) override { log.append(QStringLiteral("Shareable=") + flag(on)); }
    void setDeviceType(const QString& type) override { log.append(QStringLiteral("DeviceType=") + type); }
    void setFileName(const QString& name) override
    {
        fileName = name;
        log.append(QStringLiteral("FileName=") + name);
    }
    void command(DeviceCommand command) override { log.append(deviceCommandName(command)); }

    // Reports the natural end of playback, as the real device would (the
    // handler may destroy the device).
    void raiseDone(int notifyCode = 1)
    {
        const auto notify = done;
        if (notify)
            notify(notifyCode);
    }

    QStringList takeLog() { return std::exchange(log, {}); }

    QString fileName;
    QStringList log;

private:
    static QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }
};

class RecordingSoundSystem : public SoundSystem {
public:
    std::unique_ptr<SoundDevice> createDevice(const QString& name) override;
    void setVolume(SoundKind kind, int percent) override
    {
        (kind == SoundKind::Voice ? voiceVolume : musicVolume) = std::clamp(percent, 0, 100);
    }
    int voiceVolume = 100;
    int musicVolume = 100;

    // The live device of that name, or nullptr once its owner destroyed it.
    RecordingDevice* device(const QString& name) const;
    const std::map<QString, RecordingDevice*>& devices() const { return devices_; }

private:
    std::map<QString, RecordingDevice*> devices_;
};

}   // namespace mirel
