// Turns the hand-written tunes (*.tune) into Standard MIDI Files.
//
//   make_tunes OUTDIR TUNE...          writes OUTDIR/<name>.mid for each <name>.tune
//   make_tunes --check TUNE...         prints the length and every sustained
//                                      semitone clash between two parts
//   make_tunes --bars TUNE...          also lists, beat by beat, the sounding notes

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "smf_writer.h"
#include "tune.h"

namespace fs = std::filesystem;
using namespace mirel::music;

namespace {

// Channel 9, counted from zero, is the General MIDI percussion channel.
constexpr int kDrumChannel = 9;

// Track 0 is the conductor, holding the title, the meter and every tempo change, and each part
// follows as a track of its own in the order the parts are listed.
std::vector<uint8_t> render(const Tune& tune)
{
    std::vector<SmfTrack> tracks(1);
    SmfTrack& conductor = tracks.front();
    conductor.name(0, tune.title);
    conductor.timeSignature(0, tune.meterNumerator, tune.meterDenominator);
    for (const TempoChange& t : tune.tempi)
        conductor.tempo(t.tick, t.bpm);

    for (const TunePart& part : tune.parts) {
        SmfTrack track;
        const int ch = part.channel;
        track.name(0, part.name);
        track.control(0, ch, 121, 0);   // reset all controllers
        track.control(0, ch, 0, 0);     // bank 0
        // Every part on the drum channel gets program 0, whatever its own program is.
        track.program(0, ch, ch == kDrumChannel ? 0 : part.program);
        // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send.
        track.control(0, ch, 7, part.volume);
        track.control(0, ch, 10, part.pan);
        track.control(0, ch, 91, part.reverb);
        track.control(0, ch, 93, part.chorus);
        // The part's own controller events come after the tick-0 setup, so one at tick 0 is
        // written after the defaults.
        for (const TuneControl& c : part.controls)
            track.control(c.tick, ch, c.controller, c.value);
        for (const TuneNote& n : part.notes)
            track.note(n.tick, n.length, ch, n.key, n.velocity);
        tracks.push_back(std::move(track));
    }
    // The file's division is kTicksPerQuarter, the same unit that the tune's ticks use.
    return smfFile(tracks, kTicksPerQuarter);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string noteName(int key)
{
    static const char* kNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    // Key 60 gives "C" from 60 % 12 = 0 and octave 60 / 12 − 1 = 4, so the name is "C4".
    return kNames[key % 12] + std::to_string(key / 12 - 1);
}

std::string position(const Tune& tune, uint32_t tick)
{
    // A beat is one note of the meter's denominator, so in 6/8 it is half of kTicksPerQuarter.
    const uint32_t beat = kTicksPerQuarter * 4 / tune.meterDenominator;
    const uint32_t inBar = tick % tune.barTicks();
    char buf[48];
    // Bars and beats are counted from 1, so in 4/4 the tick one and a half beats into the second
    // bar prints "bar 2 beat 2.50".
    std::snprintf(buf, sizeof buf, "bar %u beat %.2f", tick / tune.barTicks() + 1, 1.0 + double(inBar) / beat);
    return buf;
}

void summary(const Tune& tune, const std::string& name)
{
    std::printf("%s: \"%s\", %.1f bars, %.1f s, %zu tracks\n", name.c_str(), tune.title.c_str(),
                double(tune.endTick()) / tune.barTicks(), tune.seconds(), tune.parts.size());
}

// Two notes of different parts a semitone (or a major seventh, or a minor
// ninth) apart that sound together for at least `minOverlap` ticks.
void clashes(const Tune& tune, uint32_t minOverlap)
{
    int count = 0;
    for (size_t a = 0; a < tune.parts.size(); ++a) {
        for (size_t b = a + 1; b < tune.parts.size(); ++b) {
            const TunePart& pa = tune.parts[a];
            const TunePart& pb = tune.parts[b];
            // Pairs involving a drum part are skipped, because their keys are drums rather than
            // pitches.
            if (pa.channel == kDrumChannel || pb.channel == kDrumChannel)
                continue;
            for (const TuneNote& x : pa.notes) {
                for (const TuneNote& y : pb.notes) {
                    const uint32_t from = std::max(x.tick, y.tick);
                    // The overlap runs from the later start to the earlier end, and it is empty
                    // when to ≤ from.
                    const uint32_t to = std::min(x.tick + x.written, y.tick + y.written);
                    if (to <= from || to - from < minOverlap)
                        continue;
                    // Taking the interval modulo 12 folds a minor ninth (13) onto 1, so 1 and 11
                    // cover a semitone, a minor ninth and a major seventh.
                    const int ic = std::abs(x.key - y.key) % 12;
                    if (ic != 1 && ic != 11)
                        continue;
                    std::printf("  clash %s: %s %s (line %d) vs %s %s (line %d)\n", position(tune, from).c_str(),
                                pa.name.c_str(), noteName(x.key).c_str(), x.line, pb.name.c_str(),
                                noteName(y.key).c_str(), y.line);
                    ++count;
                }
            }
        }
    }
    std::printf("  %d clash(es)\n", count);
}

void bars(const Tune& tune)
{
    const uint32_t beat = kTicksPerQuarter * 4 / tune.meterDenominator;
    // One row is printed per beat from tick 0 up to the tune's end, with one column for each part
    // that is not on the drum channel.
    for (uint32_t t = 0; t < tune.endTick(); t += beat) {
        std::printf("  %-18s", position(tune, t).c_str());
        for (const TunePart& p : tune.parts) {
            if (p.channel == kDrumChannel)
                continue;
            std::set<int> keys;
            for (const TuneNote& n : p.notes)
                if (n.tick < t + beat && n.tick + n.written > t)
                    keys.insert(n.key);
            std::string cell;
            // The std::set lists the keys from low to high, and a key sounding twice is named
            // once.
            for (int k : keys)
                cell += (cell.empty() ? "" : " ") + noteName(k);
            std::printf(" | %-14s", cell.c_str());
        }
        std::printf("\n");
    }
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_tunes OUTDIR TUNE... | --check TUNE... | --bars TUNE...\n");
        return 2;
    }
    const std::string first = argv[1];
    // In either check mode argv[1] is the mode rather than OUTDIR, and no file is written.
    const bool check = first == "--check" || first == "--bars";
    try {
        for (int i = 2; i < argc; ++i) {
            const fs::path source = argv[i];
            // The file name is passed to the parser, presumably to label its messages.
            const Tune tune = parseTune(readFile(source), source.filename().string());
            const std::string name = source.stem().string() + ".mid";
            summary(tune, name);
            if (check) {
                // A clash is only reported when the two notes overlap for at least half a quarter
                // note.
                clashes(tune, kTicksPerQuarter / 2);
                if (first == "--bars")
                    bars(tune);
                continue;
            }
            const auto bytes = render(tune);
            const fs::path out = fs::path(first) / name;
            std::ofstream file(out, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // The stream is checked once, after the write, which also catches a file that could
            // not be opened.
            if (!file)
                throw std::runtime_error("cannot write " + out.string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tunes: %s\n", e.what());
        // The first exception stops all the remaining tunes, including those not yet written.
        return 1;
    }
    return 0;
}
