#pragma once
// The sound device the windows drive: a multimedia control that is steered
// only by assigning properties and sending commands, and that reports the
// natural end of playback through `done`.

#include <QString>
#include <functional>
#include <memory>

namespace mirel {

enum class DeviceCommand { Open, Close, Stop, Play, Prev };

// A command as the logs and the tests spell it: "Open", "close", "stop",
// "play", "prev".
QString deviceCommandName(DeviceCommand command);

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual void setNotify(bool on) = 0;
    virtual void setWait(bool on) = 0;
    virtual void setShareable(bool on) = 0;
    virtual void setDeviceType(const QString& type) = 0;   // "sequencer" or "waveaudio"
    virtual void setFileName(
        const QString&
            fileName) = 0;   // a relative name is read from the folder the system was given, else the current directory
    // Play returns at once; playback runs in the background.
    virtual void command(DeviceCommand command) = 0;

    // Called on the GUI thread when playback started by Play has finished
    // by itself. The argument is the notify code (unused by the program).
    std::function<void(int notifyCode)> done;
};

// The two loudnesses the user sets: every voice clip, every piece of music.
enum class SoundKind { Voice, Music };

// Creates the devices of the windows. A window owns its devices for its
// lifetime; `name` is "Form1.MMControl1" and the like (for logs and tests).
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual std::unique_ptr<SoundDevice> createDevice(const QString& name) = 0;
    // The loudness of every clip or every piece, 0 (silent) to 100 (as
    // recorded), at once for what sounds now and for all that follows.
    // The devices know nothing of it. Values outside 0..100 are clamped.
    virtual void setVolume(SoundKind /*kind*/, int /*percent*/) {}
};

// Plays nothing. Used when no audio output can be opened.
class SilentSoundSystem : public SoundSystem {
public:
    std::unique_ptr<SoundDevice> createDevice(const QString& name) override;
};

}   // namespace mirel
