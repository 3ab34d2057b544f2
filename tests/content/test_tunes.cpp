// The four background tunes in the program directory: valid Standard MIDI
// Files of the right length, moderate in loudness, and the main tune ready to
// start again the moment it ends. Also the MIDI length reader the audio
// back end may use to know when a piece ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/midi/midi_length.h"
#include "platform/midi/smf_reader.h"

namespace smf = mirel::music::smf;
using mirel::music::midiLengthMs;

namespace {

// Reads the whole file as raw bytes. A missing or unreadable file gives an empty vector, which the
// callers report as a failure instead of parsing nothing.
std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One background tune: its file name in the program directory and the inclusive bounds, in
// seconds, that LastsTheIntendedTime holds its length to.
struct TuneCase {
    const char* file;
    double minSeconds;
    double maxSeconds;
};

// Lets googletest print a case by its file name in failure messages rather than as a dump of the
// struct's bytes.
void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.file; }

const TuneCase kTunes[] = {
    {"bgm100.mid", 30, 45},   // opening window, plays once
    {"bgm152.mid", 60, 90},   // main window, restarted each time it ends
    {"bgm01.mid", 40, 70},    // outing
    {"bgm02.mid", 40, 70},    // second event tune
};

// Each test of the suite reads and parses its tune afresh in SetUp. A fatal failure there, such as
// a missing file or a parse error, stops the test before its body runs, so the bodies may rely on
// file_ holding a parsed file.
class Tunes : public testing::TestWithParam<TuneCase> {
protected:
    void SetUp() override
    {
        path_ = std::string(MIREL_PROGRAM_DIR) + "/" + GetParam().file;
        bytes_ = readBytes(path_);
        ASSERT_FALSE(bytes_.empty()) << "missing or empty: " << path_;
        const smf::ReadResult r = smf::read(bytes_);
        ASSERT_TRUE(r.file) << path_ << ": " << r.error;
        // The raw bytes stay in bytes_ as well, because midiLengthMs parses the bytes itself
        // rather than taking the parsed file.
        file_ = *r.file;
    }
    std::string path_;
    std::vector<uint8_t> bytes_;
    smf::File file_;
};

TEST_P(Tunes, IsAMultiTrackFileWithTempoAndMeter)
{
    EXPECT_EQ(file_.format, 1);
    EXPECT_GT(file_.division, 0);
    // A division with its top bit clear counts ticks per quarter note. With the top bit set it
    // would be a SMPTE frame rate, as in CountsFramesWithSmpteDivision.
    EXPECT_LT(file_.division, 0x8000) << "expected ticks per quarter note";
    ASSERT_GE(file_.tracks.size(), 3u) << "a conductor track and at least two voices";
    const auto& conductor = file_.tracks.front().events;
    ASSERT_FALSE(conductor.empty());
    EXPECT_EQ(conductor.front().tick, 0u);
    bool tempo = false, meter = false;
    for (const smf::Event& e : conductor) {
        // Meta 0x51 is Set Tempo and 0x58 is Time Signature. Each counts only when it sits at tick
        // 0 of the conductor track.
        tempo |= e.isMeta(0x51) && e.tick == 0;
        meter |= e.isMeta(0x58) && e.tick == 0;
    }
    EXPECT_TRUE(tempo) << "tempo at the start";
    EXPECT_TRUE(meter) << "time signature at the start";
}

TEST_P(Tunes, EveryNoteIsReleasedAndNothingTrailsTheLastNote)
{
    for (size_t t = 0; t < file_.tracks.size(); ++t) {
        const smf::Track& track = file_.tracks[t];
        // Keys are numbered per channel, so channel 2, key 60 is 2 * 128 + 60 = 316.
        std::map<int, int> held;   // channel * 128 + key -> open note-ons
        uint32_t lastNoteOff = 0;
        bool programmed = false, hasNotes = false;
        for (const smf::Event& e : track.events) {
            // 0xC0 is Program Change. Channel 9 (the tenth) is the percussion channel and needs no
            // program.
            if (e.kind() == 0xC0)
                programmed = true;
            if (e.isNoteOn()) {
                hasNotes = true;
                EXPECT_TRUE(programmed || e.channel() == 9) << "track " << t << ": note before its program change";
                // The post-increment yields the count before this note-on. Anything but 0 means
                // the same key on the same channel is struck again while it still sounds.
                EXPECT_EQ(held[e.channel() * 128 + e.data[0]]++, 0)
                    << "track " << t << ": key " << int(e.data[0]) << " struck twice at tick " << e.tick;
            } else if (e.isNoteOff()) {
                // The post-decrement yields the count before this note-off, which must be exactly
                // 1.
                EXPECT_EQ(held[e.channel() * 128 + e.data[0]]--, 1)
                    << "track " << t << ": note-off without note-on at tick " << e.tick;
                lastNoteOff = e.tick;
            }
        }
        for (const auto& [key, open] : held)
            EXPECT_EQ(open, 0) << "track " << t << ": key " << key % 128 << " hangs";
        if (hasNotes) {
            // lastNoteOff holds the tick of the track's last note-off, since events run in order.
            // An End-of-Track later than that would leave silence at the end of the piece.
            EXPECT_EQ(track.endTick(), lastNoteOff) << "track " << t << ": End-of-Track must follow the last note-off";
        }
    }
}

