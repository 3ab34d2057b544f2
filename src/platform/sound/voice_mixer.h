#pragma once
// The voice clips: WAV files loaded as SDL_mixer chunks, each voice device
// on a mixing channel of its own, so that a clip cuts off only its own
// device's clip. The audio thread reports the end of a clip with the token
// the channel carries; a channel whose token is 0 reports nothing.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace mirel::sound {

class VoiceMixer {
public:
    // Called on the audio thread with the token of a clip that has ended.
    explicit VoiceMixer(std::function<void(uint64_t token)> ended);
    ~VoiceMixer();

    // Installs the end callback and the channels on a freshly opened
    // output; `closed` tells that the output has gone. While it is closed
    // no clip plays and SDL_mixer's channels do not exist, so nothing here
    // touches them.
    void install();
    void closed() { open_ = false; }

    // Needs the output open (the clip is converted to its format). The
    // same bytes loaded again, for the same output format, give the chunk
    // already converted: she says the same few clips again and again.
    Mix_Chunk* load(const QByteArray& bytes, QString& error);
    // Lets go of a loaded chunk: it is kept, while no more than
    // kKeptBytes of converted sound lie unused, for its next load.
    void free(Mix_Chunk* chunk);
    static constexpr size_t kKeptBytes = 512 * 1024;

    int takeChannel();
    void releaseChannel(int channel);

    bool play(int channel, Mix_Chunk* chunk, uint64_t token, QString& error);
    void pause(int channel);
    // False when the clip ran out just as it was paused.
    bool resume(int channel, uint64_t token);
    void halt(int channel);

    bool anyPlaying() const;
    // The loudness of every clip, 0..100, now and on every output opened later.
    void setVolume(int percent);

private:
    struct Format {
        int rate = 0;
        uint16_t format = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };
    struct Kept {
        QByteArray bytes;
        Format format;
        Mix_Chunk* chunk = nullptr;
        int users = 0;
    };
    void trimKept();

    static void channelFinished(int channel);
    void setToken(int channel, uint64_t token);
    void finished(int channel);

    std::function<void(uint64_t)> ended_;
    std::mutex mutex_;   // guards tokens_ between the GUI and the audio thread
    std::vector<uint64_t> tokens_;
    std::vector<Kept> kept_;   // the most recently loaded first
    std::vector<int> freeChannels_;
    int channelsUsed_ = 0;
    int volume_ = 128;   // SDL_mixer's scale, 0..128
    bool open_ = false;

    static VoiceMixer* s_live;   // for SDL_mixer's callback, which has no user data
};

}   // namespace mirel::sound
