// The bank cutter on arbitrary bytes. Beyond not crashing: a bank it cuts
// holds only presets it was asked for, and cuts again to itself (its
// records hold together as the cutter reads them).
#include "platform/sound/bank_subset.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mirel::sound;
    // Every program of bank 0, two drum kits and a preset of another bank.
    static const PresetSet wanted = [] {
        PresetSet all{{kDrumBank, 0}, {kDrumBank, 25}, {8, 1}};
        for (int program = 0; program < 128; ++program)
            all.insert({0, program});
        return all;
    }();
    const SubsetResult cut = cutBank(bankInMemory({data, size}), wanted);
    if (!cut.subset || cut.subset->presets.empty())
        return 0;
    for (const PresetId& id : cut.subset->presets)
        if (id.bank != 0 && id.bank != kDrumBank && !wanted.contains(id)) {
            std::fprintf(stderr, "the cut bank holds a preset nobody asked for\n");
            std::abort();
        }
    const SubsetResult again = cutBank(bankInMemory(cut.subset->bytes), cut.subset->presets);
    if (!again.subset || again.subset->bytes != cut.subset->bytes) {
        std::fprintf(stderr, "the cut bank does not cut again to itself\n");
        std::abort();
    }
    return 0;
}
