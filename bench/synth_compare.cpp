// Chooses the settings of the music synthesizer by measurement: renders the
// program's tunes as the program played them before (SDL_mixer's own MIDI
// music: a FluidSynth synthesizer per piece at full settings, half volume)
// and with the one synthesizer of the sound system under candidate
// settings, then compares level and spectrum (RMS per octave band) and the
// cost of rendering (CPU time per second of music). The last candidate is
// the program's: its settings with the bank cut to the tunes' presets.
//
//   build/bench/synth_compare [DIR]     (DIR: the program directory with the
//                                        tunes; default: the build's bin/)
//
// The old path runs on SDL's disk driver without its real-time delay, so it
// renders as fast as it can into a temporary file.

#include "platform/sound/music_engine.h"
#include "platform/sound/sequence.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace {

using mirel::sound::MusicEngine;
using mirel::sound::Sequence;
using mirel::sound::SynthSettings;

constexpr int kRate = 44100;
constexpr double kRingOutSeconds = 2.0;
// The same bank file goes to SDL_mixer and to the engine, so differences between the two paths
// come from the synthesizer and its settings, not from the instruments.
constexpr const char* kBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// A band takes the bins from its centre divided by √2 up to its centre times √2, so neighbouring
// bands meet and no bin lands in two; for example, 1000 Hz covers about 707 to 1414 Hz.
constexpr double kBands[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr int kBandCount = int(std::size(kBands));

// When a render cannot start, `mono` stays empty and the counts stay 0.
struct Rendered {
    // Each channel is a 16-bit sample and the pair is divided by 65536, so two full-scale channels
    // give about 1.0.
    std::vector<float> mono;   // (left + right) / 2, full scale 1.0
    // Only renderNew sets this and `maxVoices`; the old path leaves both at 0.
    double cpuSeconds = 0;
    int maxVoices = 0;
};

// Counts only the calling thread's CPU, so other threads' work is left out of what the render loop
// in renderNew is charged.
double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Returns an empty array when the file cannot be opened; readSequence then fails on it, and main
// reports that tune.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The old path: SDL_mixer loads the piece with a synthesizer of its own.
Rendered renderOld(const QByteArray& midi, size_t frames)
{
    // The directory and its raw file are removed when the function returns, after the samples have
    // been copied into `mono`.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("old.raw"));
    // The driver, file and delay are set in the environment before the audio subsystem starts,
    // since SDL reads them when it opens.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(out));
    qputenv("SDL_DISKAUDIODELAY", "0");
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_SetSoundFonts(kBank);
    Mix_Init(MIX_INIT_MID);
    Rendered r;
    // 16-bit stereo at kRate, so each frame is 4 bytes; the reading loop below relies on that.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "cannot open the disk output: %s\n", Mix_GetError());
        return r;
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME / 2);   // as the program set it
    // The final 1 hands the RWops to SDL_mixer to free. The memory is wrapped, not copied, so
    // `midi` must outlive the music, which it does until Mix_FreeMusic.
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(midi.constData(), int(midi.size())), MUS_MID, 1);
    if (!music || Mix_PlayMusic(music, 0) != 0) {
        std::fprintf(stderr, "the old path cannot play: %s\n", Mix_GetError());
        return r;
    }
    // Without its delay the output runs ahead in silence until the piece
    // starts: the piece is taken from its first sound on.
    QFile file(out);
    file.open(QIODevice::ReadOnly);
    QByteArray raw;
    qint64 first = -1;
    // Rereads the whole file every 20 ms until a sounding frame is found and `frames` frames after
    // it have been written; for example, first = 1000 and frames = 441000 need 1,768,000 bytes.
    while (first < 0 || raw.size() < (first + qint64(frames)) * 4) {
        QThread::msleep(20);
        file.seek(0);
        raw = file.readAll();
        const auto* s = reinterpret_cast<const int16_t*>(raw.constData());
        // `i` counts 16-bit samples, so a nonzero sample in either channel marks frame i / 2.
        for (qint64 i = 0; first < 0 && i < raw.size() / 2; ++i)
            if (s[i] != 0)
                first = i / 2;
    }
    // Everything opened above is closed again, so the next tune's call starts from a fresh mixer
    // and output.
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Samples interleave left and right, so frame `first` starts at sample 2 * first.
    const auto* s = reinterpret_cast<const int16_t*>(raw.constData()) + 2 * first;
    r.mono.resize(frames);
    for (size_t i = 0; i < frames; ++i)
        r.mono[i] = float((s[2 * i] + s[2 * i + 1]) / 65536.0);
    return r;
}