TEST_P(Tunes, LastsTheIntendedTime)
{
    const auto ms = midiLengthMs(bytes_);
    ASSERT_TRUE(ms);
    EXPECT_GE(*ms / 1000.0, GetParam().minSeconds);
    EXPECT_LE(*ms / 1000.0, GetParam().maxSeconds);
}

// The player plays music at half scale; no part may shout.
TEST_P(Tunes, KeepsVelocitiesAndVolumesModerate)
{
    for (const smf::Track& track : file_.tracks) {
        for (const smf::Event& e : track.events) {
            if (e.isNoteOn()) {
                // data[1] of a note-on is its velocity. Controller 7 (status 0xB0) is channel
                // volume, and its data[1] is the level.
                EXPECT_LE(e.data[1], 110) << "velocity at tick " << e.tick;
            }
            if (e.kind() == 0xB0 && e.data[0] == 7) {
                EXPECT_LE(e.data[1], 110) << "channel volume";
            }
        }
    }
}

// Names each instance by the file's stem, so "bgm100.mid" becomes "bgm100". googletest names may
// not contain the dot.
INSTANTIATE_TEST_SUITE_P(Content, Tunes, testing::ValuesIn(kTunes), [](const testing::TestParamInfo<TuneCase>& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// The main tune is restarted the moment it ends: it must start on its first
// beat and end exactly on a bar line, or the restart stumbles.
TEST(MainTune, StartsAtOnceAndEndsOnABarLine)
{
    const std::vector<uint8_t> bytes = readBytes(std::string(MIREL_PROGRAM_DIR) + "/bgm152.mid");
    const smf::ReadResult r = smf::read(bytes);
    ASSERT_TRUE(r.file) << r.error;
    int numerator = 0, denominatorPower = 0;
    for (const smf::Event& e : r.file->tracks.front().events)
        if (e.isMeta(0x58) && e.tick == 0)
            numerator = e.data[0], denominatorPower = e.data[1];
    ASSERT_GT(numerator, 0) << "no time signature";
    // Ticks per bar: the division counts per quarter, times 4 gives a whole note, times the
    // numerator, divided by 2 to the power of the denominator exponent. At 480 ticks per quarter
    // in 3/4 (3, 2): 480 * 4 * 3 = 5760, shifted right by 2 gives 1440.
    const uint32_t bar = (uint32_t(r.file->division) * 4 * numerator) >> denominatorPower;
    // firstNote starts above every real tick, so a file with no note-ons keeps UINT32_MAX and
    // fails the check below.
    uint32_t end = 0, firstNote = UINT32_MAX;
    for (const smf::Track& track : r.file->tracks) {
        // The piece ends with its longest track.
        end = std::max(end, track.endTick());
        for (const smf::Event& e : track.events)
            if (e.isNoteOn())
                firstNote = std::min(firstNote, e.tick);
    }
    EXPECT_EQ(firstNote, 0u);
    EXPECT_EQ(end % bar, 0u) << "ends " << end % bar << " ticks into a bar of " << bar;
}

// --- The reader itself, on small hand-made files ---------------------------

std::vector<uint8_t> header(int format, int tracks, int division)
{
    // Builds the 14-byte MThd chunk: its length 6, then format, track count and division as
    // big-endian 16-bit words. Format and track count are written in the low byte only, so they
    // must stay below 256.
    return {'M',
            'T',
            'h',
            'd',
            0,
            0,
            0,
            6,
            0,
            uint8_t(format),
            0,
            uint8_t(tracks),
            uint8_t(division >> 8),
            uint8_t(division)};
}

// Adds an MTrk chunk with the body's length as a big-endian 32-bit word, then the body itself.
void addTrack(std::vector<uint8_t>& file, const std::vector<uint8_t>& body)
{
    const uint32_t n = body.size();
    file.insert(file.end(), {'M', 'T', 'r', 'k', uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    file.insert(file.end(), body.begin(), body.end());
}

// 120 per minute for 2 quarters, then 60 per minute (1 s per quarter).
const std::vector<uint8_t> kConductor = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,         // 500000 µs
                                         0x87, 0x40, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,   // +960: 1000000 µs
                                         0x00, 0xFF, 0x2F, 0x00};
// Running status and note-on with velocity 0 as note-off; ends at tick 1920.
const std::vector<uint8_t> kNotes = {0x00, 0x90, 0x3C, 0x40,         // C4 on
                                     0x87, 0x40, 0x3C, 0x00,         // +960 off (running status)
                                     0x00, 0x3E, 0x40,               // D4 on
                                     0x87, 0x40, 0x80, 0x3E, 0x40,   // +960 off
                                     0x00, 0xFF, 0x2F, 0x00};

TEST(MidiLength, FollowsTempoChangesAcrossTracks)
{
    // The tempo changes live in the first track and the notes in the second. The length is correct
    // only if the reader applies the conductor's tempo map to the ticks of the other track.
    std::vector<uint8_t> f = header(1, 2, 480);
    addTrack(f, kConductor);
    addTrack(f, kNotes);
    // 960 ticks at 0.5 s per quarter + 960 ticks at 1 s per quarter.
    EXPECT_EQ(midiLengthMs(f), 3000);
}

TEST(MidiLength, ReadsRunningStatusAndZeroVelocityNoteOffs)
{
    std::vector<uint8_t> f = header(0, 1, 480);
    addTrack(f, kNotes);
    const smf::ReadResult r = smf::read(f);
    ASSERT_TRUE(r.file) << r.error;
    const auto& ev = r.file->tracks[0].events;
    // Five events: two note-ons, two note-offs and End-of-Track. The delta 0x87 0x40 is a
    // variable-length number: (7 << 7) + 0x40 = 960.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_TRUE(ev[0].isNoteOn());
    EXPECT_TRUE(ev[1].isNoteOff());
    EXPECT_EQ(ev[1].tick, 960u);
    EXPECT_TRUE(ev[2].isNoteOn());
    EXPECT_EQ(ev[2].data[0], 0x3E);
    EXPECT_TRUE(ev[3].isNoteOff());
    // With no tempo event the reader assumes 500000 µs per quarter. 1920 ticks at 480 per quarter
    // is 4 quarters, and 4 * 0.5 s = 2000 ms.
    EXPECT_EQ(midiLengthMs(f), 2000) << "default tempo: 120 quarters per minute";
}

TEST(MidiLength, CountsFramesWithSmpteDivision)
{
    std::vector<uint8_t> f = header(0, 1, 0xE728);   // 25 frames per second, 40 ticks per frame
    addTrack(f, kNotes);                             // 1920 ticks = 48 frames
    // 48 frames at 25 frames per second is 1.92 s. Tempo events play no part in this.
    EXPECT_EQ(midiLengthMs(f), 1920);
}

TEST(MidiLength, RejectsBrokenFiles)
{
    struct Broken {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Broken> cases;
    {
        std::vector<uint8_t> f = header(1, 2, 480);
        addTrack(f, kConductor);
        cases.push_back({"announces more tracks than it has", f});
    }
    {
        std::vector<uint8_t> f = header(0, 1, 480);
        // The track ends after a note-off at delta 0x60 with no FF 2F 00 meta event.
        addTrack(f, {0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40});
        cases.push_back({"no End-of-Track", f});
    }
    {
        std::vector<uint8_t> f = header(0, 1, 480);
        // After the delta, 0x3C arrives with no earlier status byte that running status could
        // repeat.
        addTrack(f, {0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
        cases.push_back({"data byte with no status", f});
    }
    {
        std::vector<uint8_t> f = header(0, 1, 480);
        addTrack(f, {0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 0x3C, 0x40});
        cases.push_back({"events after End-of-Track", f});
    }
    {
        std::vector<uint8_t> f = header(0, 1, 480);
        addTrack(f, kNotes);
        // Dropping the last three bytes removes the End-of-Track event, while the chunk length
        // still announces them.
        f.resize(f.size() - 3);
        cases.push_back({"cut short", f});
    }
    // Only eight bytes, and they begin with "RIFF" instead of "MThd".
    cases.push_back({"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0}});
    for (const Broken& b : cases)
        EXPECT_FALSE(midiLengthMs(b.bytes)) << b.what;
}

}   // namespace
