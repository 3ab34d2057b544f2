// A small, strict Standard MIDI File reader (header-only). It checks the
// structure (header, track chunks, status bytes, End-of-Track last in every
// track) and returns every event with its absolute tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mirel::music::smf {

// One event of a track; `tick` is absolute, the sum of all delta times before it in its track.
struct Event {
    uint32_t tick = 0;
    uint8_t status = 0;          // channel status (0x80..0xEF), 0xF0/0xF7 sysex or 0xFF meta
    uint8_t metaType = 0;        // for meta events
    std::vector<uint8_t> data;   // channel data bytes, or the sysex/meta payload

    bool isMeta(uint8_t type) const { return status == 0xFF && metaType == type; }
    // Channel events lose their channel nibble, so 0x93 and 0x90 both give 0x90; sysex and meta
    // events give their whole status byte.
    int kind() const { return status < 0xF0 ? status & 0xF0 : status; }
    int channel() const { return status & 0x0F; }
    // A note-on with velocity 0 is a note-off.
    bool isNoteOn() const { return kind() == 0x90 && data[1] != 0; }
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data[1] == 0); }
};

// Tracks from readTrack are never empty; endTick's 0 covers tracks built by hand.
struct Track {
    std::vector<Event> events;   // the last one is End-of-Track
    uint32_t endTick() const { return events.empty() ? 0 : events.back().tick; }
};

struct File {
    int format = 0;
    int division = 0;   // raw header value: ticks per quarter, or SMPTE if bit 15 is set
    std::vector<Track> tracks;
};

struct ReadResult {
    std::optional<File> file;
    std::string error;   // empty when file is set
};

namespace detail {

// Reads forward over a span it does not own. A read that runs out returns false, and bigEndian and
// varLen may leave `out` partly filled.
class Cursor {
public:
    Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return pos_ >= bytes_.size(); }
    size_t left() const { return bytes_.size() - pos_; }
    size_t pos() const { return pos_; }
    bool byte(uint8_t& out)
    {
        if (atEnd())
            return false;
        out = bytes_[pos_++];
        return true;
    }
    bool peek(uint8_t& out) const
    {
        if (atEnd())
            return false;
        out = bytes_[pos_];
        return true;
    }
    // Most significant byte first: the bytes 00 00 01 E0 give 480.
    bool bigEndian(int count, uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < count; ++i) {
            uint8_t b;
            if (!byte(b))
                return false;
            out = (out << 8) | b;
        }
        return true;
    }
    // At most four bytes, as the file format allows.
    bool varLen(uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b))
                return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    // Checks the length first, so on failure nothing is copied and the position stays.
    bool bytes(size_t count, std::vector<uint8_t>& out)
    {
        if (left() < count)
            return false;
        out.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + count);
        pos_ += count;
        return true;
    }
    // Does no bounds check: every caller has made sure that left() is at least `count`.
    std::span<const uint8_t> sub(size_t count)
    {
        auto s = bytes_.subspan(pos_, count);
        pos_ += count;
        return s;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Returns an empty string on success, else the reason; on failure `track` may hold some events,
// which read() throws away.
inline std::string readTrack(std::span<const uint8_t> chunk, Track& track)
{
    Cursor c(chunk);
    uint32_t tick = 0;
    uint8_t running = 0;
    while (!c.atEnd()) {
        // Checked before each further event, so any byte after End-of-Track fails.
        if (!track.events.empty() && track.events.back().isMeta(0x2F))
            return "data after End-of-Track";
        uint32_t delta;
        if (!c.varLen(delta))
            return "bad delta time";
        tick += delta;
        Event e;
        e.tick = tick;
        uint8_t first;
        if (!c.peek(first))
            return "event missing after delta time";
        // A data byte where a status was expected reuses the last channel status: after 0x90 3C
        // 40, the bytes 3E 40 make a second event with status 0x90.
        if (first & 0x80) {
            c.byte(first);
            e.status = first;
        } else if (running != 0) {
            e.status = running;
        } else {
            return "data byte without a running status";
        }
        if (e.status < 0xF0) {
            running = e.status;
            const int kind = e.status & 0xF0;
            // Program change and channel pressure carry one data byte; every other channel event
            // carries two.
            const size_t count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (!c.bytes(count, e.data))
                return "channel event cut short";
            for (uint8_t b : e.data)
                if (b & 0x80)
                    return "status byte inside a channel event";
        } else if (e.status == 0xF0 || e.status == 0xF7) {
            // Sysex, and meta events below, cancel running status, so a data byte after them
            // fails.
            running = 0;
            uint32_t length;
            if (!c.varLen(length) || !c.bytes(length, e.data))
                return "sysex event cut short";
        } else if (e.status == 0xFF) {
            running = 0;
            uint32_t length;
            if (!c.byte(e.metaType) || !c.varLen(length) || !c.bytes(length, e.data))
                return "meta event cut short";
            if (e.metaType == 0x2F && length != 0)
                return "End-of-Track with data";
            // Three bytes are what tempoEvents in midi_length.h reads without checking.
            if (e.metaType == 0x51 && length != 3)
                return "tempo event of wrong size";
        } else {
            return "system real-time or common message in a file";
        }
        track.events.push_back(std::move(e));
    }
    // Also rejects an empty chunk, which has no events at all.
    if (track.events.empty() || !track.events.back().isMeta(0x2F))
        return "track does not end with End-of-Track";
    return {};
}

}   // namespace detail

