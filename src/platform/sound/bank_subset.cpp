/*
 * Cuts an SF2 sound bank down to the presets asked for, writing a new self-contained SF2 in
 * memory. Cutter::run goes through fixed steps. readLayout finds the INFO, sdta and pdta chunks
 * and checks the version. readRecords splits pdta into its nine tables. choosePresets maps each
 * wanted preset to one in the bank, with a fallback, and drops those already held. gather collects
 * the instruments and samples the kept presets use, and write rebuilds the tables with new indices
 * and copies only the used sample points. Every step stores its message through fail and stops the
 * chain; reads go through a BankSource over memory or an open file.
 */
#include "platform/sound/bank_subset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

namespace mirel::sound {
namespace {

// SF2 wants 46 zero sample points after every sample: the synthesizer's
// interpolation reads a few points past the end.
constexpr uint64_t kGuardPoints = 46;
// Preset and instrument records of the largest General MIDI banks take a
// few megabytes; a bank claiming more is not one the program can use.
constexpr uint64_t kMaxRecordBytes = 64u << 20;
// INFO is copied whole into memory, so a larger one is refused before allocating.
constexpr uint64_t kMaxInfoBytes = 1u << 20;

// The generator whose amount is an instrument index, in a preset zone.
constexpr uint16_t kGenInstrument = 41;
// The generator whose amount is a sample index, in an instrument zone.
constexpr uint16_t kGenSampleId = 53;
// Bits of a sample header's type field at offset 44: a ROM sample has no points in the file, and
// the linked types name a partner sample at offset 42.
constexpr uint16_t kRomSample = 0x8000;
constexpr uint16_t kLinkedTypes = 2 | 4 | 8;   // right, left, linked

// clang-format off
// The record tables of "pdta", in the order SF2 writes them, with the size
// of one record.
enum Table { kPhdr, kPbag, kPmod, kPgen, kInst, kIbag, kImod, kIgen, kShdr, kTables };
constexpr std::array<const char*, kTables> kTableIds  = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
// A table's byte size must be a whole number of these, and records are stepped by them.
constexpr std::array<size_t, kTables>      kRecordSize = {38,     4,      10,     4,      22,     4,      10,     4,      46};
// clang-format on

uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p)
{
    // Little-endian, as RIFF stores every number.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
// Takes 32 bits and keeps the low 16, so callers pass wider values and this truncates them.
void set16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void set32(uint8_t* p, uint32_t v)
{
    set16(p, v);
    set16(p + 2, v >> 16);
}
bool isId(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

void putId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    out.resize(out.size() + 4);
    set32(out.data() + out.size() - 4, v);
}
// Starts a chunk; `endChunk` writes its size and pads it to an even length.
size_t beginChunk(std::vector<uint8_t>& out, const char* id)
{
    putId(out, id);
    put32(out, 0);
    // Returns the offset of the body, just past the zero size placeholder that endChunk overwrites
    // at body - 4.
    return out.size();
}
void endChunk(std::vector<uint8_t>& out, size_t body)
{
    // The size leaves out the pad byte, as RIFF requires; e.g. a 5-byte body gets size 5 and then
    // one zero byte.
    set32(out.data() + body - 4, uint32_t(out.size() - body));
    if ((out.size() - body) & 1)
        out.push_back(0);
}

// Where a chunk's body lies in the source; `found` tells it apart from a zero-sized chunk at 0.
struct Span {
    uint64_t at = 0;   // the body, from the start of the file
    uint64_t size = 0;
    bool found = false;
};

// One pdta table as read: `count` records, the terminal one included.
struct Records {
    const uint8_t* data = nullptr;
    size_t count = 0;
    size_t size = 0;
    // No bounds check; callers compare indices with count first.
    const uint8_t* at(size_t i) const { return data + i * size; }
};

// Holds references to the source and both sets, so it must not outlive them; each Cutter is run
// once.
class Cutter {
public:
    Cutter(const BankSource& source, const PresetSet& wanted, const PresetSet& have)
        : source_(source), wanted_(wanted), have_(have)
    {
    }

    SubsetResult run()
    {
        BankSubset subset;
        // The order is needed: each step reads what the one before filled in.
        if (!readLayout() || !readRecords() || !choosePresets(subset.presets) || !gather())
            return {std::nullopt, error_};
        // With nothing kept the result succeeds with empty bytes and no write.
        if (!subset.presets.empty() && !write(subset.bytes))
            return {std::nullopt, error_};
        return {std::move(subset), {}};
    }

private:
    bool fail(const std::string& why)
    {
        error_ = why;
        return false;
    }

    bool read(uint64_t at, uint64_t size, uint8_t* out)
    {
        // Written as `size > source_.size - at` so that at + size cannot overflow.
        if (at > source_.size || size > source_.size - at)
            return fail("the bank is shorter than its chunks say");
        if (size > 0 && !source_.read(at, size_t(size), out))
            return fail("the bank cannot be read");
        return true;
    }

    // Calls `each(id, body, size)` for the chunks between `from` and `to`;
    // a chunk that runs past `to` is an error.
    template <typename Each>
    bool walk(uint64_t from, uint64_t to, Each each)
    {
        uint64_t at = from;
        // Fewer than 8 bytes left before `to` cannot hold a header and are ignored.
        while (at + 8 <= to) {
            uint8_t head[8];
            if (!read(at, 8, head))
                return false;
            const uint64_t size = get32(head + 4);
            const uint64_t body = at + 8;
            // body never exceeds `to` here, so the subtraction cannot wrap.
            if (size > to - body)
                return fail("a chunk runs past its parent");
            if (!each(head, body, size))
                return false;
            // Odd bodies are followed by a pad byte, e.g. a 5-byte body puts the next header at
            // body + 6; a pad reaching past `to` ends the loop.
            at = body + size + (size & 1);
        }
        return true;
    }

    bool readLayout()
    {
        uint8_t head[12];
        if (source_.size < 12 || !read(0, 12, head) || !isId(head, "RIFF") || !isId(head + 8, "sfbk"))
            return fail("not an SF2 bank");
        // The RIFF size counts from byte 8; the end must still cover the 12 header bytes.
        const uint64_t end = 8 + uint64_t(get32(head + 4));
        if (end < 12 || end > source_.size)
            return fail("the bank is shorter than its header says");
        return walk(12, end,
                    [this](const uint8_t* h, uint64_t body, uint64_t size) {
                        // Chunks other than LIST, and LISTs too short to name a type, are skipped.
                        if (!isId(h, "LIST") || size < 4)
                            return true;
                        uint8_t type[4];
                        if (!read(body, 4, type))
                            return false;
                        if (isId(type, "INFO"))
                            return readInfo(body - 8, size);
                        if (isId(type, "pdta"))
                            pdta_ = {body + 4, size - 4, true};
                        if (isId(type, "sdta"))
                            return walk(body + 4, body + size, [this](const uint8_t* s, uint64_t at, uint64_t n) {
                                if (isId(s, "smpl"))
                                    smpl_ = {at, n, true};
                                else if (isId(s, "sm24"))
                                    sm24_ = {at, n, true};
                                return true;
                            });
                        return true;
                    }) &&
               checkLayout();
    }

    // INFO goes over as it is; its version says whether the samples are
    // plain 16-bit points (SF2) or compressed (SF3, not cut).
    bool readInfo(uint64_t chunk, uint64_t size)
    {
        if (size > kMaxInfoBytes)
            return fail("the bank's INFO is implausibly large");
        // Header plus body; the scan below starts at 12, past the header and the "INFO" type.
        info_.resize(size_t(8 + size));
        if (!read(chunk, info_.size(), info_.data()))
            return false;
        bool version = false;
        const uint8_t* p = info_.data() + 12;
        const uint8_t* end = info_.data() + info_.size();
        while (end - p >= 8) {
            const uint64_t n = get32(p + 4);
            if (n > uint64_t(end - p - 8))
                return fail("an INFO entry runs past INFO");
            if (isId(p, "ifil")) {
                if (n < 4)
                    return fail("the bank's version is cut short");
                // The major version is the first 16-bit field of the ifil entry.
                if (get16(p + 8) != 2)
                    return fail("only SF2 banks are cut (version " + std::to_string(get16(p + 8)) + ")");
                version = true;
            }
            p += 8 + n;
            // An odd entry is padded, except when it ends exactly at the end of INFO.
            if (n & 1) {
                if (p == end)
                    break;
                ++p;
            }
        }
        if (!version)
            return fail("the bank has no version");
        return true;
    }

    bool checkLayout()
    {
        if (info_.empty())
            return fail("the bank has no INFO");
        if (!smpl_.found)
            return fail("the bank has no samples");
        if (!pdta_.found)
            return fail("the bank has no preset records");
        // smpl holds 16-bit points; an odd trailing byte is dropped.
        smplPoints_ = smpl_.size / 2;
        // 24-bit banks: one byte more per point; a chunk of another size
        // is ignored by the synthesizer, and left out here.
        withSm24_ = sm24_.found && sm24_.size >= smplPoints_ && sm24_.size <= smplPoints_ + 1;
        return true;
    }

    bool readRecords()
    {
        // Checked before resizing, so a huge claimed size allocates nothing.
        if (pdta_.size > kMaxRecordBytes)
            return fail("the bank's preset records are implausibly large");
        pdtaBytes_.resize(size_t(pdta_.size));
        if (!read(pdta_.at, pdta_.size, pdtaBytes_.data()))
            return false;
        std::array<bool, kTables> seen{};
        const uint8_t* base = pdtaBytes_.data();
        const uint64_t end = pdtaBytes_.size();
        uint64_t at = 0;
        while (at + 8 <= end) {
            const uint8_t* head = base + at;
            const uint64_t size = get32(head + 4);
            // Chunks with other ids match no table and are stepped over.
            if (size > end - at - 8)
                return fail("a preset table runs past the preset records");
            for (int t = 0; t < kTables; ++t) {
                if (!isId(head, kTableIds[t]))
                    continue;
                if (seen[t])
                    return fail(std::string("two ") + kTableIds[t] + " tables");
                // Every table needs at least its terminal record.
                if (size % kRecordSize[t] != 0 || size == 0)
                    return fail(std::string("the ") + kTableIds[t] + " table is cut short");
                seen[t] = true;
                // The records point into pdtaBytes_, which is not resized after this.
                tables_[t] = {head + 8, size_t(size / kRecordSize[t]), kRecordSize[t]};
            }
            at += 8 + size + (size & 1);
        }
        for (int t = 0; t < kTables; ++t)
            if (!seen[t])
                return fail(std::string("the bank has no ") + kTableIds[t] + " table");
        return true;
    }

    // The zones [first, last) of a preset or instrument, each with its
    // generators and modulators: every index checked against its table.
    struct Zone {
        size_t gen0, gen1, mod0, mod1;
    };
    // bagField is the offset of the zone index in a header: 24 for presets, 20 for instruments. A
    // header's zones run up to the next header's index, so the next header must exist.
    bool zones(Table headers, Table bags, Table gens, Table mods, size_t index, size_t bagField, std::vector<Zone>& out)
    {
        const Records& h = tables_[headers];
        const Records& b = tables_[bags];
        if (index + 1 >= h.count)
            return fail("a record refers past its table");
        const size_t first = get16(h.at(index) + bagField);
        const size_t last = get16(h.at(index + 1) + bagField);
        // Each zone's ranges end at the following bag, so the bag at `last` must exist too.
        if (first > last || last >= b.count)
            return fail("a preset or instrument's zones are out of order");
        for (size_t z = first; z < last; ++z) {
            // A bag holds the first generator index at offset 0 and the first modulator index at
            // offset 2.
            const Zone zone{get16(b.at(z)), get16(b.at(z + 1)), get16(b.at(z) + 2), get16(b.at(z + 1) + 2)};
            // The end indices may equal the count, as they are exclusive.
            if (zone.gen0 > zone.gen1 || zone.gen1 > tables_[gens].count || zone.mod0 > zone.mod1 ||
                zone.mod1 > tables_[mods].count)
                return fail("a zone's generators or modulators are out of order");
            out.push_back(zone);
        }
        return true;
    }

    // The synthesizer's own way: a preset the bank lacks is looked for as
    // the same program in bank 0, a drum kit as kit 0.
    bool choosePresets(PresetSet& kept)
    {
        const Records& phdr = tables_[kPhdr];
        std::map<PresetId, size_t> inBank;
        // Program at offset 20, bank at 22; the terminal header is left out, and of duplicate ids
        // the first one is kept.
        for (size_t i = 0; i + 1 < phdr.count; ++i)
            inBank.emplace(PresetId{get16(phdr.at(i) + 22), get16(phdr.at(i) + 20)}, i);
        for (const PresetId& want : wanted_) {
            PresetId id = want;
            if (!inBank.contains(id))
                id = want.bank == kDrumBank ? PresetId{kDrumBank, 0} : PresetId{0, want.program};
            // A fallback that is missing too, or already held, adds nothing.
            if (inBank.contains(id) && !have_.contains(id))
                kept.insert(id);
        }
        // kept is a set, so wanted presets falling back to the same one yield one header index.
        for (const PresetId& id : kept)
            presets_.push_back(inBank[id]);
        std::sort(presets_.begin(), presets_.end());   // the bank's order
        return true;
    }

    // The instruments of the kept presets and the samples of those.
    bool gather()
    {
        std::set<size_t> instruments;
        for (size_t p : presets_) {
            std::vector<Zone> list;
            if (!zones(kPhdr, kPbag, kPgen, kPmod, p, 24, list))
                return false;
            for (const Zone& z : list)
                for (size_t g = z.gen0; g < z.gen1; ++g)
                    if (get16(tables_[kPgen].at(g)) == kGenInstrument) {
                        const size_t i = get16(tables_[kPgen].at(g) + 2);
                        // The index must leave room for the following header, which ends the
                        // instrument's zones.
                        if (i + 1 >= tables_[kInst].count)
                            return fail("a preset refers to a missing instrument");
                        instruments.insert(i);
                    }
        }
        // The set leaves the indices sorted and unique; a position here becomes the instrument's
        // new index.
        instruments_.assign(instruments.begin(), instruments.end());
        std::set<size_t> samples;
        for (size_t i : instruments_) {
            std::vector<Zone> list;
            if (!zones(kInst, kIbag, kIgen, kImod, i, 20, list))
                return false;
            for (const Zone& z : list)
                for (size_t g = z.gen0; g < z.gen1; ++g)
                    if (get16(tables_[kIgen].at(g)) == kGenSampleId) {
                        const size_t s = get16(tables_[kIgen].at(g) + 2);
                        // The last header is the terminal record and cannot be referenced.
                        if (s + 1 >= tables_[kShdr].count)
                            return fail("an instrument refers to a missing sample");
                        samples.insert(s);
                    }
        }
        // The other half of a stereo pair comes along, so that the link
        // stays valid.
        std::vector<size_t> pending(samples.begin(), samples.end());
        // A partner is queued only when newly inserted, so chains and cycles of links end.
        while (!pending.empty()) {
            const uint8_t* s = tables_[kShdr].at(pending.back());
            pending.pop_back();
            const size_t link = get16(s + 42);
            // Links to the terminal record or beyond are dropped silently.
            if ((get16(s + 44) & kLinkedTypes) && link + 1 < tables_[kShdr].count && samples.insert(link).second)
                pending.push_back(link);
        }
        samples_.assign(samples.begin(), samples.end());
        return true;
    }

    // Copies the records of the kept presets (or instruments) with their
    // zones, generators and modulators; `remap` rewrites the index a
    // generator `refGen` holds. Ends each table with its terminal record.
    void copyLevel(Table headers, Table bags, Table gens, Table mods, const std::vector<size_t>& items, size_t bagField,
                   uint16_t refGen, const std::map<size_t, size_t>& remap, const char* terminal,
                   std::array<std::vector<uint8_t>, kTables>& out)
    {
        for (size_t item : items) {
            std::vector<Zone> list;
            // Its result is ignored because gather has already checked the same item.
            zones(headers, bags, gens, mods, item, bagField, list);   // checked in gather()
            const uint8_t* h = tables_[headers].at(item);
            auto& hout = out[headers];
            hout.insert(hout.end(), h, h + kRecordSize[headers]);
            // The copied header now points at the bags written so far.
            set16(hout.data() + hout.size() - kRecordSize[headers] + bagField, uint32_t(out[bags].size() / 4));
            for (const Zone& z : list) {
                // Generator index in the low 16 bits, modulator index in the high ones; counts
                // past 16 bits are caught by the check in write.
                put32(out[bags], uint32_t(out[gens].size() / 4) | uint32_t(out[mods].size() / 10) << 16);
                for (size_t g = z.gen0; g < z.gen1; ++g) {
                    const uint8_t* gen = tables_[gens].at(g);
                    out[gens].insert(out[gens].end(), gen, gen + 4);
                    if (get16(gen) == refGen)
                        set16(out[gens].data() + out[gens].size() - 2, uint32_t(remap.at(get16(gen + 2))));
                }
                const uint8_t* m = tables_[mods].at(z.mod0);
                // The zone's modulators are copied as one run of 10-byte records.
                out[mods].insert(out[mods].end(), m, m + 10 * (z.mod1 - z.mod0));
            }
        }
        // Terminal records: the header's zones start past the last zone.
        auto& hout = out[headers];
        // The terminal header is zeroed, then gets the name and the end of the last zone.
        hout.resize(hout.size() + kRecordSize[headers], 0);
        std::memcpy(hout.data() + hout.size() - kRecordSize[headers], terminal, std::strlen(terminal));
        set16(hout.data() + hout.size() - kRecordSize[headers] + bagField, uint32_t(out[bags].size() / 4));
        // The terminal bag gives the end of the last zone's generators and modulators; zero
        // generator and modulator records close those tables.
        put32(out[bags], uint32_t(out[gens].size() / 4) | uint32_t(out[mods].size() / 10) << 16);
        out[gens].resize(out[gens].size() + 4, 0);
        out[mods].resize(out[mods].size() + 10, 0);
    }

    bool write(std::vector<uint8_t>& out)
    {
        std::array<std::vector<uint8_t>, kTables> tables;
        std::map<size_t, size_t> instrumentIndex;
        for (size_t i = 0; i < instruments_.size(); ++i)
            instrumentIndex[instruments_[i]] = i;
        std::map<size_t, size_t> sampleIndex;
        for (size_t i = 0; i < samples_.size(); ++i)
            sampleIndex[samples_[i]] = i;
        // Presets are renumbered to the new instrument indices, instruments to the new sample
        // indices.
        copyLevel(kPhdr, kPbag, kPgen, kPmod, presets_, 24, kGenInstrument, instrumentIndex, "EOP", tables);
        copyLevel(kInst, kIbag, kIgen, kImod, instruments_, 20, kGenSampleId, sampleIndex, "EOI", tables);
        // Bag, generator and modulator indices are 16-bit fields, so larger tables cannot be
        // addressed.
        if (tables[kPbag].size() / 4 > 0xFFFF || tables[kPgen].size() / 4 > 0xFFFF ||
            tables[kPmod].size() / 10 > 0xFFFF || tables[kIbag].size() / 4 > 0xFFFF ||
            tables[kIgen].size() / 4 > 0xFFFF || tables[kImod].size() / 10 > 0xFFFF)
            return fail("the bank's zones overflow");

        // The samples: each one's points followed by the guard points.
        struct Piece {
            uint64_t from, to;
        };
        std::vector<Piece> pieces;
        uint64_t points = 0;
        for (size_t s : samples_) {
            const uint8_t* h = tables_[kShdr].at(s);
            auto& shdr = tables[kShdr];
            shdr.insert(shdr.end(), h, h + 46);
            uint8_t* copy = shdr.data() + shdr.size() - 46;
            const size_t link = get16(h + 42);
            const bool linked = (get16(h + 44) & kLinkedTypes) && sampleIndex.contains(link);
            // A link to a sample not kept, or on a sample of another type, becomes 0.
            set16(copy + 42, linked ? uint32_t(sampleIndex[link]) : 0);
            // The header of a ROM sample is kept, but no points are copied for it.
            if (get16(h + 44) & kRomSample)
                continue;   // not in the file; the synthesizer skips it
            // The header holds start, end, loop start and loop end at offsets 20, 24, 28 and 32.
            const uint64_t start = get32(h + 20), end = get32(h + 24);
            if (start > end || end > smplPoints_)
                return fail("a sample lies outside the sample data");
            // Only the sample's own points are copied: a loop reaching
            // outside them is brought inside, as the synthesizer does itself.
            for (int f = 0; f < 4; ++f) {
                // E.g. points 100, start 1000, end 1500: a loop start of 900 clamps to 1000 and
                // moves to 100, a loop end of 1600 clamps to 1500 and moves to 600.
                const uint64_t moved = points + std::clamp<uint64_t>(get32(h + 20 + 4 * f), start, end) - start;
                if (moved > std::numeric_limits<uint32_t>::max())
                    return fail("the samples overflow");
                set32(copy + 20 + 4 * f, uint32_t(moved));
            }
            pieces.push_back({start, end});
            // Each piece takes its points plus 46 guard points in the new smpl chunk.
            points += end - start + kGuardPoints;
            // Samples may share points; copies of them may not outgrow the
            // bank by much.
            if (points > 2 * smplPoints_ + kGuardPoints * (samples_.size() + 1))
                return fail("the samples overlap too much");
        }
        tables[kShdr].resize(tables[kShdr].size() + 46, 0);
        // Terminal sample header named "EOS", otherwise zero.
        std::memcpy(tables[kShdr].data() + tables[kShdr].size() - 46, "EOS", 3);

        out.clear();
        // A size estimate: 2 bytes per point for smpl, 1 for sm24.
        out.reserve(size_t(info_.size() + points * 3 + 64 + pdtaBytes_.size()));
        const size_t riff = beginChunk(out, "RIFF");
        putId(out, "sfbk");
        // info_ already holds its LIST header, so it is copied as it stands.
        out.insert(out.end(), info_.begin(), info_.end());
        if (info_.size() & 1)
            out.push_back(0);
        const size_t sdta = beginChunk(out, "LIST");
        putId(out, "sdta");
        const size_t smpl = beginChunk(out, "smpl");
        for (const Piece& p : pieces) {
            const size_t at = out.size();
            // The region is zeroed first; the read fills only the sample's points, so the guard
            // points stay zero.
            out.resize(at + size_t(2 * (p.to - p.from + kGuardPoints)), 0);
            if (!read(smpl_.at + 2 * p.from, 2 * (p.to - p.from), out.data() + at))
                return false;
        }
        endChunk(out, smpl);
        if (withSm24_) {
            const size_t sm24 = beginChunk(out, "sm24");
            for (const Piece& p : pieces) {
                const size_t at = out.size();
                out.resize(at + size_t(p.to - p.from + kGuardPoints), 0);
                // sm24 has one byte per point, placed like the smpl pieces so the two stay
                // aligned.
                if (!read(sm24_.at + p.from, p.to - p.from, out.data() + at))
                    return false;
            }
            endChunk(out, sm24);
        }
        endChunk(out, sdta);
        const size_t pdta = beginChunk(out, "LIST");
        putId(out, "pdta");
        // The tables are written in kTableIds order.
        for (int t = 0; t < kTables; ++t) {
            const size_t body = beginChunk(out, kTableIds[t]);
            out.insert(out.end(), tables[t].begin(), tables[t].end());
            endChunk(out, body);
        }
        endChunk(out, pdta);
        // The RIFF chunk is closed last, so its size covers everything written.
        endChunk(out, riff);
        return true;
    }

    const BankSource& source_;
    const PresetSet& wanted_;
    const PresetSet& have_;
    std::string error_;
    // Header included, as read by readInfo.
    std::vector<uint8_t> info_;   // the whole LIST chunk
    Span pdta_, smpl_, sm24_;
    // The number of 16-bit points in smpl, the bound for every sample's end.
    uint64_t smplPoints_ = 0;
    bool withSm24_ = false;
    std::vector<uint8_t> pdtaBytes_;
    // Each table points into pdtaBytes_.
    std::array<Records, kTables> tables_{};
    // Indices into the source tables, sorted; a position in instruments_ or samples_ is the new
    // index.
    std::vector<size_t> presets_, instruments_, samples_;   // kept, in the bank's order
};

}   // namespace

BankSource bankInMemory(std::span<const uint8_t> bytes)
{
    // The span is captured as a view: the bytes must outlive the source and its copies.
    return {bytes.size(), [bytes](uint64_t offset, size_t size, uint8_t* out) {
                if (offset > bytes.size() || size > bytes.size() - offset)
                    return false;
                if (size > 0)
                    std::memcpy(out, bytes.data() + offset, size);
                return true;
            }};
}

BankSource bankFile(const std::string& path)
{
    // The shared file is closed when the last copy of the source goes; the deleter also gets a
    // null pointer, hence the check.
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "rb"), [](std::FILE* f) {
        if (f)
            std::fclose(f);
    });
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0)
        return {};
    const off_t size = ftello(file.get());
    if (size < 0)
        return {};
    return {uint64_t(size), [file](uint64_t offset, size_t n, uint8_t* out) {
                // Every read seeks first, since all copies share one file position.
                return fseeko(file.get(), off_t(offset), SEEK_SET) == 0 && std::fread(out, 1, n, file.get()) == n;
            }};
}

SubsetResult cutBank(const BankSource& source, const PresetSet& wanted, const PresetSet& have)
{
    // Covers sources whose file could not be opened.
    if (!source.read)
        return {std::nullopt, "the bank cannot be read"};
    return Cutter(source, wanted, have).run();
}

}   // namespace mirel::sound
