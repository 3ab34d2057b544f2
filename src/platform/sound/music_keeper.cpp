#include "platform/sound/music_keeper.h"

#include "platform/sound/music_engine.h"

#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mirel::sound {
namespace {

// This thread only: the idle class, and the weakest nice value for
// systems that ignore it.
void lowestPriority()
{
    const sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);   // 0: the calling thread
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
}

// The idle class may wait for an idle processor for long on a busy
// machine: a keeper told to stop gets an ordinary (nice 19) share, so the
// program's end never waits on it.
void ordinaryPriority(pid_t thread)
{
    const sched_param none{};
    if (thread > 0)
        sched_setscheduler(thread, SCHED_OTHER, &none);
}

}   // namespace

MusicKeeper::MusicKeeper(QString folder, QByteArray soundFont, int outputRate, const SynthSettings& settings, Kept kept)
    : folder_(std::move(folder)), soundFont_(std::move(soundFont)), outputRate_(outputRate), settings_(settings),
      kept_(std::move(kept))
{
}

MusicKeeper::~MusicKeeper()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ordinaryPriority(threadId_.load());
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void MusicKeeper::keep(Job job)
{
    {
        std::lock_guard lock(mutex_);
        if (failed_ || stopping_ || !asked_.insert(job.key).second)
            return;
        jobs_.push_back(std::move(job));
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void MusicKeeper::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void MusicKeeper::run()
{
    threadId_ = pid_t(syscall(SYS_gettid));
    lowestPriority();
    std::unique_ptr<MusicEngine> engine;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty() && engine) {
            // Nothing more to keep: the synthesizer and its bank go.
            lock.unlock();
            engine.reset();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
            continue;
        }
        idle_.notify_all();
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        const Job job = jobs_.front();
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        render(job, engine);
        lock.lock();
        busy_ = false;
    }
}

void MusicKeeper::render(const Job& job, std::unique_ptr<MusicEngine>& engine)
{
    auto giveUp = [this](const QString& why) {
        std::lock_guard lock(mutex_);
        if (failed_)
            return;
        failed_ = true;
        sayNothingKept(folder_, why);
    };
    QString error;
    if (!engine) {
        engine = MusicEngine::create(soundFont_, outputRate_, settings_, error, selectedPresets(*job.sequence));
        if (!engine)
            return giveUp(error);
    } else {
        engine->prepare(*job.sequence);
    }
    KeptHeader header;
    header.synthRate = engine->synthRate();
    header.outputRate = outputRate_;
    header.halfRate = settings_.halfRate;
    header.key = job.key;
    KeptWriter writer(folder_, header);
    engine->start(job.sequence, 0);
    const int64_t most = job.sequence->lengthFrames + int64_t(kMaxRingOutSeconds) * engine->synthRate();
    std::vector<int16_t> block(size_t(MusicEngine::kKeptBlock) * 2);
    // Written in pieces of about a second: fewer writes, and a check for
    // the end of the program between them.
    std::vector<int16_t> piece;
    int64_t frames = 0;
    for (;;) {
        const int n = engine->renderKept(block.data());
        piece.insert(piece.end(), block.begin(), block.begin() + 2 * n);
        frames += n;
        if (n == 0 || piece.size() >= size_t(engine->synthRate()) * 2) {
            writer.append(piece.data(), int(piece.size() / 2));
            piece.clear();
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;   // the writer removes its file
        }
        if (n == 0 || !writer.ok() || frames > most)
            break;
    }
    engine->halt();
    if (frames > most)
        return;   // it never ends: it stays with the synthesizer
    std::shared_ptr<const KeptTune> tune = writer.finish();
    if (!tune)
        return giveUp(writer.error());
    trimKept(folder_);
    if (kept_)
        kept_(job.key, std::move(tune));
}

}   // namespace mirel::sound
