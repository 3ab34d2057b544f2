// The sound devices on SDL's disk driver, which writes each output to a
// file in real time (and starts the file afresh when the output reopens;
// the clips and the music have an output each, and each benchmark reads
// the one it measures):
//  - from a voice clip's "close", "Open", "stop", "play" (and from a piece's
//    "Open", "stop", "play") to the first sound in that file, in wall time
//    and in output time (how much audio was written in between), with the
//    output running and with the output closed after a quiet second;
//  - the gap between the end of the main music and its repeat;
//  - the CPU the process spends with open, idle devices (the output has
//    closed by then), and while a piece of music plays (per cent of one
//    core, from getrusage), and its wake-ups (context switches a second).
// With MIREL_BENCH_SERVER=1 (bench/compare_startup.sh sets it, beside the
// private sound server it starts: PULSE_SERVER and SDL_AUDIODRIVER from
// tests/support/sound_server.sh) the benchmarks play through the sound
// server instead, and the clip's first sound is read from the server's
// monitor; MIREL_BENCH_SERVER_PID adds the server's CPU share, and
// MIREL_BENCH_CPU_MS sets the CPU span (2000 ms by default).

#include "platform/sdl_sound.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using mirel::DeviceCommand;

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;   // 16 bit stereo, as the system opens it
constexpr int kLoud = 500;

