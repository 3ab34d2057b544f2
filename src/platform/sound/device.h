#pragma once
// A sound device as the windows drive it: properties, named commands and
// the Done notice, on the voice mixer ("waveaudio") or the music engine
// ("sequencer").
//
// "Open"  reads the file named by FileName (relative to the current
//         directory); on an open device it first closes it, so it reopens on
//         the current FileName. A file that cannot be read or played (for
//         MIDI: anything but a well-formed Standard MIDI File) leaves the
//         device closed and silent; the first failure for a file is reported
//         once on stderr, later ones are not.
// "close" stops and releases. A sequencer device stops the music only when
//         its own piece is in it.
// "stop"  pauses at the current position.
// "play"  starts at the current position and returns at once. At the end of
//         the piece it does nothing ("prev" first).
// "prev"  stops and goes back to the start.
//
// Done is raised only when playback started by "play" runs to its end by
// itself. Playback interrupted by "close", "stop", "prev", "Open" or by
// another sequencer device taking the music over never raises it: every
// command moves the device to a new generation, and a notice from an older
// generation is dropped. The Notify, Wait and Shareable properties are
// accepted and change nothing.

#include "platform/sound_device.h"
#include "platform/sound/sequence.h"

#include <memory>

struct Mix_Chunk;

namespace mirel::sound {

class Hub;

class Device final : public SoundDevice {
public:
    Device(std::shared_ptr<Hub> hub, const QString& name);
    ~Device() override;

    void setNotify(bool) override {}
    void setWait(bool) override {}
    void setShareable(bool) override {}
    void setDeviceType(const QString& type) override { deviceType_ = type; }
    void setFileName(const QString& fileName) override { fileName_ = fileName; }
    void command(DeviceCommand command) override;

    // The system is closing: let go of everything while the output still runs.
    void detach();
    // Another device has started its piece in the music stream.
    void lostStream();
    // A notice from the audio thread, on the GUI thread.
    void finished(uint32_t generation);

private:
    enum class Kind { None, Wave, Midi };
    enum class State { Closed, AtStart, Playing, Paused, AtEnd };

    uint64_t token() const { return (uint64_t(id_) << 32) | generation_; }
    void bump() { generation_ = generation_ == 0xFFFFFFFFu ? 1 : generation_ + 1; }
    bool ownsMusic() const;
    Kind kindToOpen() const;

    void open();
    void openWave(const QByteArray& bytes);
    void openMidi(const QByteArray& bytes);
    void release();
    void stop();
    void prev();
    void play();
    void start();
    void resume();

    std::shared_ptr<Hub> hub_;
    QString name_;
    uint32_t id_ = 0;
    uint32_t generation_ = 1;
    QString deviceType_;
    QString fileName_;
    Kind kind_ = Kind::None;
    State state_ = State::Closed;
    Mix_Chunk* chunk_ = nullptr;   // waveaudio
    int channel_ = -1;
    std::shared_ptr<const Sequence> sequence_;   // sequencer
};

}   // namespace mirel::sound
