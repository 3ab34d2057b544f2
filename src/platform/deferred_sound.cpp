#include "platform/deferred_sound.h"

#include "platform/in_folder.h"
#include "platform/pack.h"

#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace mirel {

namespace {
class PendingDevice;
}

struct DeferredSoundSystem::State {
    QObject* gui = nullptr;
    QString folder;   // relative file names are read from here
    std::thread worker;
    std::mutex mutex;   // guards arrived, result and abandoned
    std::condition_variable arrival;
    bool arrived = false;
    std::unique_ptr<SoundSystem> result;
    bool abandoned = false;   // the program has ended without it
    std::chrono::milliseconds endWait{0};

    // GUI thread only. Until the real system is there, every device created
    // has an entry, and what all of them are told goes into one log in the
    // order it was told: the devices act on each other (a piece that starts
    // takes the music from another), so the order across devices counts.
    struct Entry {
        QString name;
        PendingDevice* live = nullptr;   // nullptr once its owner destroyed it
        std::unique_ptr<SoundDevice> real;
    };
    bool settled = false;
    std::unique_ptr<SoundSystem> system;
    std::vector<Entry> entries;
    std::vector<std::function<void()>> log;
    std::optional<int> volumes[2];   // voice, music: set before the real system came

    size_t addEntry(const QString& name, PendingDevice* device);
    void takeOver();
};

namespace {

// Records what it is told until the real system is there, then becomes a
// front for the real device.
class PendingDevice final : public SoundDevice {
public:
    PendingDevice(std::shared_ptr<DeferredSoundSystem::State> state, const QString& name) : state_(std::move(state))
    {
        if (state_->settled)
            adopt(state_->system ? state_->system->createDevice(name) : nullptr);
        else
            entry_ = state_->addEntry(name, this);
    }
    ~PendingDevice() override
    {
        if (!adopted_ && !state_->settled) {
            state_->entries[entry_].live = nullptr;
            state_->log.push_back([state = state_.get(), slot = entry_] { state->entries[slot].real.reset(); });
        }
    }

    void setNotify(bool on) override
    {
        apply([on](SoundDevice& d) { d.setNotify(on); });
    }
    void setWait(bool on) override
    {
        apply([on](SoundDevice& d) { d.setWait(on); });
    }
    void setShareable(bool on) override
    {
        apply([on](SoundDevice& d) { d.setShareable(on); });
    }
    void setDeviceType(const QString& type) override
    {
        apply([type](SoundDevice& d) { d.setDeviceType(type); });
    }
    void setFileName(const QString& name) override
    {
        apply([file = programFile(inFolder(state_->folder, name))](SoundDevice& d) { d.setFileName(file); });
    }
    void command(DeviceCommand command) override
    {
        apply([command](SoundDevice& d) { d.command(command); });
    }

    // `real` is nullptr when no real system came: the device stays silent.
    void adopt(std::unique_ptr<SoundDevice> real)
    {
        real_ = std::move(real);
        if (real_)
            real_->done = [this](int code) { raiseDone(code); };
        adopted_ = true;
    }

    void raiseDone(int code)
    {
        const auto notify = done;   // the handler may destroy this device
        if (notify)
            notify(code);
    }

private:
    void apply(std::function<void(SoundDevice&)> step)
    {
        if (adopted_) {
            if (real_)
                step(*real_);
            return;
        }
        state_->log.push_back([state = state_.get(), slot = entry_, step = std::move(step)] {
            if (auto& real = state->entries[slot].real)
                step(*real);
        });
    }

    std::shared_ptr<DeferredSoundSystem::State> state_;
    size_t entry_ = 0;
    std::unique_ptr<SoundDevice> real_;
    bool adopted_ = false;
};

}   // namespace

size_t DeferredSoundSystem::State::addEntry(const QString& name, PendingDevice* device)
{
    const size_t slot = entries.size();
    entries.push_back({name, device, nullptr});
    log.push_back([this, slot] {
        Entry& s = entries[slot];
        s.real = system->createDevice(s.name);
        // Done reaches the device the window holds, if it still does.
        s.real->done = [this, slot](int code) {
            if (PendingDevice* live = entries[slot].live)
                live->raiseDone(code);
        };
    });
    return slot;
}

// Replays the log on the real system, in order, then hands each live
// device its real one.
void DeferredSoundSystem::State::takeOver()
{
    if (settled)
        return;
    {
        std::lock_guard lock(mutex);
        if (!arrived)
            return;
        system = std::move(result);
    }
    settled = true;
    if (system) {
        for (SoundKind kind : {SoundKind::Voice, SoundKind::Music})
            if (const auto& volume = volumes[kind == SoundKind::Music])
                system->setVolume(kind, *volume);
        for (const auto& step : log)
            step();
    }
    log.clear();
    for (Entry& slot : entries)
        if (slot.live)
            slot.live->adopt(std::move(slot.real));
    entries.clear();
}

DeferredSoundSystem::DeferredSoundSystem(QObject* guiContext, QString folder, std::chrono::milliseconds endWait)
    : state_(std::make_shared<State>())
{
    state_->gui = guiContext;
    state_->folder = std::move(folder);
    state_->endWait = endWait;
}

DeferredSoundSystem::~DeferredSoundSystem()
{
    if (state_->worker.joinable()) {
        std::unique_lock lock(state_->mutex);
        if (!state_->arrival.wait_for(lock, state_->endWait, [this] { return state_->arrived; })) {
            state_->abandoned = true;
            lock.unlock();
            state_->worker.detach();
        }
    }
    settle();
    // Devices that outlive the system go silent with it.
    if (!state_->settled) {
        state_->settled = true;
        for (auto& slot : state_->entries)
            if (slot.live)
                slot.live->adopt(nullptr);
        state_->entries.clear();
        state_->log.clear();
    }
    state_->system.reset();
}

void DeferredSoundSystem::begin(Opener open)
{
    std::weak_ptr<State> weak = state_;
    // The worker shares the state: it may outlive the system when it is left
    // behind at the end.
    state_->worker = std::thread([state = state_, weak, open = std::move(open)] {
        std::unique_ptr<SoundSystem> system = open();
        std::lock_guard lock(state->mutex);
        if (state->abandoned) {
            system.reset();   // the program has ended: nobody takes it over
            return;
        }
        state->result = std::move(system);
        state->arrived = true;
        state->arrival.notify_all();
        // Under the lock: the end of the program cannot come in between and
        // take the window context away.
        QMetaObject::invokeMethod(
            state->gui,
            [weak] {
                if (auto s = weak.lock())
                    s->takeOver();
            },
            Qt::QueuedConnection);
    });
}

void DeferredSoundSystem::settle()
{
    if (state_->worker.joinable())
        state_->worker.join();
    state_->takeOver();
}

bool DeferredSoundSystem::settled() const { return state_->settled; }

std::unique_ptr<SoundDevice> DeferredSoundSystem::createDevice(const QString& name)
{
    return std::make_unique<PendingDevice>(state_, name);
}

void DeferredSoundSystem::setVolume(SoundKind kind, int percent)
{
    if (state_->settled) {
        if (state_->system)
            state_->system->setVolume(kind, percent);
        return;
    }
    state_->volumes[kind == SoundKind::Music] = percent;
}

}   // namespace mirel
