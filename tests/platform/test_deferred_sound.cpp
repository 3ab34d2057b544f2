// The sound system that comes up on a worker: what the windows tell their
// devices before it is there reaches the real devices in the same order,
// and afterwards everything passes straight through.

#include "platform/deferred_sound.h"
#include "platform/recording_sound.h"
#include "support/sound_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace {

using mirel::DeferredSoundSystem;
using mirel::DeviceCommand;
using mirel::RecordingDevice;
using mirel::RecordingSoundSystem;
using mirel::SoundDevice;

// What the main window's set-up and `music` send to a device.
void setUpAndPlay(SoundDevice& d, const QString& file)
{
    d.setNotify(false);
    d.setWait(true);
    d.setShareable(false);
    d.setDeviceType("sequencer");
    d.setFileName(file);
    d.command(DeviceCommand::Open);
    d.command(DeviceCommand::Stop);
    d.command(DeviceCommand::Play);
}

const QStringList kSetUpAndPlay{
    "Notify=false", "Wait=true", "Shareable=false", "DeviceType=sequencer", "FileName=bgm100.mid", "Open",
    "stop",         "play"};

// A deferred system whose real system is a recording one, opened on the
// worker when `begin` is called.
class DeferredSound : public ::testing::Test {
protected:
    void begin()
    {
        deferred_.begin([this] {
            auto real = std::make_unique<RecordingSoundSystem>();
            real_ = real.get();
            return real;
        });
    }

    RecordingDevice* real(const char* name) const
    {
        RecordingSoundSystem* system = real_.load();
        return system ? system->device(name) : nullptr;
    }

    DeferredSoundSystem deferred_{qApp};
    std::atomic<RecordingSoundSystem*> real_ = nullptr;
};

TEST_F(DeferredSound, CommandsBeforeTheSystemArrivesReachItInOrder)
{
    auto opening = deferred_.createDevice("Form3.MMControl1");
    setUpAndPlay(*opening, "bgm100.mid");
    opening->command(DeviceCommand::Close);
    opening->setFileName("bgm152.mid");
    opening->command(DeviceCommand::Open);
    begin();
    deferred_.settle();

    ASSERT_NE(real("Form3.MMControl1"), nullptr);
    QStringList expected = kSetUpAndPlay;
    expected << "close"
             << "FileName=bgm152.mid"
             << "Open";
    EXPECT_EQ(real("Form3.MMControl1")->takeLog(), expected);
    // From now on straight through.
    opening->command(DeviceCommand::Play);
    EXPECT_EQ(real("Form3.MMControl1")->takeLog(), QStringList{"play"});
}

