#pragma once
// A sound system that exists at once and plays once the real one is ready.
// Opening the real system (loading its libraries and the sound bank, opening
// the output) takes a tenth of a second, which the first window should not
// wait for: it happens on a worker thread, and the devices the windows
// create meanwhile record what they are told. When the real system arrives
// (on the GUI thread) each device creates its real device and replays its
// properties and commands in order, then passes everything straight on; a
// piece asked to play before then starts a little later. When no real
// system comes, the devices stay silent.

#include "platform/sound_device.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace mirel {

class DeferredSoundSystem final : public SoundSystem {
public:
    using Opener = std::function<std::unique_ptr<SoundSystem>()>;

    // Relative file names the devices are given are read from `folder`
    // (empty: as given). At the end the worker is waited for `endWait` at
    // the most.
    explicit DeferredSoundSystem(QObject* guiContext, QString folder = {},
                                 std::chrono::milliseconds endWait = std::chrono::seconds(3));
    // Waits for the worker, then closes the real system. A worker still
    // opening it after `endWait` (a sound driver stuck in its start) is left
    // behind, and what it opens is closed on it: the program ends all the
    // same.
    ~DeferredSoundSystem() override;

    // Runs `open` on a worker thread; the real system is taken over on the
    // thread of `guiContext` once it returns. Called once.
    void begin(Opener open);
    // Waits for the worker and takes its system over now (tests, the end).
    void settle();
    // The real system has been taken over, or none came.
    bool settled() const;

    std::unique_ptr<SoundDevice> createDevice(const QString& name) override;
    // Kept until the real system is there, then passed on.
    void setVolume(SoundKind kind, int percent) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}   // namespace mirel
