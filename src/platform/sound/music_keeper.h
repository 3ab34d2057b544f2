#pragma once
// Renders tunes into the cache folder (kept_music.h) on a thread of its own
// at the lowest priority, with a synthesizer of its own that lives only
// while there is work: the music that plays is never held up by it.

#include "platform/sound/kept_music.h"
#include "platform/sound/sequence.h"
#include "platform/sound/synth_settings.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <sys/types.h>

namespace mirel::sound {

class KeptTune;

class MusicKeeper {
public:
    struct Job {
        std::shared_ptr<const Sequence> sequence;   // read at the synthesizer's rate
        uint64_t key = 0;
    };
    // Called on the keeper's thread when a tune has been kept.
    using Kept = std::function<void(uint64_t key, std::shared_ptr<const KeptTune> tune)>;

    MusicKeeper(QString folder, QByteArray soundFont, int outputRate, const SynthSettings& settings, Kept kept);
    ~MusicKeeper();   // an unfinished tune is dropped
    MusicKeeper(const MusicKeeper&) = delete;
    MusicKeeper& operator=(const MusicKeeper&) = delete;

    // Renders the tune unless it was asked for already.
    void keep(Job job);
    // Waits until every tune asked for has been kept or given up (tests).
    void waitIdle();

    // Frames of ring-out after a piece's end after which it is given up
    // (a note that never ends): such a piece is synthesized each time.
    static constexpr int kMaxRingOutSeconds = 30;

private:
    void run();
    void render(const Job& job, std::unique_ptr<class MusicEngine>& engine);

    const QString folder_;
    const QByteArray soundFont_;
    const int outputRate_;
    const SynthSettings settings_;
    const Kept kept_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::set<uint64_t> asked_;
    bool busy_ = false;
    bool stopping_ = false;
    bool failed_ = false;              // said once; nothing more is kept
    std::atomic<pid_t> threadId_{0};   // the kernel's id of thread_, for its priority
    std::thread thread_;
};

}   // namespace mirel::sound