void appendLE(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray sineWav(double seconds)
{
    QByteArray data;
    for (int i = 0; i < int(seconds * kRate); ++i)
        appendLE(data, uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440.0 * i / kRate))), 2);
    QByteArray wav("RIFF");
    appendLE(wav, uint32_t(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    appendLE(wav, 16, 4);   // format chunk size
    appendLE(wav, 1, 2);    // PCM
    appendLE(wav, 1, 2);    // mono
    appendLE(wav, kRate, 4);
    appendLE(wav, kRate * 2, 4);
    appendLE(wav, 2, 2);
    appendLE(wav, 16, 2);
    wav.append("data");
    appendLE(wav, uint32_t(data.size()), 4);
    return wav + data;
}

// Four bars of a three-note piano chord struck every quarter at 120 quarters
// per minute (8 s).
QByteArray chordsMidi()
{
    QByteArray track;
    auto event = [&track](int delta, std::initializer_list<int> bytes) {
        track.append(char(delta >= 128 ? 0x80 | (delta >> 7) : delta));
        if (delta >= 128)
            track.append(char(delta & 0x7F));
        for (int b : bytes)
            track.append(char(b));
    };
    event(0, {0xC0, 0});
    for (int beat = 0; beat < 16; ++beat) {
        event(beat == 0 ? 0 : 10, {0x90, 60, 90});
        event(0, {0x90, 64, 90});
        event(0, {0x90, 67, 90});
        event(470, {0x80, 60, 0});
        event(0, {0x80, 64, 0});
        event(0, {0x80, 67, 0});
    }
    event(10, {0xFF, 0x2F, 0});
    QByteArray file("MThd");
    for (int b : {0, 0, 0, 6, 0, 0, 0, 1, 480 >> 8, 480 & 0xFF})
        file.append(char(b));
    file.append("MTrk");
    const int size = int(track.size());
    for (int b : {size >> 24, (size >> 16) & 0xFF, (size >> 8) & 0xFF, size & 0xFF})
        file.append(char(b));
    return file + track;
}

// A quarter second of rest, then an organ chord up to the end at 0.5 s: the
// piece the repeat is measured with (its last note-off is its end).
QByteArray loopMidi()
{
    QByteArray track;
    // 120 quarters per minute (no tempo event), 480 ticks per quarter:
    // 240 ticks (0x81 0x70) are a quarter second.
    for (int b : {0x00, 0xC0, 19, 0x81, 0x70, 0x90, 60, 90, 0x00, 0x90, 64,   90, 0x81,
                  0x70, 0x80, 60, 0,    0x00, 0x80, 64, 0,  0x00, 0xFF, 0x2F, 0})
        track.append(char(b));
    QByteArray file("MThd");
    for (int b : {0, 0, 0, 6, 0, 0, 0, 1, 480 >> 8, 480 & 0xFF})
        file.append(char(b));
    file.append("MTrk");
    for (int b : {0, 0, 0, int(track.size())})
        file.append(char(b));
    return file + track;
}

bool throughServer() { return qEnvironmentVariableIntValue("MIREL_BENCH_SERVER") == 1; }

// An open sound system on the disk driver in a temporary directory; the
// output read back is `watched`: the clips' output writes out.raw, the
// music's music.raw.
class DiskOutput {
public:
    explicit DiskOutput(const char* watched = "out.raw") : watched_(dir_.filePath(QString::fromLatin1(watched)))
    {
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QFile clip("clip.wav");
        clip.open(QIODevice::WriteOnly);
        clip.write(sineWav(0.5));
        clip.close();
        QFile tune("tune.mid");
        tune.open(QIODevice::WriteOnly);
        tune.write(chordsMidi());
        tune.close();
        QFile loop("loop.mid");
        loop.open(QIODevice::WriteOnly);
        loop.write(loopMidi());
        loop.close();
        if (!throughServer())
            qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath("out.raw")));
        system_ = mirel::openSdlSoundSystem(QCoreApplication::instance());
        // The clips' output has opened (once, at the start); whatever opens
        // from now on writes the watched file.
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(watched_));
    }
    ~DiskOutput()
    {
        devices_.clear();
        system_.reset();
        if (fd_ >= 0)
            ::close(fd_);
        QDir::setCurrent(previous_);
    }
    bool ok() const { return system_ != nullptr; }

    mirel::SoundDevice& device(const char* type)
    {
        devices_.push_back(system_->createDevice("bench"));
        devices_.back()->setDeviceType(QString::fromLatin1(type));
        return *devices_.back();
    }

    // The watched file is there once its output has opened.
    int fd() const
    {
        if (fd_ < 0)
            fd_ = ::open(QFile::encodeName(watched_).constData(), O_RDONLY);
        return fd_;
    }
    off_t written() const { return fd() < 0 ? 0 : ::lseek(fd_, 0, SEEK_END); }

    // Waits until the output has stopped writing: it has closed.
    bool waitUntilClosed(int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        off_t last = -1;
        QElapsedTimer unchanged;
        unchanged.start();
        while (clock.elapsed() < timeoutMs) {
            const off_t now = written();
            if (now != last) {
                last = now;
                unchanged.restart();
            } else if (unchanged.elapsed() >= 200) {
                return true;
            }
            pump(10);
        }
        return false;
    }

    // Loudness of each frame written from `from` on.
    std::vector<int> levels(off_t from) const
    {
        std::vector<int16_t> samples(size_t(written() - from) / 2);
        const ssize_t got = fd() < 0 ? 0 : ::pread(fd_, samples.data(), samples.size() * 2, from);
        std::vector<int> out;
        for (size_t i = 0; i + 1 < size_t(std::max<ssize_t>(got, 0)) / 2; i += 2)
            out.push_back(std::max(std::abs(int(samples[i])), std::abs(int(samples[i + 1]))));
        return out;
    }

    // Waits for the first loud sample written at or after `from`; returns
    // its byte offset, or -1 after `timeoutMs`.
    off_t firstSoundAfter(off_t from, int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        std::vector<int16_t> samples(4096);
        off_t at = from - from % kBytesPerFrame;
        while (clock.elapsed() < timeoutMs) {
            const ssize_t got = fd() < 0 ? 0 : ::pread(fd_, samples.data(), samples.size() * 2, at);
            const size_t count = got > 0 ? size_t(got) / 2 : 0;
            for (size_t i = 0; i < count; ++i)
                if (std::abs(int(samples[i])) > kLoud)
                    return at + off_t(i * 2);
            at += off_t(count * 2) - off_t(count * 2) % kBytesPerFrame;
            if (count < samples.size()) {
                // A piece starts when its load, on a worker thread, reports back.
                QCoreApplication::processEvents();
                QThread::usleep(200);
            }
        }
        return -1;
    }

    // Lets `ms` pass in a Qt event loop that sleeps between events, as the
    // program's does.
    static void idle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Lets `ms` pass while the Qt events run, polling often.
    static void pump(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }

private:
    QTemporaryDir dir_;
    QString previous_;
    std::unique_ptr<mirel::SoundSystem> system_;
    std::vector<std::unique_ptr<mirel::SoundDevice>> devices_;
    QString watched_;
    mutable int fd_ = -1;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds the sound server (MIREL_BENCH_SERVER_PID) has used so far;
