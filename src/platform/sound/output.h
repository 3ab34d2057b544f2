#pragma once
// The audio output: SDL's audio device with SDL_mixer mixing on it. It is
// opened while something sounds and closed while nothing does, because an
// open device keeps SDL's audio thread waking every buffer (43 times a
// second) even when it only writes silence. It reopens on the next clip or
// piece; the output format never changes, so loaded clips stay playable.

#include <QString>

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

} // namespace mirel::sound
