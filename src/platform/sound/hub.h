#pragma once
// The open sound system: the output, the voice mixer and the music engine,
// the devices that use them, and the notices from the audio thread that it
// hands to the GUI thread. Shared by the system and its devices, so that a
// device that outlives the system finds it closed instead of dangling.

#include "platform/sound/music_player.h"
#include "platform/sound/output.h"
#include "platform/sound/voice_mixer.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

namespace mirel::sound {

class Device;

class Hub {
public:
    // Opens the output and readies the music: the kept tunes, and the
    // sound bank unless every tune is kept; nullptr, after one warning
    // line, when there is no output.
    static std::shared_ptr<Hub> open(QObject* gui);
    explicit Hub(QObject* gui);
    ~Hub() { shutdown(); }
    void shutdown();

    bool isOpen() const { return open_; }
    int rate() const { return output_.rate(); }
    // The rate MIDI pieces are read at.
    int musicRate() const { return music_ ? music_->synthRate() : rate(); }
    VoiceMixer& voices() { return voices_; }
    bool canPlayMidi() const { return music_ != nullptr; }
    // For tests and the benchmark: nullptr without a sound bank.
    MusicPlayer* music() { return music_.get(); }

    uint32_t add(Device* device);
    void remove(uint32_t id) { devices_.remove(id); }

    // Opens the output for a device about to sound, the music's or the
    // clips' (says once per file when it cannot).
    bool wake(const QString& fileName, bool music);
    // Closes the outputs a moment after their last sound, unless another
    // starts: the clips' a quarter second after, the music's a second.
    void quietSoon();

    uint32_t musicOwner() const { return musicOwner_; }
    void startMusic(uint32_t owner, std::shared_ptr<const Sequence> sequence, uint64_t token);
    void pauseMusic() { music_->pause(); }
    void resumeMusic(uint64_t token) { music_->resume(token); }
    void haltMusic();
    void disarmMusic() { music_->disarm(); }
    // A piece is about to play: it is looked for among the kept tunes, or
    // the synthesizer gets the presets it selects.
    void prepareMusic(const Sequence& sequence) { music_->prepare(sequence); }

    void warnOnce(const QString& fileName, const QString& why);

    // The loudness of the clips and of the music, 0..100.
    void setVolume(bool music, int percent);

private:
    void install();
    // The clips' output, and with `music` the music's too, if nothing sounds on it.
    void closeIfQuiet(bool music);
    static void quietLive();   // quietSoon on the live system, if any
    static void renderMusic(void* hub, int16_t* out, int frames);
    static void mixMusic(void* hub, uint8_t* stream, int bytes);
    void shareOneOutput();
    static void post(QObject* gui, uint64_t token);
    static void deliver(uint64_t token);

    static Hub* s_live;

    QObject* gui_;
    Output output_;
    MusicOutput musicOutput_;
    VoiceMixer voices_;
    std::unique_ptr<MusicPlayer> music_;
    bool open_ = false;
    bool sharedOutput_ = false;   // the music in the clips' output: the driver opens one at a time
    QHash<uint32_t, Device*> devices_;
    uint32_t nextId_ = 1;
    uint32_t musicOwner_ = 0;
    uint64_t quietChecks_ = 0;
    std::atomic<int> musicVolume_{100};   // read on the audio thread
    QSet<QString> warned_;
};

}   // namespace mirel::sound
