#pragma once
// Banks that live in memory, handed to FluidSynth through a sound-font
// loader of its own whose file callbacks read a buffer instead of a file.
// FluidSynth opens a bank by name, and reopens it to read an instrument's
// samples when dynamic sample loading is on, so a buffer is registered
// under a name of its own and stays there until it is withdrawn. Names
// that are not registered are opened as files, so the same loader also
// reads the installed bank.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using fluid_synth_t = struct _fluid_synth_t;
using fluid_settings_t = struct _fluid_hashtable_t;

namespace mirel::sound {

class MemoryBank {
public:
    explicit MemoryBank(std::vector<uint8_t> bytes);
    ~MemoryBank();
    MemoryBank(const MemoryBank&) = delete;
    MemoryBank& operator=(const MemoryBank&) = delete;

    // What to pass to fluid_synth_sfload.
    const std::string& name() const { return name_; }
    size_t size() const { return bytes_->size(); }

    // Adds the loader that reads memory banks to `synth`; once per synthesizer.
    static void install(fluid_synth_t* synth, fluid_settings_t* settings);

private:
    std::string name_;
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

}   // namespace mirel::sound
