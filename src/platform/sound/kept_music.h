#pragma once
// Tunes kept rendered in the user's cache folder
// ($XDG_CACHE_HOME/<program>/music/, or ~/.cache/<program>/music/), so that
// a tune is synthesized once and streamed from its file afterwards.
//
// A kept tune is the synthesizer's own output, before the engine doubles
// its rate: 16-bit stereo frames at the synthesizer's rate (half the
// output's), little-endian, after a header of 64 bytes:
//
//   0  "MIRELMUS"            8  version (1)       12 synthesizer's rate
//   16 output rate           20 flags (1: half rate)
//   24 key                   32 frames            40 checksum of the frames
//   48 checksum of bytes 0..47                    56 zero
//
// The file's name is its key in hexadecimal; the key covers the tune's
// bytes, the bank's bytes and the synthesizer's settings (keyOf). A file
// is written under a temporary name, flushed and renamed, so a reader
// never sees half of one; a reader checks the header, the length and the
// checksum before it plays anything. The folder is kept under kCacheLimit
// bytes, the entries used longest ago going first (a file's modification
// time is when it was last played).

#include "platform/sound/synth_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mirel::sound {

inline constexpr int64_t kCacheLimit = 40ll * 1000 * 1000;
inline constexpr int kKeptHeaderSize = 64;

// A fast 64-bit hash of bytes, fed in pieces of any size (not a
// cryptographic one: it tells a damaged or foreign file, and one tune or
// bank from another).
class Hash64 {
public:
    explicit Hash64(uint64_t seed = 0) : h_(seed ^ 0x6A09E667F3BCC908ull) {}
    void add(std::span<const uint8_t> bytes);
    uint64_t value() const;

private:
    void word(uint64_t w);
    uint64_t h_;
    uint64_t length_ = 0;
    uint64_t tail_ = 0;   // the bytes of an unfinished word
    int tailSize_ = 0;
};
uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t seed = 0);
// Of a file's bytes, read in pieces; nullopt when it cannot be read.
std::optional<uint64_t> hashFile(const QString& path);

uint64_t keyOf(uint64_t tuneHash, uint64_t bankHash, const SynthSettings& settings, int outputRate);

// The cache folder of the program (QCoreApplication::applicationName), or
// an empty string when there is no home to put it in.
QString keptFolder();
// Makes the folder and checks it can be written; false, with the reason
// in `why`, when it cannot.
bool prepareKeptFolder(const QString& folder, QString& why);
QString keptPath(const QString& folder, uint64_t key);
// The one line that says nothing will be kept: the synthesizer plays.
void sayNothingKept(const QString& folder, const QString& why);

struct KeptHeader {
    int synthRate = 0;
    int outputRate = 0;
    bool halfRate = true;
    uint64_t key = 0;
    int64_t frames = 0;   // at the synthesizer's rate
    uint64_t checksum = 0;
};

// A kept tune, open for reading: the descriptor stays valid whatever
// happens to the name (another program may replace or drop it).
class KeptTune {
public:
    // Opens and checks the file; nullopt when there is none. A file that
    // fails the check is removed and `damaged` says why.
    static std::shared_ptr<const KeptTune> open(const QString& path, uint64_t key, const KeptHeader& expected,
                                                QString& damaged);
    // Takes over a descriptor written by this program (not checked again).
    KeptTune(int fd, const KeptHeader& header) : fd_(fd), header_(header) {}
    ~KeptTune();
    KeptTune(const KeptTune&) = delete;
    KeptTune& operator=(const KeptTune&) = delete;

    const KeptHeader& header() const { return header_; }
    // Reads `frames` frames from frame `at` into `out`; the frames read
    // (fewer at the end).
    int read(int64_t at, int frames, int16_t* out) const;
    // Marks it as just played (its place in the order of eviction).
    void touch() const;

private:
    int fd_ = -1;
    KeptHeader header_;
};

// Writes kept tunes: frames go to a temporary file as they come, `finish`
// writes the header, flushes and gives the file its name.
class KeptWriter {
public:
    KeptWriter(const QString& folder, const KeptHeader& header);
    ~KeptWriter();   // an unfinished file is removed
    KeptWriter(const KeptWriter&) = delete;
    KeptWriter& operator=(const KeptWriter&) = delete;

    bool ok() const { return fd_ >= 0 && !failed_; }
    QString error() const { return error_; }
    void append(const int16_t* samples, int frames);
    // The tune, open for reading, or nullptr with error() saying why.
    std::shared_ptr<const KeptTune> finish();

private:
    void fail(const QString& what);

    QString folder_;
    QString temp_;
    KeptHeader header_;
    int fd_ = -1;
    bool failed_ = false;
    QString error_;
    Hash64 hash_;
};

// Removes the entries used longest ago until the folder's kept tunes take
// at most `limit` bytes, and temporary files left by a program that ended
// while writing (older than an hour). Returns the names removed.
QStringList trimKept(const QString& folder, int64_t limit = kCacheLimit);

}   // namespace mirel::sound
