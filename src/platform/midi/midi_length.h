// Playing length of a Standard MIDI File, from its bytes (header-only).
//
// The length runs from the start to the last End-of-Track over all tracks,
// converted with the file's tempo map (tempo events of any track in formats 0
// and 1; each track's own in format 2, whose tracks play one after another).
// Files with SMPTE time division count ticks in frames instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "smf_reader.h"

namespace mirel::music {

namespace detail {

// Microseconds from tick 0 to `end` over a sorted tempo map (tick, µs per quarter).
inline int64_t tempoMapMicros(std::vector<std::pair<uint32_t, uint32_t>> tempi, uint32_t end, int ticksPerQuarter)
{
    std::stable_sort(tempi.begin(), tempi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int64_t micros = 0;
    uint32_t at = 0;
    uint32_t tempo = 500000;   // 120 quarters per minute until the first tempo event
    for (const auto& [tick, value] : tempi) {
        if (tick >= end)
            break;
        micros += int64_t(tick - at) * tempo / ticksPerQuarter;
        at = tick;
        tempo = value;
    }
    micros += int64_t(end - at) * tempo / ticksPerQuarter;
    return micros;
}

inline std::vector<std::pair<uint32_t, uint32_t>> tempoEvents(const smf::Track& track)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const smf::Event& e : track.events)
        if (e.isMeta(0x51))
            out.emplace_back(e.tick, (e.data[0] << 16) | (e.data[1] << 8) | e.data[2]);
    return out;
}

}   // namespace detail

// Length in milliseconds (rounded down), or nothing if the bytes are not a
// valid Standard MIDI File.
inline std::optional<int64_t> midiLengthMs(std::span<const uint8_t> bytes)
{
    const smf::ReadResult r = smf::read(bytes);
    if (!r.file)
        return std::nullopt;
    const smf::File& f = *r.file;

    if (f.division & 0x8000) {
        const int fps = -static_cast<int8_t>(f.division >> 8);   // 24, 25, 29 (= 29.97) or 30
        const int perFrame = f.division & 0xFF;
        if (fps <= 0)
            return std::nullopt;
        const double framesPerSecond = fps == 29 ? 30000.0 / 1001.0 : fps;
        double ticks = 0;
        for (const smf::Track& t : f.tracks)
            ticks = f.format == 2 ? ticks + t.endTick() : std::max<double>(ticks, t.endTick());
        return static_cast<int64_t>(ticks * 1000.0 / (framesPerSecond * perFrame));
    }

    int64_t micros = 0;
    if (f.format == 2) {
        for (const smf::Track& t : f.tracks)
            micros += detail::tempoMapMicros(detail::tempoEvents(t), t.endTick(), f.division);
    } else {
        std::vector<std::pair<uint32_t, uint32_t>> tempi;
        uint32_t end = 0;
        for (const smf::Track& t : f.tracks) {
            const auto own = detail::tempoEvents(t);
            tempi.insert(tempi.end(), own.begin(), own.end());
            end = std::max(end, t.endTick());
        }
        micros = detail::tempoMapMicros(std::move(tempi), end, f.division);
    }
    return micros / 1000;
}

}   // namespace mirel::music