// 0 without one.
double serverCpuSeconds()
{
    const QByteArray pid = qgetenv("MIREL_BENCH_SERVER_PID");
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which ends at the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Context switches of every thread of the process so far: each sleep of
// SDL's audio thread between two buffers is one.
long switches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// What the sound server's null sink plays, read from its monitor as it
// comes (parec at 5 ms fragments; that delay is counted in with the sound's).
class MonitorTap {
public:
    MonitorTap()
    {
        process_.start(QStringLiteral("parec"),
                       {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                        QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=5"), QStringLiteral("-d"),
                        QStringLiteral("null.monitor")});
    }
    ~MonitorTap()
    {
        process_.kill();
        process_.waitForFinished(2000);
    }
    bool ok() { return process_.waitForStarted(3000); }
    // Forgets what was heard so far.
    void drain()
    {
        process_.waitForReadyRead(20);
        process_.readAll();
        pending_.clear();
    }
    // Waits for a loud sample; false after `timeoutMs`.
    bool waitForSound(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents();
            if (!process_.waitForReadyRead(1))
                continue;
            pending_ += process_.readAll();
            const auto* samples = reinterpret_cast<const int16_t*>(pending_.constData());
            const qsizetype count = pending_.size() / 2;
            for (qsizetype i = 0; i < count; ++i)
                if (std::abs(int(samples[i])) > kLoud)
                    return true;
            pending_.remove(0, count * 2);
        }
        return false;
    }

private:
    QProcess process_;
    QByteArray pending_;
};

// Start to first sound through the sound server, read from its monitor.
template <typename Start>
void firstSoundThroughServer(benchmark::State& state, const char* type, Start start, bool fromQuiet)
{
    DiskOutput out;
    MonitorTap tap;
    if (!out.ok() || !tap.ok()) {
        state.SkipWithError("no sound server, or no parec");
        return;
    }
    mirel::SoundDevice& device = out.device(type);
    for (auto _ : state) {
        // The outputs close a second after their last sound.
        DiskOutput::pump(fromQuiet ? 1500 : 150);
        tap.drain();
        QElapsedTimer clock;
        clock.start();
        start(device);
        const bool heard = tap.waitForSound(2000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!heard) {
            state.SkipWithError("no sound within 2 s");
            break;
        }
        device.command(DeviceCommand::Close);
    }
}

