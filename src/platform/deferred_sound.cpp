#include "platform/deferred_sound.h"

#include <QMetaObject>

#include <mutex>
#include <thread>
#include <vector>

namespace mirel {

namespace {
class PendingDevice;
}

struct DeferredSoundSystem::State {
    QObject* gui = nullptr;
    std::thread worker;
    std::mutex mutex; // guards arrived and result
    bool arrived = false;
    std::unique_ptr<SoundSystem> result;
    // GUI thread only:
    bool settled = false;
    std::unique_ptr<SoundSystem> system;
    std::vector<PendingDevice*> devices;

    void takeOver();
};

namespace {

// Records what it is told until the real system is there, then becomes a
// front for the real device.
class PendingDevice final : public SoundDevice {
public:
    PendingDevice(std::shared_ptr<DeferredSoundSystem::State> state, const QString& name)
        : state_(std::move(state)), name_(name)
    {
        if (state_->settled)
            adopt(state_->system.get());
        else
            state_->devices.push_back(this);
    }
    ~PendingDevice() override { std::erase(state_->devices, this); }

    void setNotify(bool on) override { apply([on](SoundDevice& d) { d.setNotify(on); }); }
    void setWait(bool on) override { apply([on](SoundDevice& d) { d.setWait(on); }); }
    void setShareable(bool on) override { apply([on](SoundDevice& d) { d.setShareable(on); }); }
    void setDeviceType(const QString& type) override { apply([type](SoundDevice& d) { d.setDeviceType(type); }); }
    void setFileName(const QString& name) override { apply([name](SoundDevice& d) { d.setFileName(name); }); }
    void command(const QString& name) override { apply([name](SoundDevice& d) { d.command(name); }); }

    // `system` is nullptr when no real system came: the device stays silent.
    void adopt(SoundSystem* system)
    {
        if (system) {
            real_ = system->createDevice(name_);
            real_->done = [this](int code) {
                const auto notify = done; // the handler may destroy this device
                if (notify)
                    notify(code);
            };
            for (const auto& step : pending_)
                step(*real_);
        }
        pending_.clear();
        adopted_ = true;
    }

private:
    void apply(std::function<void(SoundDevice&)> step)
    {
        if (real_)
            step(*real_);
        else if (!adopted_)
            pending_.push_back(std::move(step));
    }

    std::shared_ptr<DeferredSoundSystem::State> state_;
    QString name_;
    std::vector<std::function<void(SoundDevice&)>> pending_;
    std::unique_ptr<SoundDevice> real_;
    bool adopted_ = false;
};

} // namespace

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
    const auto waiting = devices;
    devices.clear();
    for (PendingDevice* device : waiting)
        device->adopt(system.get());
}

DeferredSoundSystem::DeferredSoundSystem(QObject* guiContext) : state_(std::make_shared<State>())
{
    state_->gui = guiContext;
}

DeferredSoundSystem::~DeferredSoundSystem()
{
    settle();
    // Devices that outlive the system go silent with it.
    for (PendingDevice* device : state_->devices)
        device->adopt(nullptr);
    state_->devices.clear();
    state_->system.reset();
}

void DeferredSoundSystem::begin(Opener open)
{
    std::weak_ptr<State> weak = state_;
    state_->worker = std::thread([state = state_.get(), weak, open = std::move(open)] {
        std::unique_ptr<SoundSystem> system = open();
        {
            std::lock_guard lock(state->mutex);
            state->result = std::move(system);
            state->arrived = true;
        }
        QMetaObject::invokeMethod(
            state->gui, [weak] { if (auto s = weak.lock()) s->takeOver(); }, Qt::QueuedConnection);
    });
}

void DeferredSoundSystem::settle()
{
    if (state_->worker.joinable())
        state_->worker.join();
    state_->takeOver();
}

bool DeferredSoundSystem::settled() const
{
    return state_->settled;
}

std::unique_ptr<SoundDevice> DeferredSoundSystem::createDevice(const QString& name)
{
    return std::make_unique<PendingDevice>(state_, name);
}

} // namespace mirel
