// The MIDI file as the synthesizer plays it: each event at its output
// frame through the tempo map, and the length where Done is due.

#include "platform/sound/sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace {

using mirel::sound::readSequence;

constexpr int kRate = 1000;   // one frame per millisecond keeps the numbers readable

std::vector<uint8_t> track(std::initializer_list<int> events)
{
    std::vector<uint8_t> t{'M', 'T', 'r', 'k', 0, 0, 0, 0};
    for (int b : events)
        t.push_back(uint8_t(b));
    const size_t size = t.size() - 8;
    t[6] = uint8_t(size >> 8);
    t[7] = uint8_t(size);
    return t;
}

std::vector<uint8_t> file(int format, int division, std::initializer_list<std::vector<uint8_t>> tracks)
{
    std::vector<uint8_t> f{'M',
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
                           uint8_t(tracks.size()),
                           uint8_t(division >> 8),
                           uint8_t(division)};
    for (const auto& t : tracks)
        f.insert(f.end(), t.begin(), t.end());
    return f;
}

struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<int64_t> frames;   // of the messages, in order
    int64_t length;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SequenceTiming : public ::testing::TestWithParam<Case> {};

TEST_P(SequenceTiming, PlacesEventsAndEnd)
{
    const auto read = readSequence(GetParam().bytes, kRate);
    ASSERT_TRUE(read.sequence) << read.error.toStdString();
    std::vector<int64_t> frames;
    for (const auto& m : read.sequence->messages)
        frames.push_back(m.frame);
    EXPECT_EQ(frames, GetParam().frames);
    EXPECT_EQ(read.sequence->lengthFrames, GetParam().length);
}

// 480 ticks per quarter; 120 quarters per minute (500 ms) until a tempo
// event; 0x83 0x60 is a delta of 480 ticks.
INSTANTIATE_TEST_SUITE_P(
    , SequenceTiming,
    ::testing::Values(Case{"default_tempo",
                           file(0, 480, {track({0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0})}),
                           {0, 500},
                           500},
                      // A quarter at 120, then the tempo halves: the next quarter takes 1 s.
                      Case{"tempo_change_midway",
                           file(0, 480, {track({0,    0x90, 60,   100, 0x83, 0x60, 0xFF, 0x51, 3,    0x0F, 0x42,
                                                0x40, 0,    0x80, 60,  0,    0x83, 0x60, 0xFF, 0x2F, 0})}),
                           {0, 500},
                           1500},
                      // The tempo of the first track rules the notes of the second.
                      Case{"tempo_in_first_track_of_format_1",
                           file(1, 480,
                                {track({0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0, 0xFF, 0x2F, 0}),
                                 track({0x83, 0x60, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0})}),
                           {1000, 2000},
                           2000},
                      // Format 2: the second pattern starts where the first ends.
                      Case{"format_2_tracks_in_turn",
                           file(2, 480,
                                {track({0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0}),
                                 track({0, 0x90, 62, 100, 0x83, 0x60, 0x80, 62, 0, 0, 0xFF, 0x2F, 0})}),
                           {0, 500, 500, 1000},
                           1000},
                      // 25 frames per second, 40 ticks per frame: a tick is a millisecond.
                      Case{"smpte_division",
                           file(0, (0xE7 << 8) | 40, {track({0x87, 0x68, 0x90, 60, 100, 0, 0xFF, 0x2F, 0})}),
                           {1000},
                           1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequence, SameFrameKeepsFileOrderSoTheProgramComesFirst)
{
    const auto read = readSequence(
        file(1, 480, {track({0, 0xC0, 19, 0, 0xFF, 0x2F, 0}), track({0, 0x90, 60, 100, 0, 0xFF, 0x2F, 0})}), kRate);
    ASSERT_TRUE(read.sequence);
    ASSERT_EQ(read.sequence->messages.size(), 2u);
    EXPECT_EQ(read.sequence->messages[0].status, 0xC0);
    EXPECT_EQ(read.sequence->messages[1].status, 0x90);
}

// The synthesizer takes a system-exclusive message without its F0 and F7.
TEST(Sequence, SysexKeepsItsBodyOnly)
{
    const auto read =
        readSequence(file(0, 480, {track({0, 0xF0, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0, 0xFF, 0x2F, 0})}), kRate);
    ASSERT_TRUE(read.sequence);
    ASSERT_EQ(read.sequence->messages.size(), 1u);
    const auto& m = read.sequence->messages[0];
    EXPECT_EQ(m.status, 0xF0);
    const std::vector<uint8_t> body(read.sequence->sysex.begin() + m.sysexAt,
                                    read.sequence->sysex.begin() + m.sysexAt + m.sysexSize);
    EXPECT_EQ(body, (std::vector<uint8_t>{0x7E, 0x7F, 0x09, 0x01}));
}

// The presets a piece selects, as the synthesizer reads bank selects and
// program changes: the synthesizer is given only these.
struct PresetCase {
    const char* name;
    std::vector<mirel::sound::TimedMessage> messages;
    mirel::sound::PresetSet presets;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class SelectedPresets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(SelectedPresets, AreThoseTheSynthesizerWouldSelect)
{
    mirel::sound::Sequence sequence;
    sequence.messages = GetParam().messages;
    EXPECT_EQ(mirel::sound::selectedPresets(sequence), GetParam().presets);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SelectedPresets, ::testing::Values(
    // After a reset every channel holds the piano, channel 10 the drum kit.
    PresetCase{"notes_only",                  {{0, 0x90, 60, 100}, {0, 0x99, 36, 100}},        {{0, 0}, {128, 0}}},
    PresetCase{"program_change",              {{0, 0xC3, 73, 0}},                              {{0, 0}, {128, 0}, {0, 73}}},
    PresetCase{"bank_then_program",           {{0, 0xB0, 0, 8}, {0, 0xC0, 1, 0}},              {{0, 0}, {128, 0}, {8, 1}}},
    PresetCase{"bank_lsb_ignored",            {{0, 0xB1, 32, 5}, {0, 0xC1, 4, 0}},             {{0, 0}, {128, 0}, {0, 4}}},
    PresetCase{"bank_per_channel",            {{0, 0xB0, 0, 8}, {0, 0xC1, 2, 0}},              {{0, 0}, {128, 0}, {0, 2}}},
    PresetCase{"drum_channel_ignores_bank",   {{0, 0xB9, 0, 8}, {0, 0xC9, 25, 0}},             {{0, 0}, {128, 0}, {128, 25}}},
    PresetCase{"bank_waits_for_the_program",  {{0, 0xC2, 7, 0}, {0, 0xB2, 0, 1}, {0, 0x92, 60, 100}},
                                                                                               {{0, 0}, {128, 0}, {0, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Sequence, ABrokenFileIsRefusedWithTheReason)
{
    const auto read = readSequence(file(0, 480, {track({0, 0x90, 60})}), kRate);
    EXPECT_FALSE(read.sequence);
    EXPECT_FALSE(read.error.isEmpty());
}

}   // namespace
