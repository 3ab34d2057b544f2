/*
 * Builds Standard MIDI File bytes from events collected per track. Each SmfTrack call checks its
 * arguments, encodes one complete message and stores it with its tick, rank and insertion number.
 * Nothing is written until chunk(), which sorts a copy of the events, writes delta times and drops
 * repeated channel status bytes. smfFile() writes the header and then appends each track's chunk
 * in the order given, so tracks can be filled in any order and chunk() can be called more than
 * once.
 */
#include "smf_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mirel::music {
namespace {

// Splits the value into 7-bit groups, least significant first, then writes them back most
// significant first with the high bit set on every byte but the last. For 200 the groups are 0x48
// and 0x01, which gives 0x81 0x48. Zero still writes one byte because of the do-while, and five
// groups cover all 32 bits.
void putVarLen(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

// Writes the low `bytes` bytes of the value, most significant first; any higher bits are dropped.
void putBE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back((value >> (8 * i)) & 0xFF);
}

uint8_t data7(int value)
{
    if (value < 0 || value > 127)
        throw std::out_of_range("MIDI data byte out of range");
    return static_cast<uint8_t>(value);
}

// Kind is the message's high nibble (0x80, 0x90, 0xB0 or 0xC0 here) and the channel fills the low
// nibble, which is why the channel must be 0..15.
uint8_t status(int kind, int channel)
{
    if (channel < 0 || channel > 15)
        throw std::out_of_range("MIDI channel out of range");
    return static_cast<uint8_t>(kind | channel);
}

}   // namespace

void SmfTrack::add(uint32_t tick, Rank rank, std::vector<uint8_t> bytes)
{
    // seq is the event's position in insertion order. chunk() sorts on it last, so events with
    // equal tick and rank keep the order they were added in.
    events_.push_back({tick, rank, events_.size(), std::move(bytes)});
}

void SmfTrack::name(uint32_t tick, std::string_view text)
{
    std::vector<uint8_t> b{0xFF, 0x03};
    putVarLen(b, static_cast<uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    add(tick, Meta, std::move(b));
}

void SmfTrack::tempo(uint32_t tick, double bpm)
{
    if (bpm <= 0)
        throw std::out_of_range("tempo must be positive");
    std::vector<uint8_t> b{0xFF, 0x51, 0x03};
    // The tempo meta event holds microseconds per quarter note in three bytes: 120 bpm gives
    // 60,000,000 / 120 = 500,000.
    putBE(b, static_cast<uint32_t>(std::lround(60'000'000.0 / bpm)), 3);
    add(tick, Meta, std::move(b));
}

void SmfTrack::timeSignature(uint32_t tick, int numerator, int denominator)
{
    // Finds the exponent that the time signature stores instead of the denominator: 8 gives power
    // 3. A denominator of 0 or less leaves power at 0, and the check below then throws because 1
    // != denominator.
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    if ((1 << power) != denominator)
        throw std::out_of_range("denominator must be a power of two");
    // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
    add(tick, Meta, {0xFF, 0x58, 0x04, data7(numerator), data7(power), 24, 8});
}

void SmfTrack::program(uint32_t tick, int channel, int program)
{
    add(tick, Setup, {status(0xC0, channel), data7(program)});
}

void SmfTrack::control(uint32_t tick, int channel, int controller, int value)
{
    add(tick, Setup, {status(0xB0, channel), data7(controller), data7(value)});
}

void SmfTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity)
{
    if (length == 0)
        throw std::out_of_range("note length must be positive");
    // MIDI players read a note-on with velocity 0 as a note-off, so that velocity is refused here.
    if (velocity < 1)
        throw std::out_of_range("note velocity must be at least 1");
    add(tick, On, {status(0x90, channel), data7(key), data7(velocity)});
    // The note-off goes at tick + length with a release velocity of 0x40. It is ranked Off, so it
    // sorts before a note-on of the same key at that tick.
    add(tick + length, Off, {status(0x80, channel), data7(key), 0x40});
}

std::vector<uint8_t> SmfTrack::chunk() const
{
    std::vector<Event> sorted = events_;
    std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.seq < b.seq;
    });

    std::vector<uint8_t> body;
    uint32_t now = 0;
    uint8_t running = 0;
    for (const Event& e : sorted) {
        // The events are sorted by tick, so the difference from the previous event is never
        // negative; the first delta counts from tick 0.
        putVarLen(body, e.tick - now);
        now = e.tick;
        const uint8_t st = e.bytes.front();
        // Running status: a channel message whose status byte equals the last one written leaves
        // that byte out. Two note-ons on channel 0 in a row write only key and velocity for the
        // second, while a note-off (0x80) between them breaks the run.
        if (st < 0xF0 && st == running) {
            body.insert(body.end(), e.bytes.begin() + 1, e.bytes.end());
        } else {
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
            running = st < 0xF0 ? st : 0;   // meta events cancel running status
        }
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});   // End of Track

    std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
    putBE(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> smfFile(const std::vector<SmfTrack>& tracks, int ticksPerQuarter)
{
    // The division field is 16 bits and a set top bit would select SMPTE timing, so ticks per
    // quarter must be 1..0x7FFF.
    if (tracks.empty() || ticksPerQuarter <= 0 || ticksPerQuarter > 0x7FFF)
        throw std::invalid_argument("a MIDI file needs tracks and a positive resolution");
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    // Format 1: several tracks that play together.
    putBE(out, 1, 2);
    putBE(out, static_cast<uint32_t>(tracks.size()), 2);
    putBE(out, static_cast<uint32_t>(ticksPerQuarter), 2);
    for (const SmfTrack& t : tracks) {
        const auto c = t.chunk();
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}   // namespace mirel::music