// The one synthesizer of the sound system, as the output takes it.
Rendered renderNew(const QByteArray& midi, size_t frames, const SynthSettings& settings,
                   const std::optional<mirel::sound::PresetSet>& presets)
{
    Rendered r;
    QString error;
    // On failure `error` carries the reason, and the empty result is returned.
    auto engine = MusicEngine::create(kBank, kRate, settings, error, presets);
    if (!engine) {
        std::fprintf(stderr, "cannot render: %s\n", qPrintable(error));
        return r;
    }
    const auto data = std::span(reinterpret_cast<const uint8_t*>(midi.constData()), size_t(midi.size()));
    // Event times are read in the engine's own synthesizer rate, not kRate.
    auto read = mirel::sound::readSequence(data, engine->synthRate());
    engine->start(std::make_shared<const Sequence>(std::move(*read.sequence)), 0);
    std::vector<int16_t> out(frames * 2, 0);
    // Only the render loop is timed, not creating the engine or loading the bank.
    const double cpu = threadCpu();
    // Blocks of 1024 frames with a shorter last one; frames = 2500 renders 1024, 1024 and 452.
    for (size_t at = 0; at < frames; at += 1024) {
        engine->render(out.data() + 2 * at, int(std::min<size_t>(1024, frames - at)));
        r.maxVoices = std::max(r.maxVoices, engine->activeVoices());
    }
    r.cpuSeconds = threadCpu() - cpu;
    // Leading silence is skipped, as in renderOld, so both renders start at their first sound.
    // `first` counts samples until it is halved to frames, and the frames past the end stay 0 from
    // the assign.
    size_t first = 0;
    while (first < out.size() && out[first] == 0)
        ++first;
    first /= 2;
    r.mono.assign(frames, 0.0f);
    for (size_t i = 0; first + i < frames; ++i)
        r.mono[i] = float((out[2 * (first + i)] + out[2 * (first + i) + 1]) / 65536.0);
    return r;
}

// In-place iterative radix-2 transform; the size must be a power of two (8192 here). The first
// loop puts the entries in bit-reversed order, swapping each pair once because of the i < j test.
void fft(std::vector<std::complex<double>>& a)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Butterflies of growing length; `w` is the len-th root of unity with a negative angle, which
    // makes this the forward transform, unscaled.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1);
            for (size_t j = 0; j < len / 2; ++j) {
                const auto u = a[i + j];
                const auto v = a[i + j + len / 2] * wn;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

// Values in dB; the 1e-20 floor keeps a silent band at -200 dB instead of minus infinity.
struct Spectrum {
    double totalDb = 0;
    double bandDb[kBandCount] = {};
};

// RMS over the whole render, and per octave band (Hann-windowed blocks of
// 8192 frames, power summed per band), in dB below full scale.
Spectrum spectrum(const std::vector<float>& x)
{
    // 8192 frames at 44100 Hz give bins about 5.38 Hz wide, so even the 31.5 Hz band (about 22 to
    // 45 Hz) holds four bins, k = 5 to 8.
    constexpr size_t kBlock = 8192;
    double power[kBandCount] = {};
    double total = 0;
    for (float v : x)
        total += double(v) * v;
    std::vector<std::complex<double>> buf(kBlock);
    size_t blocks = 0;
    // Only whole blocks enter the band power; a trailing part shorter than a block counts in the
    // total level only.
    for (size_t at = 0; at + kBlock <= x.size(); at += kBlock, ++blocks) {
        for (size_t i = 0; i < kBlock; ++i)
            buf[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / kBlock));
        fft(buf);
        // Starts at 1 to leave out the DC bin, and stops below the Nyquist bin.
        for (size_t k = 1; k < kBlock / 2; ++k) {
            const double hz = double(k) * kRate / kBlock;
            for (int b = 0; b < kBandCount; ++b)
                if (hz >= kBands[b] / M_SQRT2 && hz < kBands[b] * M_SQRT2)
                    power[b] += std::norm(buf[k]);
        }
    }
    Spectrum s;
    // The mean square over every frame; a sine of amplitude 1.0 has a mean square of 0.5, which
    // gives about -3.01 dB.
    s.totalDb = 10 * std::log10(total / double(x.size()) + 1e-20);
    // Hann window power 3/8; each bin counted once on the positive side, twice in the power.
    const double norm = 2.0 / (double(blocks) * kBlock * kBlock * 0.375);
    for (int b = 0; b < kBandCount; ++b)
        s.bandDb[b] = 10 * std::log10(power[b] * norm + 1e-20);
    return s;
}