TEST_F(DeferredSound, TheSystemIsTakenOverOnTheGuiThreadByItself)
{
    auto music = deferred_.createDevice("Form1.MMControl1");
    setUpAndPlay(*music, "bgm100.mid");
    begin();
    QElapsedTimer clock;
    clock.start();
    while (!deferred_.settled() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    ASSERT_TRUE(deferred_.settled());
    ASSERT_NE(real("Form1.MMControl1"), nullptr);
    EXPECT_EQ(real("Form1.MMControl1")->takeLog(), kSetUpAndPlay);
}

TEST_F(DeferredSound, DevicesCreatedAfterwardsGoStraightThrough)
{
    begin();
    deferred_.settle();
    auto voice = deferred_.createDevice("Form1.MMControl2");
    voice->setFileName("mirel00.wav");
    voice->command(DeviceCommand::Open);
    EXPECT_EQ(real("Form1.MMControl2")->takeLog(), (QStringList{"FileName=mirel00.wav", "Open"}));
}

// Done comes from the real device; the window's handler, set on the
// device it holds, must hear it, and may destroy that device.
TEST_F(DeferredSound, DoneReachesTheWindowsHandler)
{
    auto music = deferred_.createDevice("Form1.MMControl1");
    std::vector<int> codes;
    music->done = [&](int code) {
        codes.push_back(code);
        music.reset();
    };
    setUpAndPlay(*music, "bgm152.mid");
    begin();
    deferred_.settle();
    real("Form1.MMControl1")->raiseDone(1);
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(real("Form1.MMControl1"), nullptr) << "the real device went with the window's";
}

TEST_F(DeferredSound, ADeviceGoneBeforeTheSystemArrivesIsGoneAfterIt)
{
    auto gone = deferred_.createDevice("Form3.MMControl1");
    setUpAndPlay(*gone, "bgm100.mid");
    gone.reset();
    begin();
    deferred_.settle();
    EXPECT_TRUE(real_.load()->devices().empty());
}

// The devices act on each other (a piece that starts takes the music from
// another), so what they were told is replayed in the order it was told,
// across devices: here the opening music must be closed after the main
// music has started, as it was, not before.
TEST(DeferredSoundOrder, CommandsToSeveralDevicesKeepTheirOrder)
{
    DeferredSoundSystem deferred(qApp);
    mirel::test::SharedLogSound* real = nullptr;
    auto mainMusic = deferred.createDevice("Form1.MMControl1");
    auto opening = deferred.createDevice("Form3.MMControl1");
    opening->setFileName("bgm100.mid");
    opening->command(DeviceCommand::Play);
    mainMusic->setFileName("bgm152.mid");
    mainMusic->command(DeviceCommand::Play);
    opening->command(DeviceCommand::Close);
    opening.reset();
    mainMusic->command(DeviceCommand::Stop);
    deferred.begin([&real] {
        auto system = std::make_unique<mirel::test::SharedLogSound>();
        real = system.get();
        return system;
    });
    deferred.settle();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->take(), (QStringList{"Form3.MMControl1: FileName=bgm100.mid", "Form3.MMControl1: play",
                                         "Form1.MMControl1: FileName=bgm152.mid", "Form1.MMControl1: play",
                                         "Form3.MMControl1: close", "Form1.MMControl1: stop"}));
    mainMusic->command(DeviceCommand::Play);
    EXPECT_EQ(real->take(), QStringList{"Form1.MMControl1: play"});
}

// No output: the devices take every command and stay silent.
TEST(DeferredSoundWithoutOutput, DevicesStaySilent)
{
    DeferredSoundSystem deferred(qApp);
    auto music = deferred.createDevice("Form1.MMControl1");
    bool done = false;
    music->done = [&](int) { done = true; };
    deferred.begin([] { return std::unique_ptr<mirel::SoundSystem>(); });
    deferred.settle();
    EXPECT_TRUE(deferred.settled());
    setUpAndPlay(*music, "bgm152.mid");
    music->command(DeviceCommand::Close);
    EXPECT_FALSE(done);
}

// A sound driver stuck in its start does not keep the program from ending:
// the system is left behind after a while, and what it opens late is
// closed on the worker, not handed to the windows that are gone.
TEST(DeferredSoundAtTheEnd, AStuckOpeningIsLeftBehind)
{
    struct ClosingSystem : RecordingSoundSystem {
        explicit ClosingSystem(std::shared_ptr<std::atomic<bool>> closed) : closed_(std::move(closed)) {}
        ~ClosingSystem() override { *closed_ = true; }
        std::shared_ptr<std::atomic<bool>> closed_;
    };
    auto closed = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        DeferredSoundSystem deferred(qApp, {}, std::chrono::milliseconds(20));
        auto music = deferred.createDevice("Form1.MMControl1");
        setUpAndPlay(*music, "bgm152.mid");
        deferred.begin([released, closed] {
            released.wait();
            return std::make_unique<ClosingSystem>(closed);
        });
    }   // ends though the opening goes on
    EXPECT_FALSE(*closed);
    release.set_value();
    for (int i = 0; i < 500 && !*closed; ++i)
        QThread::msleep(10);
    EXPECT_TRUE(*closed);
    QCoreApplication::processEvents();   // nothing was posted to take it over
}

}   // namespace
