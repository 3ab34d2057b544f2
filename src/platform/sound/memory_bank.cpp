/*
 * Lets FluidSynth read sound-font banks from buffers in memory as well as from files, through a
 * loader whose callbacks work on a Handle. A MemoryBank registers its bytes under a name of its
 * own for its lifetime. openBank looks a name up under the lock and copies the shared pointer into
 * a new Handle, or otherwise opens the name as a file. The other callbacks touch only their
 * handle, so they take no lock.
 */
#include "platform/sound/memory_bank.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace mirel::sound {
namespace {

// The registered buffers. FluidSynth reads them on the audio thread too
// (an instrument's samples, as a piece selects it), hence the lock; a
// handle holds its own reference, so withdrawing a bank never pulls the
// bytes from under a read.
std::mutex g_mutex;
std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>>& registry()
{
    static std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> banks;
    return banks;
}
// Each bank takes the next number, so two banks never share a name, even when they are made on
// different threads.
std::atomic<uint64_t> g_next{1};

// Only one of bytes and file is set; at is the read position in bytes, used only for a memory
// bank.
struct Handle {
    std::shared_ptr<const std::vector<uint8_t>> bytes;   // a memory bank, or
    std::FILE* file = nullptr;                           // a file
    int64_t at = 0;
};

void* openBank(const char* name)
{
    {
        std::lock_guard lock(g_mutex);
        const auto found = registry().find(name);
        if (found != registry().end())
            return new Handle{found->second};
    }
    std::FILE* file = std::fopen(name, "rb");
    return file ? new Handle{nullptr, file} : nullptr;
}

int readBank(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* h = static_cast<Handle*>(handle);
    if (count < 0)
        return FLUID_FAILED;
    if (h->file)
        return std::fread(buffer, 1, size_t(count), h->file) == size_t(count) ? FLUID_OK : FLUID_FAILED;
    const auto size = int64_t(h->bytes->size());
    // Written as a subtraction so a large count cannot overflow. With size 100 and at 90, a count
    // of 20 fails (20 > 10) and nothing is copied: a short read is a failure, not a partial read.
    if (h->at > size || count > size - h->at)
        return FLUID_FAILED;
    std::memcpy(buffer, h->bytes->data() + h->at, size_t(count));
    h->at += count;
    return FLUID_OK;
}

int seekBank(void* handle, fluid_long_long_t offset, int origin)
{
    auto* h = static_cast<Handle*>(handle);
    if (h->file)
        return fseeko(h->file, off_t(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
    const auto size = int64_t(h->bytes->size());
    int64_t to = offset;
    if (origin == SEEK_CUR)
        to += h->at;
    else if (origin == SEEK_END)
        to += size;
    // The end itself is a valid position, but past it is not. On 100 bytes, SEEK_END with -4 gives
    // 96; with 1 it fails and leaves at unchanged.
    if (to < 0 || to > size)
        return FLUID_FAILED;
    h->at = to;
    return FLUID_OK;
}

fluid_long_long_t tellBank(void* handle)
{
    auto* h = static_cast<Handle*>(handle);
    return h->file ? fluid_long_long_t(ftello(h->file)) : h->at;
}

int closeBank(void* handle)
{
    auto* h = static_cast<Handle*>(handle);
    if (h->file)
        std::fclose(h->file);
    delete h;
    return FLUID_OK;
}

}   // namespace

MemoryBank::MemoryBank(std::vector<uint8_t> bytes)
    : name_("mirel-memory-bank-" + std::to_string(g_next++) + ".sf2"),
      bytes_(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)))
{
    std::lock_guard lock(g_mutex);
    registry()[name_] = bytes_;
}

MemoryBank::~MemoryBank()
{
    std::lock_guard lock(g_mutex);
    registry().erase(name_);
}

void MemoryBank::install(fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    fluid_sfloader_set_callbacks(loader, openBank, readBank, seekBank, tellBank, closeBank);
    fluid_synth_add_sfloader(synth, loader);   // the synthesizer owns it from here
}

}   // namespace mirel::sound
