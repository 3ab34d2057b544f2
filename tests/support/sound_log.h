#pragma once
// What recording sound devices were told: the clips a device's log says it
// played, and a recording sound system with one log for all its devices.

#include "platform/recording_sound.h"

#include <QStringList>
#include <memory>
#include <utility>

namespace mirel::test {

// The files played, one per "play" command, from a device log that starts
// with the device on `lastFile`.
inline QStringList clipsPlayed(const QStringList& log, QString lastFile = {})
{
    QStringList played;
    for (const QString& entry : log) {
        if (entry.startsWith(QLatin1String("FileName=")))
            lastFile = entry.mid(9);
        else if (entry == QLatin1String("play"))
            played << lastFile;
    }
    return played;
}

// Every property assignment and command appears as "<device>: <entry>" in
// the order the devices were told, across devices; each device also keeps
// its own log, as a recording device does.
class SharedLogSound : public SoundSystem {
public:
    std::unique_ptr<SoundDevice> createDevice(const QString& name) override
    {
        return std::make_unique<Device>(log, name);
    }
    QStringList take() { return std::exchange(log, {}); }
    QStringList log;

private:
    class Device : public RecordingDevice {
    public:
        Device(QStringList& shared, QString name) : shared_(shared), name_(std::move(name)) {}
        void setNotify(bool on) override
        {
            RecordingDevice::setNotify(on);
            share();
        }
        void setWait(bool on) override
        {
            RecordingDevice::setWait(on);
            share();
        }
        void setShareable(bool on) override
        {
            RecordingDevice::setShareable(on);
            share();
        }
        void setDeviceType(const QString& type) override
        {
            RecordingDevice::setDeviceType(type);
            share();
        }
        void setFileName(const QString& file) override
        {
            RecordingDevice::setFileName(file);
            share();
        }
        void command(DeviceCommand command) override
        {
            RecordingDevice::command(command);
            share();
        }

    private:
        // Copies the entry just recorded to the shared log.
        void share() { shared_.append(name_ + QStringLiteral(": ") + log.last()); }
        QStringList& shared_;
        QString name_;
    };
};

}   // namespace mirel::test
