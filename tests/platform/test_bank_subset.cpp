// The bank cut down to the pieces' presets: it holds exactly the presets
// asked for (or those the synthesizer falls back to), every one of them
// sounds as it does from the whole bank, a damaged bank is refused without
// a read past its data, and the engine adds a preset a piece asks for
// later or loads the whole bank when it cannot be cut.

#include "platform/sound/bank_subset.h"
#include "platform/sound/memory_bank.h"
#include "platform/sound/music_engine.h"
#include "platform/sound/sequence.h"
#include "support/test_bank.h"

#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace mirel::sound {
// For readable failures.
void PrintTo(const PresetId& id, std::ostream* os) { *os << id.bank << ":" << id.program; }
}   // namespace mirel::sound

namespace {

using namespace mirel::sound;
using mirel::test::BankLayout;
using mirel::test::TestBank;

constexpr const char* kInstalledBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 44100;

class Synth {
public:
    Synth()
    {
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        MemoryBank::install(synth_, settings_);
    }
    ~Synth()
    {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    fluid_synth_t* get() const { return synth_; }

private:
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

struct Note {
    PresetId preset;
    int key;
};

// Each note from a fresh reset: held for 0.3 s, then 0.2 s of release.
// `bank` is a file or a registered memory bank.
std::vector<float> render(const std::string& bank, const std::vector<Note>& notes)
{
    Synth synth;
    if (fluid_synth_sfload(synth.get(), bank.c_str(), 1) == FLUID_FAILED) {
        ADD_FAILURE() << "FluidSynth could not load " << bank;
        return {};
    }
    std::vector<float> out;
    for (const Note& n : notes) {
        fluid_synth_system_reset(synth.get());
        const int channel = n.preset.bank == kDrumBank ? 9 : 0;
        if (channel != 9)
            fluid_synth_bank_select(synth.get(), channel, n.preset.bank);
        fluid_synth_program_change(synth.get(), channel, n.preset.program);
        fluid_synth_noteon(synth.get(), channel, n.key, 100);
        for (const int frames : {13230, 8820}) {
            const size_t at = out.size();
            out.resize(at + 2 * size_t(frames));
            fluid_synth_write_float(synth.get(), frames, out.data() + at, 0, 2, out.data() + at, 1, 2);
            fluid_synth_noteoff(synth.get(), channel, n.key);
        }
        fluid_synth_all_sounds_off(synth.get(), -1);
    }
    return out;
}

float peak(const std::vector<float>& samples, size_t from, size_t to)
{
    float most = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        most = std::max(most, std::fabs(samples[i]));
    return most;
}

// The presets FluidSynth finds in a bank.
PresetSet presetsIn(const std::vector<uint8_t>& bytes)
{
    const MemoryBank bank(bytes);
    Synth synth;
    const int id = fluid_synth_sfload(synth.get(), bank.name().c_str(), 0);
    if (id == FLUID_FAILED) {
        ADD_FAILURE() << "FluidSynth refused the cut bank";
        return {};
    }
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth.get(), id);
    PresetSet found;
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(font))
        found.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
    return found;
}

PresetSet allOf(const TestBank& bank)
{
    PresetSet all;
    for (const auto& p : bank.presets)
        all.insert({p.bank, p.program});
    return all;
}

// ---- what is kept ------------------------------------------------------------

struct KeepCase {
    const char* name;
    PresetSet wanted;
    PresetSet have;
    PresetSet kept;
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class BankSubsetKeeps : public ::testing::TestWithParam<KeepCase> {};

TEST_P(BankSubsetKeeps, ExactlyThePresetsTheSynthesizerWouldPlay)
{
    const KeepCase& c = GetParam();
    const std::vector<uint8_t> whole = TestBank().bytes();
    const SubsetResult cut = cutBank(bankInMemory(whole), c.wanted, c.have);
    ASSERT_TRUE(cut.subset) << cut.error;
    EXPECT_EQ(cut.subset->presets, c.kept);
    if (c.kept.empty()) {
        EXPECT_TRUE(cut.subset->bytes.empty());
        return;
    }
    EXPECT_EQ(presetsIn(cut.subset->bytes), c.kept);
    EXPECT_LT(cut.subset->bytes.size(), whole.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BankSubsetKeeps, ::testing::Values(
    KeepCase{"one",                    {{0, 1}},                     {},         {{0, 1}}},
    KeepCase{"reset_presets",          {{0, 0}, {128, 0}},           {},         {{0, 0}, {128, 0}}},
    KeepCase{"other_bank",             {{8, 1}},                     {},         {{8, 1}}},
    KeepCase{"missing_bank_falls_to_0", {{8, 3}},                    {},         {{0, 3}}},
    KeepCase{"missing_kit_falls_to_0", {{128, 7}},                   {},         {{128, 0}}},
    KeepCase{"shared_instrument",      {{0, 1}, {128, 25}},          {},         {{0, 1}, {128, 25}}},
    KeepCase{"held_already_left_out",  {{0, 5}, {0, 1}},             {{0, 1}},   {{0, 5}}},
    KeepCase{"nowhere_in_the_bank",    {{0, 99}},                    {},         {}},
    KeepCase{"all_held",               {{0, 1}},                     {{0, 1}},   {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- how it sounds -----------------------------------------------------------

// Each note of `got` sounds and is the same, sample for sample, as in
// `expected` (renders of `notes` one after the other).
void expectTheSameNotes(const std::vector<float>& got, const std::vector<float>& expected,
                        const std::vector<Note>& notes)
{
    ASSERT_EQ(got.size(), expected.size());
    const size_t perNote = expected.size() / notes.size();
    for (size_t n = 0; n < notes.size(); ++n) {
        SCOPED_TRACE(::testing::PrintToString(notes[n].preset) + " key " + std::to_string(notes[n].key));
        EXPECT_GT(peak(expected, n * perNote, (n + 1) * perNote), 0.01f);
        EXPECT_TRUE(std::equal(got.begin() + ptrdiff_t(n * perNote), got.begin() + ptrdiff_t((n + 1) * perNote),
                               expected.begin() + ptrdiff_t(n * perNote)));
    }
}

TEST(BankSubset, EveryKeptPresetSoundsAsFromTheWholeBank)
{
    const TestBank test;
    const MemoryBank whole(test.bytes());
    const PresetSet wanted = {{0, 0}, {0, 3}, {0, 5}, {128, 25}, {128, 0}};
    SubsetResult cut = cutBank(bankInMemory(test.bytes()), wanted);
    ASSERT_TRUE(cut.subset) << cut.error;
    const MemoryBank subset(std::move(cut.subset->bytes));
    std::vector<Note> notes;
    for (const PresetId& p : wanted)
        for (const int key : {40, 70})   // both halves of the keyboard split
            notes.push_back({p, key});
    const std::vector<float> expected = render(whole.name(), notes);
    const std::vector<float> got = render(subset.name(), notes);
    expectTheSameNotes(got, expected, notes);
}

TEST(BankSubset, TheInstalledBankCutToThePiecesPresetsSoundsTheSame)
{
    if (!QFile::exists(QString::fromLatin1(kInstalledBank)))
        GTEST_SKIP() << "no " << kInstalledBank;
    // What the four tunes select.
    PresetSet wanted = {{kDrumBank, 0}};
    for (const int program : {0, 8, 9, 11, 25, 32, 42, 45, 46, 48, 49, 71, 73})
        wanted.insert({0, program});
    SubsetResult cut = cutBank(bankFile(kInstalledBank), wanted);
    ASSERT_TRUE(cut.subset) << cut.error;
    EXPECT_EQ(cut.subset->presets, wanted);
    EXPECT_LT(cut.subset->bytes.size(), size_t(QFile(QString::fromLatin1(kInstalledBank)).size() / 2));
    const MemoryBank subset(std::move(cut.subset->bytes));
    std::vector<Note> notes;
    for (const PresetId& p : wanted)
        if (p.bank == kDrumBank)
            for (const int key : {36, 38, 42, 49})
                notes.push_back({p, key});
        else
            notes.push_back({p, 60});
    const std::vector<float> expected = render(kInstalledBank, notes);
    const std::vector<float> got = render(subset.name(), notes);
    expectTheSameNotes(got, expected, notes);
}

// ---- damaged banks -----------------------------------------------------------

TEST(BankSubset, ATruncatedBankIsRefusedAtEveryLength)
{
    const std::vector<uint8_t> whole = TestBank().bytes();
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::span<const uint8_t> cut(whole.data(), length);
        EXPECT_FALSE(cutBank(bankInMemory(cut), allOf(TestBank())).subset) << "cut at " << length;
    }
}

struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&, const BankLayout&)> apply;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void put16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    put16(b, at, uint16_t(v));
    put16(b, at + 2, uint16_t(v >> 16));
}

class DamagedBank : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBank, IsRefused)
{
    BankLayout layout;
    std::vector<uint8_t> bytes = TestBank().bytes(&layout);
    GetParam().apply(bytes, layout);
    const SubsetResult cut = cutBank(bankInMemory(bytes), allOf(TestBank()));
    EXPECT_FALSE(cut.subset);
    EXPECT_FALSE(cut.error.empty());
}

// Offsets: the first preset's zones are its global zone (one generator)
// and the instrument's (one); the first instrument's are its global zone
// (one) and the split (three each, the sample last).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DamagedBank, ::testing::Values(
    Damage{"not_riff",                 [](auto& b, auto&) { b[0] = 'X'; }},
    Damage{"not_a_bank",               [](auto& b, auto&) { b[8] = 'X'; }},
    Damage{"longer_than_the_file",     [](auto& b, auto&) { put32(b, 4, uint32_t(b.size())); }},
    Damage{"compressed_samples",       [](auto& b, const BankLayout& l) { put16(b, l.info + 8, 3); }},
    Damage{"no_version",               [](auto& b, const BankLayout& l) { b[l.info] = 'x'; }},
    Damage{"instrument_out_of_range",  [](auto& b, const BankLayout& l) { put16(b, l.pgen + 4 + 2, 6); }},
    Damage{"instrument_far_out",       [](auto& b, const BankLayout& l) { put16(b, l.pgen + 4 + 2, 0xFFFF); }},
    Damage{"sample_out_of_range",      [](auto& b, const BankLayout& l) { put16(b, l.igen + 12 + 2, 9); }},
    Damage{"sample_past_the_data",     [](auto& b, const BankLayout& l) { put32(b, l.shdr + 24, 0x7FFFFFFF); }},
    Damage{"sample_ends_before_start", [](auto& b, const BankLayout& l) { put32(b, l.shdr + 20, 450); }},
    Damage{"zones_out_of_order",       [](auto& b, const BankLayout& l) { put16(b, l.phdr + 38 + 24, 0xFFFF); }},
    Damage{"zones_past_the_bags",      [](auto& b, const BankLayout& l) { put16(b, l.phdr + 24, 0xFFF0); }},
    Damage{"records_cut_short",        [](auto& b, const BankLayout& l) { put32(b, l.phdr - 4, 37); }},
    Damage{"table_missing",            [](auto& b, const BankLayout& l) { b[l.shdr - 8] = 'x'; }},
    Damage{"table_past_the_list",      [](auto& b, const BankLayout& l) { put32(b, l.shdr - 4, 0x10000); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Any single damaged byte: refused, or cut into a bank that cuts again to
// itself (its records hold together as the cutter reads them).
TEST(BankSubset, ADamagedByteAnywhereIsRefusedOrCutConsistently)
{
    const std::vector<uint8_t> whole = TestBank().bytes();
    const PresetSet wanted = allOf(TestBank());
    for (size_t at = 0; at < whole.size(); ++at) {
        std::vector<uint8_t> bytes = whole;
        bytes[at] ^= 0xA5;
        const SubsetResult cut = cutBank(bankInMemory(bytes), wanted);
        if (!cut.subset || cut.subset->presets.empty())
            continue;
        const SubsetResult again = cutBank(bankInMemory(cut.subset->bytes), cut.subset->presets);
        ASSERT_TRUE(again.subset) << "byte " << at << ": " << again.error;
        EXPECT_EQ(again.subset->bytes, cut.subset->bytes) << "byte " << at;
    }
}

// ---- the engine --------------------------------------------------------------

class EngineBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = QFile::encodeName(dir_.filePath(QStringLiteral("test.sf2")));
    }
    void writeBank(const std::vector<uint8_t>& bytes)
    {
        QFile file(QFile::decodeName(path_));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    // A cut bank's samples are read at once; the whole bank's are read so
    // too here: read on demand, the end of an unlooped sample sounds a
    // little differently.
    std::unique_ptr<MusicEngine> engine(const std::optional<PresetSet>& presets)
    {
        SynthSettings settings = kSynthSettings;
        settings.dynamicSamples = false;
        QString error;
        auto e = MusicEngine::create(path_, kRate, settings, error, presets);
        EXPECT_TRUE(e) << error.toStdString();
        return e;
    }
    // A note of program 3 on the first channel: a preset the reset presets lack.
    static Sequence piece()
    {
        Sequence s;
        s.messages = {{0, 0xC0, 3, 0}, {0, 0x90, 60, 100}, {8000, 0x80, 60, 0}};
        s.lengthFrames = 12000;
        return s;
    }
    static std::vector<int16_t> play(MusicEngine& e, const Sequence& s)
    {
        e.start(std::make_shared<const Sequence>(s), 0);
        std::vector<int16_t> out(2 * 16000, 0);
        for (size_t at = 0; at < 16000; at += 1000)
            e.render(out.data() + 2 * at, 1000);
        return out;
    }

    QTemporaryDir dir_;
    QByteArray path_;
};

TEST_F(EngineBank, APresetAPieceAsksForLaterIsAddedAndSoundsAsFromTheWholeBank)
{
    writeBank(TestBank().bytes());
    const PresetSet atStart = {{0, 0}, {kDrumBank, 0}};
    auto whole = engine(std::nullopt);
    auto lacking = engine(atStart);
    auto cut = engine(atStart);
    ASSERT_TRUE(whole && lacking && cut);
    EXPECT_EQ(cut->presetsAsked(), atStart);

    cut->prepare(piece());
    ASSERT_TRUE(cut->presetsAsked());
    EXPECT_TRUE(cut->presetsAsked()->contains(PresetId{0, 3}));
    const std::vector<int16_t> expected = play(*whole, piece());
    EXPECT_GT(*std::max_element(expected.begin(), expected.end()), 500);
    EXPECT_EQ(play(*cut, piece()), expected);
    // Without the preset added, the piece does not sound the same: the
    // comparison above is not trivially true.
    EXPECT_NE(play(*lacking, piece()), expected);
}

// The reset at every start must not undo the chosen interpolation: the
// second start of a piece still sounds different with linear and with
// fourth-order interpolation (a note off its sample's pitch, so the
// interpolation shows).
TEST_F(EngineBank, TheChosenInterpolationHoldsFromPieceToPiece)
{
    writeBank(TestBank().bytes());
    Sequence s;
    s.messages = {{0, 0x90, 67, 100}, {8000, 0x80, 67, 0}};
    s.lengthFrames = 12000;
    std::vector<std::vector<int16_t>> second;
    for (int interpolation : {1, 4}) {
        SynthSettings settings = kSynthSettings;
        settings.dynamicSamples = false;
        settings.interpolation = interpolation;
        QString error;
        auto e = MusicEngine::create(path_, kRate, settings, error, std::nullopt);
        ASSERT_TRUE(e) << error.toStdString();
        play(*e, s);
        second.push_back(play(*e, s));
        EXPECT_GT(*std::max_element(second.back().begin(), second.back().end()), 500);
    }
    EXPECT_NE(second[0], second[1]);
}

TEST_F(EngineBank, ABankThatCannotBeCutIsLoadedWhole)
{
    // A sample past the data: the synthesizer drops that sample and plays
    // the rest; the cutter refuses the bank.
    BankLayout layout;
    std::vector<uint8_t> bytes = TestBank().bytes(&layout);
    put32(bytes, layout.shdr + 24, 0x7FFFFFFF);
    writeBank(bytes);
    auto e = engine(PresetSet{{0, 0}, {kDrumBank, 0}});
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->presetsAsked());
    e->prepare(piece());   // nothing to add: the whole bank is there
    EXPECT_FALSE(e->presetsAsked());
}

TEST_F(EngineBank, AFileThatIsNoBankIsStillAnError)
{
    writeBank({'n', 'o', 't', ' ', 'a', ' ', 'b', 'a', 'n', 'k'});
    QString error;
    EXPECT_FALSE(MusicEngine::create(path_, kRate, kSynthSettings, error, PresetSet{{0, 0}}));
    EXPECT_FALSE(error.isEmpty());
}

}   // namespace
