#pragma once
// The audio outputs. Each is opened while something sounds on it and closed
// while nothing does, because an open device keeps SDL's audio thread waking
// every buffer even when it only writes silence.
//
// The clips play on SDL's audio device with SDL_mixer mixing on it, at
// small buffers (23 ms: a clip starts within one of its "play"); it reopens
// on the next clip, and its format never changes, so loaded clips stay
// playable. The music plays on a second device of its own with large
// buffers (93 ms: about 11 wake-ups a second instead of 43), so that the
// music costs little while it plays all day and a clip's device opening or
// closing never touches it; the sound server mixes the two.

#include <QString>

#include <cstdint>
#include <functional>

namespace mirel::sound {

class Output {
public:
    // What is installed on SDL_mixer each time the output opens: the music
    // hook, the end-of-clip callback and the channels.
    using Install = std::function<void()>;

    ~Output() { close(); }

    // Initializes SDL audio and opens the device once; false, with SDL's
    // reason in `error`, when there is no output.
    bool start(Install install, QString& error);
    bool isOpen() const { return open_; }
    bool ensureOpen(QString& error);
    void close();
    // Ends SDL audio; nothing opens after it.
    void shutdown();

    int rate() const { return rate_; }

private:
    bool openDevice(QString& error);

    Install install_;
    bool started_ = false;
    bool open_ = false;
    int rate_ = 44100;
};

// While it lives, a sound server's client library gives the streams that
// connect a long latency (PULSE_LATENCY_MSEC, read as a stream connects):
// the server then asks such a stream for more about 20 times a second
// instead of 65, and wakes itself as seldom. Only the music's stream opens
// under it; the clips' stream keeps its short latency. A latency the user
// has set stands, for both.
class LongServerLatency {
public:
    static constexpr const char* kVariable = "PULSE_LATENCY_MSEC";
    static constexpr const char* kMusicLatencyMs = "200";

    LongServerLatency();
    ~LongServerLatency();
    LongServerLatency(const LongServerLatency&) = delete;
    LongServerLatency& operator=(const LongServerLatency&) = delete;

private:
    bool set_ = false;
};

// The music's own device: 16-bit stereo at the rate asked for (SDL converts
// if the hardware wants another), filled by `render` on SDL's audio thread.
// Needs SDL audio started (by the clips' Output).
class MusicOutput {
public:
    // Writes `frames` frames of 16-bit stereo; the buffer holds silence.
    using Render = void (*)(void* data, int16_t* out, int frames);

    // Frames per buffer: 93 ms at 44.1 kHz.
    static constexpr int kFrames = 4096;

    ~MusicOutput() { close(); }
    void setRender(Render render, void* data)
    {
        render_ = render;
        data_ = data;
    }
    bool isOpen() const { return device_ != 0; }
    // Opens the device paused: `run` lets it play. The commands of one
    // stretch of the GUI thread (a piece started, then closed or replaced
    // at once) all come before its first buffer.
    bool ensureOpen(int rate, QString& error);
    void run();
    void close();

private:
    static void callback(void* self, uint8_t* stream, int bytes);

    Render render_ = nullptr;
    void* data_ = nullptr;
    uint32_t device_ = 0;
};

}   // namespace mirel::sound