// Start to first sound. `start` issues the commands; the device is closed
// and the output left to fall silent between iterations.
template <typename Start>
void firstSound(benchmark::State& state, const char* type, const char* watched, Start start, bool fromQuiet = false)
{
    if (throughServer()) {
        firstSoundThroughServer(state, type, start, fromQuiet);
        return;
    }
    DiskOutput out(watched);
    if (!out.ok()) {
        state.SkipWithError("the disk driver did not open");
        return;
    }
    mirel::SoundDevice& device = out.device(type);
    double outputSeconds = 0;
    for (auto _ : state) {
        if (fromQuiet && !out.waitUntilClosed(5000)) {
            state.SkipWithError("the output did not close");
            break;
        }
        // Reopened, the output writes its file from the start.
        const off_t before = fromQuiet ? 0 : out.written();
        QElapsedTimer clock;
        clock.start();
        start(device);
        const off_t sound = out.firstSoundAfter(before, 2000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (sound < 0) {
            state.SkipWithError("no sound within 2 s");
            break;
        }
        outputSeconds += double(sound - before) / (kRate * kBytesPerFrame);
        device.command(DeviceCommand::Close);
        DiskOutput::pump(120);
    }
    state.counters["output_ms"] = benchmark::Counter(1000 * outputSeconds / double(state.iterations()));
}

void BM_VoiceToFirstSound(benchmark::State& state)
{
    firstSound(state, "waveaudio", "out.raw", [](mirel::SoundDevice& d) {
        d.command(DeviceCommand::Close);
        d.setFileName("clip.wav");
        d.command(DeviceCommand::Open);
        d.command(DeviceCommand::Stop);
        d.command(DeviceCommand::Play);
    });
}
BENCHMARK(BM_VoiceToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same clip after the output has closed: the click that speaks opens it.
void BM_VoiceToFirstSoundFromQuiet(benchmark::State& state)
{
    firstSound(
        state, "waveaudio", "out.raw",
        [](mirel::SoundDevice& d) {
            d.command(DeviceCommand::Close);
            d.setFileName("clip.wav");
            d.command(DeviceCommand::Open);
            d.command(DeviceCommand::Stop);
            d.command(DeviceCommand::Play);
        },
        true);
}
BENCHMARK(BM_VoiceToFirstSoundFromQuiet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MusicToFirstSound(benchmark::State& state)
{
    firstSound(state, "sequencer", "music.raw", [](mirel::SoundDevice& d) {
        d.setFileName("tune.mid");
        d.command(DeviceCommand::Open);
        d.command(DeviceCommand::Stop);
        d.command(DeviceCommand::Play);
    });
}
BENCHMARK(BM_MusicToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Sets the cache folder of the sound system opened while it lives.
class CacheHome {
public:
    explicit CacheHome(const QString& path) : old_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path));
    }
    ~CacheHome() { qputenv("XDG_CACHE_HOME", old_); }

private:
    QByteArray old_;
};

// The main music's repeat: the Done handler sends "prev" and "play". The gap
// is the time from the piece's last note-off to the restart, in the output:
// from one start of sound to the next (after at least 0.15 s of silence),
// less the piece's length. Range 0: synthesized (a cache folder that
// cannot be made); range 1: from its kept file (kept by a first play).
void BM_RepeatGap(benchmark::State& state)
{
    if (throughServer()) {
        state.SkipWithError("measured on the disk driver only");
        return;
    }
    const bool kept = state.range(0) == 1;
    QTemporaryDir cache;
    const CacheHome home(kept ? cache.path() : QStringLiteral("/proc/self/no-cache"));
    DiskOutput out("music.raw");
    if (!out.ok()) {
        state.SkipWithError("the disk driver did not open");
        return;
    }
    mirel::SoundDevice& music = out.device("sequencer");
    music.done = [&music](int) {
        music.command(DeviceCommand::Prev);
        music.command(DeviceCommand::Play);
    };
    if (kept) {   // the first play synthesizes it, and keeps it
        music.setFileName("loop.mid");
        music.command(DeviceCommand::Open);
        music.command(DeviceCommand::Play);
        DiskOutput::pump(2300);
        music.command(DeviceCommand::Close);
    }
    double sum = 0;
    double worst = 0;
    int gaps = 0;
    for (auto _ : state) {
        const off_t from = out.written();
        music.setFileName("loop.mid");
        music.command(DeviceCommand::Open);
        music.command(DeviceCommand::Play);
        DiskOutput::pump(2300);
        music.command(DeviceCommand::Close);
        const std::vector<int> level = out.levels(from);
        std::vector<size_t> onsets;
        size_t lastSound = 0;
        for (size_t i = 0; i < level.size(); ++i) {
            if (level[i] <= kLoud)
                continue;
            if (onsets.empty() || i - lastSound >= size_t(0.15 * kRate))
                onsets.push_back(i);
            lastSound = i;
        }
        for (size_t i = 1; i < onsets.size(); ++i) {
            const double gap = double(onsets[i] - onsets[i - 1]) / kRate - 0.5;
            sum += gap;
            worst = std::max(worst, gap);
            ++gaps;
        }
    }
    if (gaps == 0) {
        state.SkipWithError("the piece did not repeat");
        return;
    }
    state.counters["gap_ms"] = benchmark::Counter(1000 * sum / gaps);
    state.counters["worst_gap_ms"] = benchmark::Counter(1000 * worst);
    state.counters["repeats"] = benchmark::Counter(gaps);
}
BENCHMARK(BM_RepeatGap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The span the CPU is measured over (MIREL_BENCH_CPU_MS, 2000 by default).
const int kCpuSpanMs =
    qEnvironmentVariableIsSet("MIREL_BENCH_CPU_MS") ? qEnvironmentVariableIntValue("MIREL_BENCH_CPU_MS") : 2000;

// CPU over two seconds: open devices that play nothing, once the output has
// closed (range 0), a piece of music playing (range 1).
void BM_CpuOverTwoSeconds(benchmark::State& state)
{
    const bool playing = state.range(0) == 1;
    DiskOutput out;
    if (!out.ok()) {
        state.SkipWithError("the disk driver did not open");
        return;
    }
    mirel::SoundDevice& voice = out.device("waveaudio");
    voice.setFileName("clip.wav");
    voice.command(DeviceCommand::Open);
    mirel::SoundDevice& music = out.device("sequencer");
    music.setFileName("tune.mid");
    music.command(DeviceCommand::Open);
    if (playing) {
        music.command(DeviceCommand::Play);
        DiskOutput::pump(1500);   // past the start, and the clips' output has closed
    } else if (throughServer()) {
        DiskOutput::pump(1500);
    } else if (!out.waitUntilClosed(5000)) {
        state.SkipWithError("the output did not close");
        return;
    }
    double share = 0;
    double wakeups = 0;
    double serverShare = 0;
    for (auto _ : state) {
        const double cpu = cpuSeconds();
        const double serverCpu = serverCpuSeconds();
        const long switched = switches();
        QElapsedTimer clock;
        clock.start();
        DiskOutput::idle(kCpuSpanMs);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        share = (cpuSeconds() - cpu) / seconds;
        wakeups = double(switches() - switched) / seconds;
        serverShare = (serverCpuSeconds() - serverCpu) / seconds;
    }
    state.counters["cpu_percent"] = benchmark::Counter(100 * share);
    state.counters["wakeups_per_s"] = benchmark::Counter(wakeups);
    if (throughServer())
        state.counters["server_cpu_percent"] = benchmark::Counter(100 * serverShare);
}
BENCHMARK(BM_CpuOverTwoSeconds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The music the sound system keeps rendered stays with the benchmark.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
