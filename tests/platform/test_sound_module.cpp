// The sound module as the programs use it: mirel-sound.so from the program
// folder, opened through the programs' own loader on a worker thread, here
// on SDL's dummy output (which plays nothing aloud but runs in real time).

#include "platform/sound_module.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using mirel::DeviceCommand;

// A mono 16-bit clip of a sine tone at 22.05 kHz.
QByteArray sineWav(double seconds)
{
    constexpr int kRate = 22050;
    auto le = [](QByteArray& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray data;
    for (int i = 0; i < int(seconds * kRate); ++i)
        le(data, uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440 * i / kRate))), 2);
    QByteArray wav("RIFF");
    le(wav, uint32_t(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    for (auto [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {uint32_t(kRate), 4}, {uint32_t(kRate * 2), 4}, {2u, 2}, {16u, 2}})
        le(wav, value, bytes);
    wav.append("data");
    le(wav, uint32_t(data.size()), 4);
    return wav + data;
}

// Runs the event loop until `done` holds or `ms` have passed.
bool pumpUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

class DummyAudio {
public:
    DummyAudio() : had_(qEnvironmentVariableIsSet(kName)), old_(qgetenv(kName)) { qputenv(kName, "dummy"); }
    ~DummyAudio() { had_ ? void(qputenv(kName, old_)) : void(qunsetenv(kName)); }

private:
    static constexpr const char* kName = "SDL_AUDIODRIVER";
    bool had_;
    QByteArray old_;
};

// The way the programs open it: on a worker that ends after the entry.
std::unique_ptr<mirel::SoundSystem> openOnWorker(const QString& directory)
{
    std::unique_ptr<mirel::SoundSystem> system;
    std::thread worker([&] { system = mirel::openSoundModule(directory, qApp); });
    worker.join();
    return system;
}

// A clip of `seconds` of sine in `dir`; its path, or empty when it cannot
// be written.
QString writeClip(const QTemporaryDir& dir, double seconds)
{
    const QString clip = dir.filePath(QStringLiteral("clip.wav"));
    QFile file(clip);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(sineWav(seconds)) < 0)
        return {};
    return clip;
}

TEST(SoundModule, PlaysAClipToItsEndAndStopsOneWithoutADone)
{
    const DummyAudio driver;
    QTemporaryDir dir;
    const QString clip = writeClip(dir, 0.15);
    ASSERT_FALSE(clip.isEmpty());

    std::unique_ptr<mirel::SoundSystem> system = openOnWorker(QStringLiteral(MIREL_PROGRAM_DIR));
    ASSERT_NE(system, nullptr) << "the module beside the programs opens the dummy output";
    std::unique_ptr<mirel::SoundDevice> device = system->createDevice(QStringLiteral("Test.voice"));
    int dones = 0;
    device->done = [&dones](int) { ++dones; };
    device->setNotify(false);
    device->setWait(true);
    device->setShareable(false);
    device->setDeviceType(QStringLiteral("waveaudio"));
    auto play = [&] {   // what the main window's `voice` sends
        device->command(DeviceCommand::Close);
        device->setFileName(clip);
        device->command(DeviceCommand::Open);
        device->command(DeviceCommand::Stop);
        device->command(DeviceCommand::Play);
    };

    play();
    ASSERT_TRUE(pumpUntil([&] { return dones == 1; }, 10000)) << "the clip ends by itself";

    play();
    pumpFor(30);
    device->command(DeviceCommand::Stop);
    pumpFor(600);   // the clip would have ended by itself within this
    EXPECT_EQ(dones, 1) << "a stopped clip raises no done";
    device.reset();
    system.reset();
}

// The sound system's warnings, kept while it lives.
class SoundWarnings {
public:
    SoundWarnings() { previous_ = qInstallMessageHandler(&SoundWarnings::keep); }
    ~SoundWarnings() { qInstallMessageHandler(previous_); }
    QStringList taken() const
    {
        std::lock_guard lock(mutex_);
        return kept_;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("mirel.sound")) {
            std::lock_guard lock(mutex_);
            kept_ << message;
        }
    }
    static inline std::mutex mutex_;
    static inline QStringList kept_;
    QtMessageHandler previous_ = nullptr;
};

// SDL's dummy output, like some real drivers, opens one output at a time:
// the music and a clip still sound together, whether the clips' output
// holds it when the piece starts (as at start-up) or the music's does when
// the clip starts (once the clips' output has closed, a second after it
// fell quiet).
class SoundModuleOneOutput : public testing::TestWithParam<int> {};

TEST_P(SoundModuleOneOutput, APieceAndAClipPlayTogether)
{
    const DummyAudio driver;
    const SoundWarnings warnings;
    QTemporaryDir dir;
    const QString clip = writeClip(dir, 0.2);
    ASSERT_FALSE(clip.isEmpty());

    std::unique_ptr<mirel::SoundSystem> system = openOnWorker(QStringLiteral(MIREL_PROGRAM_DIR));
    ASSERT_NE(system, nullptr);
    std::unique_ptr<mirel::SoundDevice> music = system->createDevice(QStringLiteral("Test.music"));
    std::unique_ptr<mirel::SoundDevice> voice = system->createDevice(QStringLiteral("Test.voice"));
    int clipDones = 0;
    voice->done = [&clipDones](int) { ++clipDones; };
    for (auto& [device, type] : {std::pair{music.get(), "sequencer"}, std::pair{voice.get(), "waveaudio"}}) {
        device->setNotify(false);
        device->setWait(true);
        device->setShareable(false);
        device->setDeviceType(QLatin1String(type));
    }
    pumpFor(GetParam());
    music->setFileName(QStringLiteral(MIREL_PROGRAM_DIR "/bgm100.mid"));
    for (auto command : {DeviceCommand::Open, DeviceCommand::Stop, DeviceCommand::Play})
        music->command(command);
    pumpFor(100);
    voice->setFileName(clip);
    for (auto command : {DeviceCommand::Open, DeviceCommand::Stop, DeviceCommand::Play})
        voice->command(command);
    EXPECT_TRUE(pumpUntil([&] { return clipDones == 1; }, 10000)) << "the clip plays to its end beside the music";
    music->command(DeviceCommand::Stop);
    music->command(DeviceCommand::Close);
    EXPECT_EQ(warnings.taken(), QStringList{});
    music.reset();
    voice.reset();
    system.reset();
}

INSTANTIATE_TEST_SUITE_P(PieceStartsAfterMs, SoundModuleOneOutput, testing::Values(0, 1600));

TEST(SoundModule, AFolderWithoutItGivesNoSystem)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(openOnWorker(empty.path()), nullptr);
}

}   // namespace