inline ReadResult read(std::span<const uint8_t> bytes)
{
    detail::Cursor c(bytes);
    uint32_t id, length, format, count, division;
    if (!c.bigEndian(4, id) || id != 0x4D546864 /* MThd */)
        return {std::nullopt, "no MThd header"};
    // The whole declared header must be present; header bytes beyond the six read here are skipped
    // below.
    if (!c.bigEndian(4, length) || length < 6 || c.left() < length)
        return {std::nullopt, "short header"};
    // These three reads cannot fail: at least `length` >= 6 bytes are left.
    c.bigEndian(2, format);
    c.bigEndian(2, count);
    c.bigEndian(2, division);
    c.sub(length - 6);
    if (format > 2)
        return {std::nullopt, "unknown format " + std::to_string(format)};
    if (count == 0 || (format == 0 && count != 1))
        return {std::nullopt, "wrong number of tracks"};
    if (division == 0)
        return {std::nullopt, "zero division"};
    // With bit 15 set the low byte is ticks per frame; midiLengthMs divides by it.
    if ((division & 0x8000) && (division & 0xFF) == 0)
        return {std::nullopt, "zero ticks per frame"};

    File file;
    file.format = static_cast<int>(format);
    file.division = static_cast<int>(division);
    while (!c.atEnd()) {
        if (!c.bigEndian(4, id) || !c.bigEndian(4, length))
            return {std::nullopt, "chunk header cut short"};
        if (c.left() < length)
            return {std::nullopt, "chunk longer than the file"};
        auto chunk = c.sub(length);
        // The chunk was consumed already, so skipping it moves on to the next one; skipped chunks
        // do not count as tracks.
        if (id != 0x4D54726B /* MTrk */)
            continue;   // unknown chunks are skipped
        Track track;
        if (std::string err = detail::readTrack(chunk, track); !err.empty())
            return {std::nullopt, "track " + std::to_string(file.tracks.size()) + ": " + err};
        file.tracks.push_back(std::move(track));
    }
    // Checked only after every chunk was read, so a bad track is reported first.
    if (file.tracks.size() != count)
        return {std::nullopt, "header announces " + std::to_string(count) + " tracks, file has " +
                                  std::to_string(file.tracks.size())};
    return {std::move(file), {}};
}

}   // namespace mirel::music::smf