// With `cutBank`, renderNew gets the presets collected from the tunes; without it, std::nullopt,
// meaning the whole bank.
struct Candidate {
    const char* name;
    SynthSettings settings;
    bool cutBank = false;   // only the tunes' presets
};

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(MIREL_PROGRAM_DIR);
    // bgm152.mid is treated as the main tune: its per-band figures fill the second table.
    const char* tunes[] = {"bgm100.mid", "bgm152.mid", "bgm01.mid", "bgm02.mid"};

    // FluidSynth's defaults at the output rate: what each piece had before.
    const SynthSettings full{.halfRate = false,
                             .polyphony = 256,
                             .interpolation = 4,
                             .reverb = true,
                             .chorus = true,
                             .gain = 0.6,
                             .dynamicSamples = false};
    // Copies `full` and applies one change, so each candidate differs from the baseline only in
    // what its lambda sets.
    auto with = [&full](auto change) {
        SynthSettings s = full;
        change(s);
        return s;
    };
    const std::vector<Candidate> candidates = {
        {"as before: 44.1 kHz, 256 voices, 4th order, reverb, chorus", full},
        {"no chorus", with([](auto& s) { s.chorus = false; })},
        {"no reverb", with([](auto& s) { s.reverb = false; })},
        {"no reverb, no chorus", with([](auto& s) { s.reverb = s.chorus = false; })},
        {"no reverb, no chorus, linear", with([](auto& s) {
             s.reverb = s.chorus = false;
             s.interpolation = 1;
         })},
        {"no reverb, no chorus, none", with([](auto& s) {
             s.reverb = s.chorus = false;
             s.interpolation = 0;
         })},
        {"no reverb, no chorus, linear, 96 voices", with([](auto& s) {
             s.reverb = s.chorus = false;
             s.interpolation = 1;
             s.polyphony = 96;
         })},
        {"22.05 kHz, no reverb, no chorus, 4th order, 96 voices", with([](auto& s) {
             s.halfRate = true;
             s.reverb = s.chorus = false;
             s.polyphony = 96;
         })},
        {"22.05 kHz, no reverb, no chorus, linear, 96 voices", with([](auto& s) {
             s.halfRate = true;
             s.reverb = s.chorus = false;
             s.interpolation = 1;
             s.polyphony = 96;
         })},
        {"22.05 kHz, reverb, no chorus, linear, 96 voices", with([](auto& s) {
             s.halfRate = true;
             s.chorus = false;
             s.interpolation = 1;
             s.polyphony = 96;
         })},
        {"the program's settings (kSynthSettings), the whole bank", mirel::sound::kSynthSettings},
        {"the program's settings, the bank cut to the tunes' presets", mirel::sound::kSynthSettings, true},
    };
    // The presets of all tunes are gathered before any rendering, so the cut-bank candidate gets
    // the same set for every tune. A tune that fails to read is skipped here and reported by the
    // next loop.
    mirel::sound::PresetSet tunePresets;
    for (const char* tune : tunes) {
        const QByteArray midi = readAll(dir + QLatin1Char('/') + QLatin1String(tune));
        const auto seq = mirel::sound::readSequence(
            std::span(reinterpret_cast<const uint8_t*>(midi.constData()), size_t(midi.size())), kRate);
        if (seq.sequence)
            tunePresets.merge(mirel::sound::selectedPresets(*seq.sequence));
    }

    // One row per candidate, accumulated over all the tunes.
    struct Row {
        double cpuPercent = 0;
        int maxVoices = 0;
        double worstLevel = 0;   // dB, against the old path
        double worstBand = 0;    // dB, bands within 40 dB of the loudest
        Spectrum first;          // of the main tune
    };
    std::vector<Row> rows(candidates.size());
    Spectrum oldMain;
    for (const char* tune : tunes) {
        const QByteArray midi = readAll(dir + QLatin1Char('/') + QLatin1String(tune));
        const auto data = std::span(reinterpret_cast<const uint8_t*>(midi.constData()), size_t(midi.size()));
        const auto seq = mirel::sound::readSequence(data, kRate);
        if (!seq.sequence) {
            std::fprintf(stderr, "%s: %s\n", tune, qPrintable(seq.error));
            return 1;
        }
        // Old and new renders use the same frame count, so their spectra cover equal spans; a
        // piece of 441000 frames renders 529200.
        const size_t frames = size_t(seq.sequence->lengthFrames + int64_t(kRingOutSeconds * kRate));
        const Spectrum old = spectrum(renderOld(midi, frames).mono);
        if (QLatin1String(tune) == QLatin1String("bgm152.mid"))
            oldMain = old;
        std::fprintf(stderr, "%s: %.1f s, old path %.2f dBFS\n", tune, double(frames) / kRate, old.totalDb);
        // Bands more than 40 dB below the loudest band of the old render are left out of the
        // worst-band figure, so large swings in near-silent bands do not dominate it.
        double loudest = *std::max_element(std::begin(old.bandDb), std::end(old.bandDb));
        for (size_t c = 0; c < candidates.size(); ++c) {
            const Rendered r = renderNew(midi, frames, candidates[c].settings,
                                         candidates[c].cutBank ? std::optional(tunePresets) : std::nullopt);
            const Spectrum s = spectrum(r.mono);
            Row& row = rows[c];
            // The mean over the four tunes of CPU time per second of music; 0.5 s of CPU for 10 s
            // of music is 5 %, which adds 1.25 to the row.
            row.cpuPercent += 100 * r.cpuSeconds / (double(frames) / kRate) / std::size(tunes);
            row.maxVoices = std::max(row.maxVoices, r.maxVoices);
            row.worstLevel = std::max(row.worstLevel, std::abs(s.totalDb - old.totalDb));
            // If no band differs, `worstAt` stays 0 and the 31.5 Hz band is printed.
            double worst = 0;
            int worstAt = 0;
            for (int b = 0; b < kBandCount; ++b)
                if (old.bandDb[b] > loudest - 40 && std::abs(s.bandDb[b] - old.bandDb[b]) > worst) {
                    worst = std::abs(s.bandDb[b] - old.bandDb[b]);
                    worstAt = b;
                }
            row.worstBand = std::max(row.worstBand, worst);
            std::fprintf(stderr, "  %2zu: level %+.2f dB, worst band %g Hz %+.2f dB\n", c + 1, s.totalDb - old.totalDb,
                         kBands[worstAt], s.bandDb[worstAt] - old.bandDb[worstAt]);
            if (QLatin1String(tune) == QLatin1String("bgm152.mid"))
                row.first = s;
        }
    }

    // The tables go to stdout as Markdown, and progress goes to stderr, so the tables can be
    // redirected on their own.
    std::printf(
        "| settings | render CPU (%% of one core) | most voices | level vs old (worst tune) | worst band vs old |\n");
    std::printf("|---|---|---|---|---|\n");
    for (size_t c = 0; c < candidates.size(); ++c)
        std::printf("| %zu. %s | %.2f %% | %d | %.2f dB | %.2f dB |\n", c + 1, candidates[c].name, rows[c].cpuPercent,
                    rows[c].maxVoices, rows[c].worstLevel, rows[c].worstBand);
    // The columns carry the candidate numbers used in the first table.
    std::printf("\nMain tune (bgm152.mid), dBFS per octave band:\n\n| band (Hz) | old |");
    for (size_t c = 0; c < candidates.size(); ++c)
        std::printf(" %zu |", c + 1);
    std::printf("\n|---|---|");
    for (size_t c = 0; c < candidates.size(); ++c)
        std::printf("---|");
    std::printf("\n");
    for (int b = 0; b < kBandCount; ++b) {
        std::printf("| %g | %.1f |", kBands[b], oldMain.bandDb[b]);
        for (size_t c = 0; c < candidates.size(); ++c)
            std::printf(" %.1f |", rows[c].first.bandDb[b]);
        std::printf("\n");
    }
    std::printf("| all | %.1f |", oldMain.totalDb);
    for (size_t c = 0; c < candidates.size(); ++c)
        std::printf(" %.1f |", rows[c].first.totalDb);
    std::printf("\n");
    return 0;
}
