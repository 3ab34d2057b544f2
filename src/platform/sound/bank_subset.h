#pragma once
// A General MIDI bank cut down to the presets the pieces use: the bank's
// own data for those presets, their instruments and samples, written as a
// bank of its own in memory. FluidSynth's per-bank data grows with the
// whole bank, not with the presets a piece selects, so the synthesizer is
// handed this instead of the installed file.
//
// Only SF2 banks (16 or 24 bits) are cut; anything else, and any bank whose
// records do not hold together, is refused, and the caller loads the file
// as it is. Nothing here trusts a size or an index read from the bank.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace mirel::sound {

// A preset as a channel selects it; drum kits are in bank 128.
struct PresetId {
    int bank = 0;
    int program = 0;
    auto operator<=>(const PresetId&) const = default;
};
using PresetSet = std::set<PresetId>;

inline constexpr int kDrumBank = 128;

// Where the bank's bytes come from: `read` fills `size` bytes at `offset`
// and says whether it could. Only the preset records and the samples kept
// are read, not the whole sample chunk.
struct BankSource {
    uint64_t size = 0;
    std::function<bool(uint64_t offset, size_t size, uint8_t* out)> read;
};
BankSource bankInMemory(std::span<const uint8_t> bytes);
// The file stays open as long as the source (and its copies) live.
BankSource bankFile(const std::string& path);

struct BankSubset {
    std::vector<uint8_t> bytes;   // a complete SF2 file
    // The presets in it, as the bank names them: a wanted preset the bank
    // lacks is replaced by the one the synthesizer falls back to (the same
    // program in bank 0; kit 0 for drums), or left out when that is
    // missing too.
    PresetSet presets;
};

struct SubsetResult {
    std::optional<BankSubset> subset;
    std::string error;   // why the bank cannot be cut
};

// Cuts `source` down to `wanted`, leaving out the presets in `have` (held
// already, in another bank). A result with no presets has no bytes.
SubsetResult cutBank(const BankSource& source, const PresetSet& wanted, const PresetSet& have = {});

}   // namespace mirel::sound
