#pragma once
// A Standard MIDI File turned into what the synthesizer needs while it
// plays: every channel message and system-exclusive message at its output
// frame, in playing order, and the length of the piece in frames.

#include "platform/sound/bank_subset.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mirel::sound {

struct TimedMessage {
    int64_t frame = 0;
    uint8_t status = 0;   // channel status 0x80..0xEF, or 0xF0 for system exclusive
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t sysexAt = 0;   // system exclusive: its bytes in Sequence::sysex
    uint32_t sysexSize = 0;
};

struct Sequence {
    std::vector<TimedMessage> messages;
    std::vector<uint8_t> sysex;
    // Up to the last End-of-Track: the end of the piece, where Done is due
    // and a repeat starts.
    int64_t lengthFrames = 0;
    // Of the file's bytes (kept_music.h): the same file is the same tune.
    uint64_t sourceHash = 0;
};

struct SequenceResult {
    std::optional<Sequence> sequence;
    QString error;   // why the bytes are not a playable file
};

// Reads the file strictly (a broken file is refused, not half played) and
// places its events at `rate` frames per second through the tempo map.
SequenceResult readSequence(std::span<const uint8_t> bytes, int rate);

// Every preset the piece can select, as the synthesizer reads its bank and
// program changes: the bank select's high byte names the bank (the low byte
// is ignored), channel 10 always plays bank 128, and the presets every
// channel holds after a reset (piano, drum kit 0) are always among them.
PresetSet selectedPresets(const Sequence& sequence);

}   // namespace mirel::sound
