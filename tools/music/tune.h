// The tune notation: a small text language for writing the background tunes
// by hand. See tunes/README.md for the notation itself.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::music {

constexpr int kTicksPerQuarter = 480;

struct TuneNote {
    uint32_t tick;
    uint32_t length;    // sounding length (after the gate is applied)
    uint32_t written;   // written length in the notation
    int key;
    int velocity;
    int line;   // source line, for messages
};

struct TuneControl {
    uint32_t tick;
    int controller;
    int value;
};

struct TunePart {
    std::string name;
    int channel = 0;   // 0..15
    int program = 0;   // General MIDI program, 0-based
    int volume = 90;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    std::vector<TuneNote> notes;
    std::vector<TuneControl> controls;
    uint32_t end = 0;   // tick after the last written note or rest
};

struct TempoChange {
    uint32_t tick;
    double bpm;
};

struct Tune {
    std::string title;
    int meterNumerator = 4;
    int meterDenominator = 4;
    std::vector<TempoChange> tempi;   // the first one is at tick 0
    std::vector<TunePart> parts;

    uint32_t barTicks() const
    {
        return static_cast<uint32_t>(kTicksPerQuarter * 4 * meterNumerator / meterDenominator);
    }
    uint32_t endTick() const;   // last note-off over all parts
    double seconds() const;     // playing time of endTick()
};

struct TuneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a tune; throws TuneError naming the source and line on any mistake.
Tune parseTune(std::string_view text, const std::string& sourceName);

}   // namespace mirel::music
