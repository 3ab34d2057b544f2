/*
 * Turns the bytes of a standard MIDI file into a Sequence of timed messages at a frame rate.
 * `readSequence` parses the file, then `place` converts each event's tick to a frame through a
 * `TickClock` built from the tempo events of the tracks that play together, appending channel
 * messages and sysex payloads. Format 2 tracks are placed one after another; the others share the
 * same start. Messages are then sorted by frame, and a hash of the raw bytes is stored for cache
 * keys. `selectedPresets` lists the bank and program pairs the messages select.
 */
#include "platform/sound/sequence.h"

#include "platform/midi/smf_reader.h"
#include "platform/sound/kept_music.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace mirel::sound {
namespace {

namespace smf = music::smf;

// Converts ticks to frames through a tempo map (tick → µs per quarter).
class TickClock {
public:
    TickClock(std::map<uint32_t, uint32_t> tempi, int division, int rate)
        : tempi_(std::move(tempi)), division_(division), rate_(rate)
    {
    }

    // Truncates: 500000 µs at 44100 Hz gives frame 22050.
    int64_t frame(uint32_t tick) const { return micros(tick) * rate_ / 1000000; }

private:
    int64_t micros(uint32_t tick) const
    {
        // The high byte is the negative of the frames per second and the low byte is ticks per
        // frame. For 0xE728, 0xE7 is -25, giving 25 fps times 40 ticks, or 1000 ticks a second; 29
        // stands for 29.97 fps. A non-positive fps gives 0.
        if (division_ & 0x8000) {   // SMPTE: frames per second and ticks per frame
            const int fps = -static_cast<int8_t>(division_ >> 8);
            const double perSecond = (fps == 29 ? 30000.0 / 1001.0 : fps) * (division_ & 0xFF);
            return fps > 0 ? int64_t(tick * 1e6 / perSecond) : 0;
        }
        // Each span before `tick` is summed at the tempo in force during it. With division 480,
        // tempo 500000, and 250000 from tick 960 on, tick 1440 gives 1000000 + 250000 = 1250000
        // µs.
        int64_t us = 0;
        uint32_t at = 0;
        uint32_t tempo = 500000;   // 120 quarters per minute until the first tempo event
        for (const auto& [when, value] : tempi_) {
            if (when >= tick)
                break;
            // Widened to int64 before multiplying, so long pieces do not overflow.
            us += int64_t(when - at) * tempo / division_;
            at = when;
            tempo = value;
        }
        return us + int64_t(tick - at) * tempo / division_;
    }

    std::map<uint32_t, uint32_t> tempi_;
    int division_;
    int rate_;
};

std::map<uint32_t, uint32_t> tempoMap(const std::vector<const smf::Track*>& tracks)
{
    std::map<uint32_t, uint32_t> tempi;
    for (const smf::Track* track : tracks)
        for (const smf::Event& e : track->events)
            if (e.isMeta(0x51))
                tempi[e.tick] = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
    return tempi;
}

// Adds the playable events of `tracks`, which play together from `offset`;
// returns the frame of their last End-of-Track.
int64_t place(Sequence& out, const std::vector<const smf::Track*>& tracks, int division, int rate, int64_t offset)
{
    // The tempo map comes from these tracks only, so in formats 0 and 1 a tempo event in any track
    // times them all.
    const TickClock clock(tempoMap(tracks), division, rate);
    int64_t end = offset;
    for (const smf::Track* track : tracks) {
        for (const smf::Event& e : track->events) {
            TimedMessage m;
            m.frame = offset + clock.frame(e.tick);
            // Only channel messages and F0 sysex are kept; meta and other system events are
            // dropped. Two-byte messages get `data2` 0.
            if (e.status < 0xF0) {
                m.status = e.status;
                m.data1 = e.data[0];
                m.data2 = e.data.size() > 1 ? e.data[1] : 0;
                out.messages.push_back(m);
            } else if (e.status == 0xF0 && !e.data.empty()) {
                // The synthesizer takes the bytes between F0 and the closing F7.
                const size_t size = e.data.back() == 0xF7 ? e.data.size() - 1 : e.data.size();
                m.status = 0xF0;
                // The payload goes into the shared `sysex` buffer, and the message records its
                // offset and size there.
                m.sysexAt = uint32_t(out.sysex.size());
                m.sysexSize = uint32_t(size);
                out.sysex.insert(out.sysex.end(), e.data.begin(), e.data.begin() + std::ptrdiff_t(size));
                out.messages.push_back(m);
            }
        }
        // The end is the latest End-of-Track frame, never earlier than `offset`.
        end = std::max(end, offset + clock.frame(track->endTick()));
    }
    return end;
}

}   // namespace

SequenceResult readSequence(std::span<const uint8_t> bytes, int rate)
{
    const smf::ReadResult read = smf::read(bytes);
    if (!read.file)
        return {std::nullopt, QString::fromStdString(read.error)};
    const smf::File& file = *read.file;
    Sequence out;
    // Each track gets its own tempo map and starts at the frame where the previous track ended.
    if (file.format == 2) {   // independent tracks, one after the other
        int64_t at = 0;
        for (const smf::Track& track : file.tracks)
            at = place(out, {&track}, file.division, rate, at);
        out.lengthFrames = at;
    } else {
        std::vector<const smf::Track*> tracks;
        for (const smf::Track& track : file.tracks)
            tracks.push_back(&track);
        out.lengthFrames = place(out, tracks, file.division, rate, 0);
    }
    // Same frame: file order (tracks in order), so a program change written
    // before its note still comes first.
    std::stable_sort(out.messages.begin(), out.messages.end(),
                     [](const TimedMessage& a, const TimedMessage& b) { return a.frame < b.frame; });
    // The hash of the raw file is the `sourceHash` used in kept-music keys.
    out.sourceHash = hashBytes(bytes);
    return {std::move(out), {}};
}

PresetSet selectedPresets(const Sequence& sequence)
{
    constexpr int kDrumChannel = 9;
    // Bank 0 program 0 and program 0 of the drum bank are always listed, as the presets heard
    // before any program change.
    PresetSet presets{{0, 0}, {kDrumBank, 0}};
    // The bank per channel comes from controller 0. The drum channel ignores it and always uses
    // `kDrumBank`.
    std::array<int, 16> bank{};
    for (const TimedMessage& m : sequence.messages) {
        const int channel = m.status & 0x0F;
        if ((m.status & 0xF0) == 0xB0 && m.data1 == 0 && channel != kDrumChannel)
            bank[channel] = m.data2;
        else if ((m.status & 0xF0) == 0xC0)
            presets.insert({channel == kDrumChannel ? kDrumBank : bank[channel], m.data1});
    }
    return presets;
}

}   // namespace mirel::sound
