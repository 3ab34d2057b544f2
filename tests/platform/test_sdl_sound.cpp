// The sound devices on SDL (clips through SDL_mixer, music through the one
// FluidSynth synthesizer), played through SDL's disk driver: the output is
// written to a file in real time, so each test reads back what a listener
// would have heard. The disk driver starts its file afresh whenever the
// output opens again, and takes its name from the environment as it opens:
// the clips' and the music's outputs write the same file unless a test
// names another before one of them opens. The WAV and MIDI fixtures are
// written by the tests.

#include "platform/sdl_sound.h"
#include "platform/sound/output.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using mirel::DeviceCommand;
using mirel::SoundDevice;
using mirel::SoundSystem;

constexpr int kRate = 44100;   // the output the system asks for: 44.1 kHz, 16 bit, stereo
constexpr int kLoud = 500;     // a sample above this is sound (about -36 dBFS)

// ---- fixtures -------------------------------------------------------------

void appendLE(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit sine clip.
QByteArray sineWav(double seconds, double hertz, int amplitude)
{
    const int frames = int(seconds * kRate);
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        appendLE(data, uint16_t(int16_t(amplitude * std::sin(2 * M_PI * hertz * i / kRate))), 2);
    QByteArray wav("RIFF");
    appendLE(wav, uint32_t(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    appendLE(wav, 16, 4);
    appendLE(wav, 1, 2);   // PCM
    appendLE(wav, 1, 2);   // mono
    appendLE(wav, kRate, 4);
    appendLE(wav, kRate * 2, 4);
    appendLE(wav, 2, 2);
    appendLE(wav, 16, 2);
    wav.append("data");
    appendLE(wav, uint32_t(data.size()), 4);
    return wav + data;
}

struct Note {
    int start;   // ticks
    int end;
    int key;
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

void appendVarLen(QByteArray& out, uint32_t value)
{
    QByteArray encoded(1, char(value & 0x7F));
    while (value >>= 7)
        encoded.prepend(char(0x80 | (value & 0x7F)));
    out.append(encoded);
}

// A one-track Standard MIDI File at 480 ticks per quarter and 60 quarters per
// minute (480 ticks = 1 s, not the 120 a reader would assume without the
// tempo event), ending at `endTick`.
QByteArray smf(int program, const std::vector<Note>& notes, int endTick)
{
    struct Event {
        int tick;
        QByteArray bytes;
    };
    std::vector<Event> events;
    for (const Note& n : notes) {
        events.push_back({n.start, bytes({0x90, n.key, 100})});
        events.push_back({n.end, bytes({0x80, n.key, 0})});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick < b.tick || (a.tick == b.tick && a.bytes[0] == char(0x80) && b.bytes[0] != char(0x80));
    });
    QByteArray track;
    appendVarLen(track, 0);
    track.append(bytes({0xFF, 0x51, 3, 0x0F, 0x42, 0x40}));
    appendVarLen(track, 0);
    track.append(bytes({0xC0, program}));
    int at = 0;
    for (const Event& e : events) {
        appendVarLen(track, uint32_t(e.tick - at));
        track.append(e.bytes);
        at = e.tick;
    }
    appendVarLen(track, uint32_t(endTick - at));
    track.append(bytes({0xFF, 0x2F, 0}));

    QByteArray file("MThd");
    file.append(bytes({0, 0, 0, 6, 0, 0, 0, 1, 480 >> 8, 480 & 0xFF}));
    file.append("MTrk");
    const int size = int(track.size());
    file.append(bytes({size >> 24, (size >> 16) & 0xFF, (size >> 8) & 0xFF, size & 0xFF}));
    return file + track;
}

constexpr int kOrgan = 19;   // General MIDI church organ: steady while held, short release

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ---- the event loop -------------------------------------------------------

bool pumpUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

// ---- what was heard -------------------------------------------------------

// Loudness per output frame (the louder of the two channels).
struct Heard {
    std::vector<int> level;

    double seconds(size_t frame) const { return double(frame) / kRate; }
    int peak() const { return level.empty() ? 0 : *std::max_element(level.begin(), level.end()); }
    bool silent() const { return peak() <= kLoud; }

    // The first frames of sound that follow at least `quiet` seconds of silence.
    std::vector<size_t> onsets(double quiet) const
    {
        std::vector<size_t> found;
        size_t lastSound = 0;
        bool any = false;
        for (size_t i = 0; i < level.size(); ++i) {
            if (level[i] <= kLoud)
                continue;
            if (!any || seconds(i - lastSound) >= quiet)
                found.push_back(i);
            any = true;
            lastSound = i;
        }
        return found;
    }
    size_t firstSound() const
    {
        for (size_t i = 0; i < level.size(); ++i)
            if (level[i] > kLoud)
                return i;
        return level.size();
    }
    size_t lastSound() const
    {
        for (size_t i = level.size(); i-- > 0;)
            if (level[i] > kLoud)
                return i;
        return 0;
    }
};

// Sets an environment variable for the life of the object, then puts back
// what was there (the test script chooses the dummy driver for everyone).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Counts the lines of the sound log category.
class SoundWarnings {
public:
    SoundWarnings() { previous_ = qInstallMessageHandler(&SoundWarnings::handle); }
    ~SoundWarnings() { qInstallMessageHandler(previous_); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString&)
    {
        if (context.category && QByteArray(context.category) == "mirel.sound")
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler previous_ = nullptr;

public:
    static void reset() { s_count = 0; }
};

// What the main window's `voice` does with a clip.
void voiceCommands(SoundDevice& d, const QString& file)
{
    d.command(DeviceCommand::Close);
    d.setFileName(file);
    d.command(DeviceCommand::Open);
    d.command(DeviceCommand::Stop);
    d.command(DeviceCommand::Play);
}

// Each test plays into its own output file in a temporary directory, which is
// the current directory while the test runs (file names are relative to it).
class SdlSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        driver_ = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", "disk");
        outputFile_ = std::make_unique<ScopedEnv>("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath("out.raw")));
        SoundWarnings::reset();
    }

    void TearDown() override
    {
        devices_.clear();
        system_.reset();
        driver_.reset();
        outputFile_.reset();
        QDir::setCurrent(previousDir_);
    }

    // The clips' output opens once as the system opens and closes a second
    // later: into a file of its own, so that it never writes over what the
    // test reads back; the test starts once it has closed.
    void open()
    {
        {
            const ScopedEnv first("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath("start.raw")));
            system_ = mirel::openSdlSoundSystem(qApp);
        }
        ASSERT_NE(system_, nullptr) << "the disk driver always opens";
        ASSERT_TRUE(pumpUntilOutputCloses(5000, "start.raw"));
    }

    SoundDevice& device(const char* type)
    {
        devices_.push_back(system_->createDevice(QStringLiteral("test")));
        SoundDevice& d = *devices_.back();
        d.setNotify(false);
        d.setWait(true);
        d.setShareable(false);
        d.setDeviceType(QString::fromLatin1(type));
        return d;
    }

    static void voice(SoundDevice& d, const QString& file) { voiceCommands(d, file); }

    // Closes the output and reads back what it played.
    Heard finish()
    {
        devices_.clear();
        system_.reset();
        return heardSoFar();
    }

    // Pumps events until the output holds sound. A piece is loaded on a
    // worker thread after "Open" and is heard only once that is done.
    bool pumpUntilHeard(int ms)
    {
        return pumpUntil([this] { return !heardSoFar().silent(); }, ms);
    }

    // Pumps events until the output has stopped writing (it is closed).
    bool pumpUntilOutputCloses(int ms, const char* file = "out.raw")
    {
        qint64 last = -1;
        QElapsedTimer unchanged;
        return pumpUntil(
            [&] {
                const qint64 size = QFileInfo(dir_.filePath(QString::fromLatin1(file))).size();
                if (size != last) {
                    last = size;
                    unchanged.restart();
                }
                return unchanged.elapsed() >= 200;   // the disk driver writes every 23 ms while open
            },
            ms);
    }

    Heard heardSoFar(const char* file = "out.raw") const
    {
        QFile f(dir_.filePath(QString::fromLatin1(file)));
        Heard heard;
        if (!f.open(QIODevice::ReadOnly))
            return heard;
        const QByteArray raw = f.readAll();
        const auto* samples = reinterpret_cast<const int16_t*>(raw.constData());
        const size_t frames = size_t(raw.size()) / 4;
        heard.level.resize(frames);
        for (size_t i = 0; i < frames; ++i)
            heard.level[i] = std::max(std::abs(int(samples[2 * i])), std::abs(int(samples[2 * i + 1])));
        return heard;
    }

    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<ScopedEnv> driver_;
    std::unique_ptr<ScopedEnv> outputFile_;
    std::unique_ptr<SoundSystem> system_;
    std::vector<std::unique_ptr<SoundDevice>> devices_;
};

// ---- playing --------------------------------------------------------------

struct PlayCase {
    const char* name;
    const char* type;
    const char* file;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class SdlSoundPlays : public SdlSound, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SdlSoundPlays, OpenStopPlayIsHeard)
{
    writeFile("clip.wav", sineWav(0.3, 440, 12000));
    writeFile("tune.mid", smf(kOrgan, {{0, 240, 60}, {0, 240, 67}}, 240));
    open();
    SoundWarnings warnings;
    voice(device(GetParam().type), QString::fromLatin1(GetParam().file));
    pumpFor(700);
    const Heard heard = finish();
    EXPECT_GT(heard.peak(), 3000);
    EXPECT_EQ(warnings.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SdlSoundPlays,
                         ::testing::Values(PlayCase{"wave", "waveaudio", "clip.wav"},
                                           PlayCase{"midi", "sequencer", "tune.mid"}),
                         [](const auto& info) { return std::string(info.param.name); });

// "stop" pauses and "play" goes on from there: the piece is heard for its
// own length in two parts, and Done (which closes the device here, cutting
// anything after it) comes at its end, not counting the pause.
TEST_P(SdlSoundPlays, StopThenPlayGoesOnWhereItStopped)
{
    writeFile("clip.wav", sineWav(0.6, 440, 12000));
    writeFile("tune.mid", smf(kOrgan, {{0, 288, 60}}, 288));
    open();
    SoundDevice& d = device(GetParam().type);
    int dones = 0;
    d.done = [&](int) {
        ++dones;
        d.command(DeviceCommand::Close);
    };
    voice(d, QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(pumpUntilHeard(3000));
    pumpFor(200);
    d.command(DeviceCommand::Stop);
    pumpFor(400);
    d.command(DeviceCommand::Play);
    pumpUntil([&] { return dones > 0; }, 3000);
    pumpFor(200);
    const Heard heard = finish();

    const std::vector<size_t> parts = heard.onsets(0.2);
    ASSERT_EQ(parts.size(), 2u);
    size_t endOfFirst = parts[1];
    while (endOfFirst > parts[0] && heard.level[endOfFirst - 1] <= kLoud)
        --endOfFirst;
    const double heardFor = heard.seconds(endOfFirst - parts[0]) + heard.seconds(heard.lastSound() - parts[1]);
    EXPECT_NEAR(heardFor, 0.6, 0.06);
    EXPECT_EQ(dones, 1);
}

TEST_F(SdlSound, SecondClipCutsTheFirstOff)
{
    writeFile("long.wav", sineWav(1.5, 440, 6000));
    writeFile("short.wav", sineWav(0.2, 660, 16000));
    open();
    SoundDevice& voiceDevice = device("waveaudio");
    voice(voiceDevice, "long.wav");
    pumpFor(200);
    voice(voiceDevice, "short.wav");
    pumpFor(700);
    const Heard heard = finish();

    // The short clip is heard, alone (no sum of both), and nothing after it:
    // the long clip did not go on under or after it.
    EXPECT_GT(heard.peak(), 14000);
    EXPECT_LT(heard.peak(), 17000);
    size_t lastLoud = 0;
    for (size_t i = 0; i < heard.level.size(); ++i)
        if (heard.level[i] > 14000)
            lastLoud = i;
    EXPECT_LT(heard.seconds(heard.lastSound() - lastLoud), 0.01);
    EXPECT_LT(heard.seconds(heard.lastSound() - heard.firstSound()), 1.0);
}

// She says the same few clips again and again, and a clip loaded again is
// the one converted before: it stays whole for every device that plays it,
// and a file changed under the same name is heard as it is now.
TEST_F(SdlSound, AClipLoadedAgainIsHeardWholeAndAsItIsNow)
{
    writeFile("clip.wav", sineWav(0.6, 440, 4000));
    open();
    SoundDevice& first = device("waveaudio");
    SoundDevice& second = device("waveaudio");
    int secondDone = 0;
    second.done = [&](int) { ++secondDone; };
    voice(first, "clip.wav");
    voice(second, "clip.wav");
    pumpFor(100);
    first.command(DeviceCommand::Close);   // lets go of the clip the other still plays
    ASSERT_TRUE(pumpUntil([&] { return secondDone == 1; }, 3000));
    pumpFor(200);

    writeFile("clip.wav", sineWav(0.3, 660, 16000));
    voice(first, "clip.wav");
    pumpFor(600);
    const Heard heard = finish();

    const std::vector<size_t> onsets = heard.onsets(0.05);
    ASSERT_GE(onsets.size(), 2u);
    // The second device's clip went on to its end after the first let go.
    const auto late = heard.level.begin() + std::ptrdiff_t(onsets[0] + size_t(0.5 * kRate));
    const int lateLevel = *std::max_element(late, late + std::ptrdiff_t(kRate / 100));   // 10 ms: a few waves
    EXPECT_GT(lateLevel, kLoud);
    EXPECT_LT(lateLevel, 5000) << "one clip alone, at its own level";
    // The clip as it is now: louder than the old one ever was.
    EXPECT_GT(*std::max_element(heard.level.begin() + std::ptrdiff_t(onsets.back()), heard.level.end()), 14000);
}

// ---- files that cannot be played -----------------------------------------

struct BadFileCase {
    const char* name;
    const char* type;
    const char* file;
    QByteArray content;   // empty: the file does not exist
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class SdlSoundBadFile : public SdlSound, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SdlSoundBadFile, StaysSilentAndSaysSoOnce)
{
    const BadFileCase& c = GetParam();
    if (!c.content.isEmpty())
        writeFile(c.file, c.content);
    open();
    SoundWarnings warnings;
    SoundDevice& d = device(c.type);
    int dones = 0;
    d.done = [&](int) { ++dones; };
    for (int i = 0; i < 3; ++i) {
        voice(d, QString::fromLatin1(c.file));
        d.command(DeviceCommand::Prev);
        d.command(DeviceCommand::Play);
        pumpFor(100);
    }
    const Heard heard = finish();
    EXPECT_TRUE(heard.silent());
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(warnings.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(, SdlSoundBadFile,
                         ::testing::Values(BadFileCase{"missing_wave", "waveaudio", "nothere.wav", {}},
                                           BadFileCase{"missing_midi", "sequencer", "nothere.mid", {}},
                                           BadFileCase{"text_as_wave", "waveaudio", "text.wav", "not a sound at all\n"},
                                           BadFileCase{"text_as_midi", "sequencer", "text.mid", "not a tune at all\n"},
                                           BadFileCase{"unknown_type", "cdaudio", "track.wav", "RIFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlSound, MissingSoundBankLeavesMusicSilentWithOneWarning)
{
    writeFile("tune.mid", smf(kOrgan, {{0, 240, 60}}, 240));
    const ScopedEnv bank("MIREL_SOUNDFONT", QFile::encodeName(dir_.filePath("nobank.sf2")));
    SoundWarnings warnings;
    open();
    SoundDevice& music = device("sequencer");
    int dones = 0;
    music.done = [&](int) { ++dones; };
    for (int i = 0; i < 2; ++i) {
        voice(music, "tune.mid");
        pumpFor(200);
    }
    const Heard heard = finish();
    EXPECT_TRUE(heard.silent());
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(warnings.count(), 1);
}

TEST(SdlSoundOpen, WithoutAnOutputGivesNothingAndOneWarning)
{
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SoundWarnings::reset();
    SoundWarnings warnings;
    EXPECT_EQ(mirel::openSdlSoundSystem(qApp), nullptr);
    EXPECT_EQ(warnings.count(), 1);
}

// ---- Done -----------------------------------------------------------------

TEST_F(SdlSound, DoneComesOnTheGuiThreadWhenAClipEndsByItself)
{
    writeFile("clip.wav", sineWav(0.15, 440, 8000));
    open();
    SoundDevice& d = device("waveaudio");
    std::vector<QThread*> threads;
    d.done = [&](int) { threads.push_back(QThread::currentThread()); };

    voice(d, "clip.wav");
    EXPECT_TRUE(threads.empty()) << "play returns at once";
    ASSERT_TRUE(pumpUntil([&] { return !threads.empty(); }, 3000));
    EXPECT_EQ(threads.front(), qApp->thread());
    pumpFor(200);
    EXPECT_EQ(threads.size(), 1u);
}

TEST_F(SdlSound, InterruptedPlaybackRaisesNoDone)
{
    writeFile("clip.wav", sineWav(0.15, 440, 8000));
    writeFile("tune.mid", smf(kOrgan, {{0, 72, 60}}, 72));
    open();
    SoundDevice& wave = device("waveaudio");
    SoundDevice& music = device("sequencer");
    int dones = 0;
    wave.done = [&](int) { ++dones; };
    music.done = [&](int) { ++dones; };

    // close, stop and prev while playing, on both kinds of device; each
    // piece would have ended by itself within the pause that follows.
    for (DeviceCommand interruption : {DeviceCommand::Close, DeviceCommand::Stop, DeviceCommand::Prev}) {
        for (SoundDevice* d : {&wave, &music}) {
            voice(*d, d == &wave ? "clip.wav" : "tune.mid");
            pumpFor(30);
            d->command(interruption);
        }
        pumpFor(400);
        EXPECT_EQ(dones, 0) << mirel::deviceCommandName(interruption).toStdString();
    }
    finish();
}

TEST_F(SdlSound, DoneNeverReachesADestroyedDevice)
{
    writeFile("clip.wav", sineWav(0.05, 440, 8000));
    open();
    bool called = false;
    {
        SoundDevice& d = device("waveaudio");
        d.done = [&](int) { called = true; };
        voice(d, "clip.wav");
        QThread::msleep(300);   // the clip ends and its notice is queued, not yet delivered
        devices_.clear();
    }
    pumpFor(100);
    EXPECT_FALSE(called);
    finish();
}

// ---- the music stream is shared --------------------------------------------

TEST_F(SdlSound, ClosingADeviceLeavesAnotherDevicesMusicPlaying)
{
    writeFile("first.mid", smf(kOrgan, {{0, 960, 60}}, 960));    // 2 s
    writeFile("second.mid", smf(kOrgan, {{0, 384, 67}}, 384));   // 0.8 s
    open();
    SoundDevice& first = device("sequencer");
    SoundDevice& second = device("sequencer");
    int firstDone = 0;
    int secondDone = 0;
    first.done = [&](int) { ++firstDone; };
    second.done = [&](int) { ++secondDone; };

    voice(first, "first.mid");
    ASSERT_TRUE(pumpUntilHeard(3000));
    pumpFor(300);
    voice(second, "second.mid");   // takes the stream over once loaded
    pumpFor(600);
    first.command(DeviceCommand::Close);   // does not own the stream any more
    ASSERT_TRUE(pumpUntil([&] { return secondDone > 0; }, 3000));
    pumpFor(300);
    const Heard heard = finish();

    // The second piece played to its end (0.3 s, its load, 0.8 s); the first
    // did not come back (it would have run to 2 s).
    const double span = heard.seconds(heard.lastSound() - heard.firstSound());
    EXPECT_GT(span, 1.0);
    EXPECT_LT(span, 1.8);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

// "play" returns while the piece still loads; a second piece asked to play
// meanwhile still takes the stream over from the first, whichever load ends
// first: only the second is heard to its end.
TEST_F(SdlSound, PiecesStartInTheOrderTheyWereAskedToPlay)
{
    writeFile("first.mid", smf(kOrgan, {{0, 960, 60}}, 960));    // 2 s
    writeFile("second.mid", smf(kOrgan, {{0, 384, 67}}, 384));   // 0.8 s
    open();
    SoundDevice& first = device("sequencer");
    SoundDevice& second = device("sequencer");
    int firstDone = 0;
    int secondDone = 0;
    first.done = [&](int) { ++firstDone; };
    second.done = [&](int) { ++secondDone; };

    voice(first, "first.mid");
    voice(second, "second.mid");
    ASSERT_TRUE(pumpUntil([&] { return secondDone > 0; }, 3000));
    pumpFor(300);
    const Heard heard = finish();

    EXPECT_LT(heard.seconds(heard.lastSound() - heard.firstSound()), 1.2) << "the first piece came back";
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

// A piece closed before its load has ended is never heard; the device opens
// again on another piece.
TEST_F(SdlSound, ClosingWhileLoadingStaysSilent)
{
    writeFile("tune.mid", smf(kOrgan, {{0, 240, 60}}, 240));
    open();
    SoundDevice& music = device("sequencer");
    int dones = 0;
    music.done = [&](int) { ++dones; };
    voice(music, "tune.mid");
    music.command(DeviceCommand::Close);
    pumpFor(700);
    EXPECT_TRUE(heardSoFar().silent());
    voice(music, "tune.mid");
    ASSERT_TRUE(pumpUntil([&] { return dones > 0; }, 3000));
    EXPECT_FALSE(finish().silent());
}

// ---- music and clips together ------------------------------------------------

// The music has an output of its own: a clip that starts and ends over it
// (its output opening, and closing a second later) leaves no gap in it. A
// held organ note is heard without a break for its whole length, and the
// clips are heard on theirs.
TEST_F(SdlSound, MusicGoesOnUnbrokenUnderClips)
{
    writeFile("held.mid", smf(kOrgan, {{0, 1680, 60}}, 1680));   // 3.5 s
    writeFile("clip.wav", sineWav(0.2, 660, 12000));
    open();
    SoundDevice& music = device("sequencer");
    SoundDevice& voiceDevice = device("waveaudio");
    int clipsEnded = 0;
    voiceDevice.done = [&](int) { ++clipsEnded; };
    {
        const ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath("music.raw")));
        voice(music, "held.mid");
        ASSERT_TRUE(pumpUntil([this] { return !heardSoFar("music.raw").silent(); }, 3000));
    }
    const ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath("clips.raw")));
    pumpFor(200);
    voice(voiceDevice, "clip.wav");   // opens the clips' output
    ASSERT_TRUE(pumpUntil([&] { return clipsEnded == 1; }, 3000));
    pumpFor(1300);                    // the clips' output closes
    voice(voiceDevice, "clip.wav");   // and opens again
    ASSERT_TRUE(pumpUntil([&] { return clipsEnded == 2; }, 3000));
    pumpFor(1500);
    finish();
    const Heard heard = heardSoFar("music.raw");
    EXPECT_GT(heardSoFar("clips.raw").peak(), 10000);

    // The note is heard for its length, in 10 ms windows none of them silent.
    const size_t from = heard.firstSound();
    const size_t to = heard.lastSound();
    EXPECT_NEAR(heard.seconds(to - from), 3.5, 0.1);
    const size_t window = kRate / 100;
    for (size_t at = from; at + window <= to; at += window) {
        const int loudest = *std::max_element(heard.level.begin() + long(at), heard.level.begin() + long(at + window));
        ASSERT_GT(loudest, kLoud) << "a gap in the music at " << heard.seconds(at - from) << " s";
    }
}

// ---- the repeat ------------------------------------------------------------

TEST_F(SdlSound, RepeatStartsRightAfterTheLastNote)
{
    // A quarter second of rest, then a chord up to the end of the piece at
    // 0.5 s: its last note-off is its end.
    writeFile("loop.mid", smf(kOrgan, {{120, 240, 60}, {120, 240, 64}}, 240));
    open();
    SoundDevice& music = device("sequencer");
    int starts = 1;
    bool onGuiThread = true;
    music.done = [&](int) {   // what the main window's mmcontrol1_done does
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        ++starts;
        music.command(DeviceCommand::Prev);
        music.command(DeviceCommand::Play);
    };
    voice(music, "loop.mid");
    pumpUntil([&] { return starts >= 4; }, 4000);
    pumpFor(300);
    const Heard heard = finish();

    EXPECT_TRUE(onGuiThread);
    const std::vector<size_t> onsets = heard.onsets(0.15);
    ASSERT_GE(onsets.size(), 3u) << "the piece repeats";
    for (size_t i = 1; i < onsets.size(); ++i) {
        // From one start to the next: the piece's length plus the gap
        // between its last note-off and the restart.
        const double gap = heard.seconds(onsets[i] - onsets[i - 1]) - 0.5;
        EXPECT_LT(gap, 0.150) << "repeat " << i;
        EXPECT_GT(gap, -0.005) << "repeat " << i << " cut the piece short";
    }
}

// ---- the kept tune -----------------------------------------------------------

// A piece plays through the synthesizer once and is kept in the cache in
// the background; a system opened later plays it from there. The device
// does the same both times: the same sound from its start, its Done after
// the same length, and the repeat the Done handler asks for.
TEST_F(SdlSound, AKeptPieceSoundsRepeatsAndEndsAsTheSynthesizedOne)
{
    // A quarter second of rest, then a chord to the end at 0.5 s: the
    // repeat is heard apart.
    writeFile("kept.mid", smf(kOrgan, {{120, 240, 60}, {120, 240, 67}}, 240));
    const QString cache =
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QCoreApplication::applicationName() + "/music");
    QDir(cache).removeRecursively();
    auto playTwice = [this](const std::function<void()>& beforeTheEnd) {
        open();
        SoundDevice& music = device("sequencer");
        int dones = 0;
        music.done = [&](int) {
            if (++dones == 1) {
                music.command(DeviceCommand::Prev);
                music.command(DeviceCommand::Play);
            }
        };
        voice(music, "kept.mid");
        EXPECT_TRUE(pumpUntil([&] { return dones == 2; }, 5000));
        pumpFor(400);
        beforeTheEnd();
        EXPECT_EQ(dones, 2);
        return finish();
    };
    const Heard synthesized = playTwice([&] {
        EXPECT_TRUE(pumpUntil([&] { return !QDir(cache).entryList({"*.pcm"}, QDir::Files).isEmpty(); }, 20000))
            << "kept in the background";
    });
    const Heard kept = playTwice([] {});

    ASSERT_FALSE(synthesized.silent());
    const std::vector<size_t> a = synthesized.onsets(0.15);
    const std::vector<size_t> b = kept.onsets(0.15);
    ASSERT_EQ(a.size(), 2u) << "the piece and its repeat";
    ASSERT_EQ(b.size(), a.size());
    // The repeat starts with the buffer after the Done handler has run, as
    // it did: within the piece's length and one buffer or two.
    EXPECT_LT(kept.seconds(b[1] - b[0]) - 0.5, 0.150) << "the repeat comes as soon";
    // The same sound, the piece and then the repeat to its ring-out.
    // (Up to the earlier restart, a quarter second before the repeat sounds.)
    const size_t first = std::min(a[1] - a[0], b[1] - b[0]) - size_t(0.25 * kRate);
    EXPECT_NEAR(double(kept.lastSound() - b[1]), double(synthesized.lastSound() - a[1]), 0.001 * kRate);
    const size_t repeat = std::min(synthesized.lastSound() - a[1], kept.lastSound() - b[1]);
    int worst = 0;
    for (size_t i = 0; i < first; ++i)
        worst = std::max(worst, std::abs(kept.level[b[0] + i] - synthesized.level[a[0] + i]));
    for (size_t i = 0; i < repeat; ++i)
        worst = std::max(worst, std::abs(kept.level[b[1] + i] - synthesized.level[a[1] + i]));
    EXPECT_LE(worst, 1);
}

// ---- quiet when silent -------------------------------------------------------

// Once nothing sounds, the output closes (no audio thread wakes while she is
// left alone); the next clip opens it again and is heard.
struct QuietCase {
    const char* name;
    std::function<void(SoundDevice& voice, SoundDevice& music)> fallSilent;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class SdlSoundQuiet : public SdlSound, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(SdlSoundQuiet, OutputClosesAndTheNextClipIsHeard)
{
    writeFile("clip.wav", sineWav(0.2, 440, 12000));
    writeFile("long.mid", smf(kOrgan, {{0, 4800, 60}}, 4800));   // 10 s
    writeFile("short.mid", smf(kOrgan, {{0, 96, 60}}, 96));      // 0.2 s
    open();
    SoundDevice& voiceDevice = device("waveaudio");
    SoundDevice& music = device("sequencer");
    GetParam().fallSilent(voiceDevice, music);
    ASSERT_TRUE(pumpUntilOutputCloses(8000)) << "the output kept running";

    int dones = 0;
    voiceDevice.done = [&](int) { ++dones; };
    voice(voiceDevice, "clip.wav");
    ASSERT_TRUE(pumpUntil([&] { return dones > 0; }, 3000));
    EXPECT_GT(finish().peak(), 10000);
}

INSTANTIATE_TEST_SUITE_P(, SdlSoundQuiet,
                         ::testing::Values(QuietCase{"nothing_played", [](SoundDevice&, SoundDevice&) {}},
                                           QuietCase{"clip_ended",
                                                     [](SoundDevice& v, SoundDevice&) {
                                                         int ended = 0;
                                                         v.done = [&](int) { ++ended; };
                                                         voiceCommands(v, "clip.wav");
                                                         pumpUntil([&] { return ended > 0; }, 3000);
                                                         v.done = nullptr;
                                                     }},
                                           QuietCase{"piece_ended_and_rang_out",
                                                     [](SoundDevice&, SoundDevice& m) {
                                                         int ended = 0;
                                                         m.done = [&](int) { ++ended; };
                                                         voiceCommands(m, "short.mid");
                                                         pumpUntil([&] { return ended > 0; }, 3000);
                                                         m.done = nullptr;
                                                     }},
                                           QuietCase{"piece_stopped",
                                                     [](SoundDevice&, SoundDevice& m) {
                                                         voiceCommands(m, "long.mid");
                                                         pumpFor(300);
                                                         m.command(DeviceCommand::Stop);
                                                     }},
                                           QuietCase{"piece_closed",
                                                     [](SoundDevice&, SoundDevice& m) {
                                                         voiceCommands(m, "long.mid");
                                                         pumpFor(300);
                                                         m.command(DeviceCommand::Close);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece stopped until the output has closed goes on where it stopped.
TEST_F(SdlSound, StoppedPieceResumesAfterTheOutputClosed)
{
    writeFile("tune.mid", smf(kOrgan, {{0, 288, 60}}, 288));   // 0.6 s
    open();
    SoundDevice& music = device("sequencer");
    int dones = 0;
    music.done = [&](int) { ++dones; };
    voice(music, "tune.mid");
    ASSERT_TRUE(pumpUntilHeard(3000));
    pumpFor(200);
    music.command(DeviceCommand::Stop);
    ASSERT_TRUE(pumpUntilOutputCloses(8000));
    music.command(DeviceCommand::Play);
    ASSERT_TRUE(pumpUntil([&] { return dones > 0; }, 3000));
    // What is left of the piece: about 0.4 s, not the whole 0.6 s again.
    const Heard heard = heardSoFar();
    EXPECT_LT(heard.seconds(heard.lastSound() - heard.firstSound()), 0.5);
    EXPECT_EQ(dones, 1);
    finish();
}

// The long latency a sound server gives the music's stream is there only
// while that stream opens (the clips' stream, opened later, must not get
// it), and a latency the user has set stands.
TEST(LongServerLatency, OnlyWhileTheMusicOpensAndNeverOverTheUsers)
{
    using mirel::sound::LongServerLatency;
    const char* name = LongServerLatency::kVariable;
    for (const char* users : {static_cast<const char*>(nullptr), "40"}) {
        if (users)
            setenv(name, users, 1);
        else
            unsetenv(name);
        {
            const LongServerLatency musicMayLag;
            EXPECT_STREQ(std::getenv(name), users ? users : LongServerLatency::kMusicLatencyMs);
        }
        EXPECT_STREQ(std::getenv(name), users);
    }
    unsetenv(name);
}

}   // namespace
