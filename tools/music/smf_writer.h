// A small Standard MIDI File writer: format 1, one chunk per track, delta
// times as variable-length quantities and running status for channel
// messages. Each track ends with an End-of-Track meta event placed at its
// last event, so a piece stops right after its last note-off.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::music {

class SmfTrack {
public:
    // Meta events. Tempo is in quarter notes per minute; the time signature
    // denominator is a power of two (4 for 4/4).
    void name(uint32_t tick, std::string_view text);
    void tempo(uint32_t tick, double bpm);
    void timeSignature(uint32_t tick, int numerator, int denominator);

    // Channel events; channel is 0..15 (9 is the General MIDI drum channel).
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    bool empty() const { return events_.empty(); }
    // The complete "MTrk" chunk.
    std::vector<uint8_t> chunk() const;

private:
    // Events at one tick go out in this order: meta events, controls and
    // programs, note-offs, then note-ons, so a repeated key is released
    // before it is struck again.
    enum Rank : int { Meta = 0, Setup = 1, Off = 2, On = 3 };
    struct Event {
        uint32_t tick;
        Rank rank;
        size_t seq;
        std::vector<uint8_t> bytes;
    };
    void add(uint32_t tick, Rank rank, std::vector<uint8_t> bytes);
    std::vector<Event> events_;
};

// Format 1 file with the given tracks (track 0 is the conductor track by
// convention) and ticks per quarter note.
std::vector<uint8_t> smfFile(const std::vector<SmfTrack>& tracks, int ticksPerQuarter);

}   // namespace mirel::music
