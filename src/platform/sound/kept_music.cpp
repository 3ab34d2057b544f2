/*
 * Keeps rendered music in a cache folder, one file per key hashed from the tune, the bank and the
 * synthesizer settings. Each file is a fixed header that checks itself, then raw frames of four
 * bytes each. KeptWriter writes the frames behind a blank header into a hidden temporary file,
 * hashing them as they go. It then writes the real header, syncs, renames the file to the key's
 * name and hands its open descriptor to a KeptTune. KeptTune::open accepts a file only when its
 * magic, version, header hash, key, rates, size and frame checksum all agree, and removes it
 * otherwise. trimKept clears stale temporaries and the oldest files beyond a size limit.
 */
#include "platform/sound/kept_music.h"

#include "platform/sound/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirel::sound {
namespace {

constexpr char kMagic[8] = {'M', 'I', 'R', 'E', 'L', 'M', 'U', 'S'};
// Written into both the header and the key, so changing it makes every kept file unreachable and
// refused.
constexpr uint32_t kVersion = 1;
constexpr const char* kSuffix = ".pcm";
constexpr int kReadBytes = 256 * 1024;   // the pieces a file is checked in

// The byte order is always little-endian, whatever the machine: 0x01020304 is stored as 04 03 02
// 01.
void put32(uint8_t* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> (8 * i));
}
void put64(uint8_t* at, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        at[i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const uint8_t* at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(at[i]) << (8 * i);
    return v;
}
uint64_t get64(const uint8_t* at)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(at[i]) << (8 * i);
    return v;
}

std::array<uint8_t, kKeptHeaderSize> encode(const KeptHeader& h)
{
    // Zero-initialized, so any header bytes past the 56 written stay zero.
    std::array<uint8_t, kKeptHeaderSize> out{};
    std::memcpy(out.data(), kMagic, 8);
    put32(&out[8], kVersion);
    // Offsets: 8 version, 12 synth rate, 16 output rate, 20 half-rate flag, 24 key, 32 frames, 40
    // checksum, 48 the hash of the 48 bytes before it.
    put32(&out[12], uint32_t(h.synthRate));
    put32(&out[16], uint32_t(h.outputRate));
    put32(&out[20], h.halfRate ? 1 : 0);
    put64(&out[24], h.key);
    put64(&out[32], uint64_t(h.frames));
    put64(&out[40], h.checksum);
    put64(&out[48], hashBytes(std::span(out.data(), 48)));
    return out;
}

// Must run right after the failing call, before anything else can change errno.
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Repeats a positioned read or write (`io`: pread or pwrite) until all of
// `size` bytes at `at` are done; false on an error or at the file's end.
template <typename Byte, typename Io>
bool whole(Io io, int fd, Byte* data, size_t size, off_t at)
{
    // Short counts are resumed: a 10-byte read that returns 6 reads the last 4 at at+6. A 0 return
    // stops with false, because for pread that is the file's end.
    while (size > 0) {
        const ssize_t n = io(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        at += n;
    }
    return true;
}

bool writeAll(int fd, const uint8_t* data, size_t size, off_t at) { return whole(::pwrite, fd, data, size, at); }
bool readAll(int fd, uint8_t* data, size_t size, off_t at) { return whole(::pread, fd, data, size, at); }

// Gives every writer in this process its own temporary name, even for the same key.
std::atomic<uint32_t> g_tempCount{0};

}   // namespace

// ---- hashing ------------------------------------------------------------------

void Hash64::word(uint64_t w)
{
    h_ ^= w * 0x9E3779B97F4A7C15ull;
    h_ = (h_ << 29 | h_ >> 35) * 0xBF58476D1CE4E5B9ull;
}

// Partial words are carried between calls, so the result does not depend on how the bytes are
// split. Adding 3 bytes and then 5 hashes the same word as adding 8 at once. At most 7 bytes stay
// in the tail.
void Hash64::add(std::span<const uint8_t> bytes)
{
    length_ += bytes.size();
    size_t i = 0;
    // Fills the tail left by the previous call before taking whole words.
    while (tailSize_ > 0 && tailSize_ < 8 && i < bytes.size())
        tail_ |= uint64_t(bytes[i++]) << (8 * tailSize_++);
    if (tailSize_ == 8) {
        word(tail_);
        tail_ = 0;
        tailSize_ = 0;
    }
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);   // little-endian machines only, as the file format
        word(w);
    }
    for (; i < bytes.size(); ++i)
        tail_ |= uint64_t(bytes[i]) << (8 * tailSize_++);
}

// Works on a copy, so it can be read mid-stream. Folding in the length makes an empty input and
// one zero byte hash apart, though both leave a zero tail.
uint64_t Hash64::value() const
{
    uint64_t h = h_;
    h ^= (tail_ + length_) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t seed)
{
    Hash64 hash(seed);
    hash.add(bytes);
    return hash.value();
}

// nullopt when the file cannot be opened or a read fails; an empty file hashes like an empty span.
std::optional<uint64_t> hashFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Hash64 hash;
    std::vector<uint8_t> piece(kReadBytes);
    for (;;) {
        const qint64 n = file.read(reinterpret_cast<char*>(piece.data()), qint64(piece.size()));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return hash.value();
        hash.add(std::span(piece.data(), size_t(n)));
    }
}

// Everything that changes the rendered frames goes into the key, so any change of setting names
// another file.
uint64_t keyOf(uint64_t tuneHash, uint64_t bankHash, const SynthSettings& s, int outputRate)
{
    const uint64_t fields[] = {kVersion,
                               tuneHash,
                               bankHash,
                               uint64_t(outputRate),
                               s.halfRate ? 1u : 0u,
                               uint64_t(s.polyphony),
                               uint64_t(s.interpolation),
                               s.reverb ? 1u : 0u,
                               s.chorus ? 1u : 0u,
                               uint64_t(s.gain * 1e6)};
    return hashBytes(std::span(reinterpret_cast<const uint8_t*>(fields), sizeof fields));
}

// ---- the folder ---------------------------------------------------------------

QString keptFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // XDG_CACHE_HOME counts only when absolute. Without it, HOME=/home/u and an unnamed
    // application give /home/u/.cache/mirel/music. Without HOME the result is empty.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return {};
        base = home + QStringLiteral("/.cache");
    }
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("mirel");
    return base + QLatin1Char('/') + program + QStringLiteral("/music");
}

bool prepareKeptFolder(const QString& folder, QString& why)
{
    if (folder.isEmpty()) {
        why = QStringLiteral("no home folder");
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        why = QStringLiteral("it cannot be made");
        return false;
    }
    // A file made and removed: the folder's modes do not tell everything (a
    // read-only mount, the superuser).
    const QByteArray probe = QFile::encodeName(QStringLiteral("%1/.probe-%2.tmp").arg(folder).arg(getpid()));
    // The process id keeps two programs probing at once from sharing a file.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errnoText();
        return false;
    }
    ::close(fd);
    unlink(probe.constData());
    return true;
}

QString keptPath(const QString& folder, uint64_t key)
{
    // The key becomes 16 hex digits, zero-padded: key 255 gives 00000000000000ff.pcm.
    return folder + QLatin1Char('/') + QStringLiteral("%1").arg(key, 16, 16, QLatin1Char('0')) + QLatin1String(kSuffix);
}

void sayNothingKept(const QString& folder, const QString& why)
{
    qCWarning(lcSound).noquote() << QStringLiteral("the music cannot be kept in %1 (%2); the synthesizer plays it")
                                        .arg(folder.isEmpty() ? QStringLiteral("a cache folder") : folder, why);
}

QStringList trimKept(const QString& folder, int64_t limit)
{
    QStringList removed;
    const QDir dir(folder);
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // ".*.tmp" matches both the writers' temporary files and the probes. Younger ones may still be
    // in use, so only those older than an hour go.
    for (const QFileInfo& temp : dir.entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden))
        if (temp.lastModified() < anHourAgo && QFile::remove(temp.filePath()))
            removed << temp.fileName();
    QFileInfoList kept = dir.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files);
    // Oldest modification first; KeptTune::touch renews the time on use, so recently played tunes
    // are removed last.
    std::sort(kept.begin(), kept.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    int64_t total = 0;
    for (const QFileInfo& f : kept)
        total += f.size();
    // With a limit of 100 and sizes 60, 50 and 30 from oldest, the total of 140 drops to 80 after
    // the first removal, and the loop stops.
    for (const QFileInfo& f : kept) {
        if (total <= limit)
            break;
        if (QFile::remove(f.filePath()))
            removed << f.fileName();
        total -= f.size();   // gone, or another program took it away
    }
    return removed;
}

// ---- reading ------------------------------------------------------------------

std::shared_ptr<const KeptTune> KeptTune::open(const QString& path, uint64_t key, const KeptHeader& expected,
                                               QString& damaged)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // A missing file returns nullptr without setting `damaged`; only a refused file sets it.
    if (fd < 0)
        return nullptr;
    auto refuse = [&](const QString& why) -> std::shared_ptr<const KeptTune> {
        // Only the file that failed goes, not one another program has just
        // put in its place.
        struct stat mine {};
        struct stat named {};
        if (fstat(fd, &mine) == 0 && stat(name.constData(), &named) == 0 && mine.st_ino == named.st_ino &&
            mine.st_dev == named.st_dev)
            unlink(name.constData());
        ::close(fd);
        damaged = why;
        return nullptr;
    };
    std::array<uint8_t, kKeptHeaderSize> raw{};
    struct stat st {};
    // The size is checked before the header is read.
    if (fstat(fd, &st) != 0 || st.st_size < kKeptHeaderSize || !readAll(fd, raw.data(), raw.size(), 0))
        return refuse(QStringLiteral("it is shorter than its header"));
    // The header hash catches a torn header, or a file of some other kind with the same name.
    if (std::memcmp(raw.data(), kMagic, 8) != 0 || get32(&raw[8]) != kVersion ||
        get64(&raw[48]) != hashBytes(std::span(raw.data(), 48)))
        return refuse(QStringLiteral("it is not a kept tune"));
    KeptHeader h;
    h.synthRate = int(get32(&raw[12]));
    h.outputRate = int(get32(&raw[16]));
    h.halfRate = get32(&raw[20]) == 1;
    h.key = get64(&raw[24]);
    h.frames = int64_t(get64(&raw[32]));
    h.checksum = get64(&raw[40]);
    // frames is stored unsigned, so a value that turns negative as int64 is refused.
    if (h.key != key || h.synthRate != expected.synthRate || h.outputRate != expected.outputRate ||
        h.halfRate != expected.halfRate || h.frames < 0)
        return refuse(QStringLiteral("it was made for another tune or output"));
    // 1000 frames need exactly the header plus 4000 bytes; any other length is refused.
    if (st.st_size != kKeptHeaderSize + h.frames * 4)
        return refuse(QStringLiteral("it has %1 bytes where its header says %2")
                          .arg(st.st_size)
                          .arg(kKeptHeaderSize + h.frames * 4));
    Hash64 hash;
    std::vector<uint8_t> piece(kReadBytes);
    // The frames are hashed piece by piece with the same Hash64 the writer used, so the piece size
    // does not change the checksum.
    for (off_t at = kKeptHeaderSize; at < st.st_size;) {
        const size_t n = size_t(std::min<off_t>(off_t(piece.size()), st.st_size - at));
        if (!readAll(fd, piece.data(), n, at))
            return refuse(QStringLiteral("it cannot be read: %1").arg(errnoText()));
        hash.add(std::span(piece.data(), n));
        at += off_t(n);
    }
    if (hash.value() != h.checksum)
        return refuse(QStringLiteral("its frames do not match their checksum"));
    // The KeptTune keeps this descriptor and reads through it, even if the name is later replaced.
    return std::make_shared<const KeptTune>(fd, h);
}

KeptTune::~KeptTune()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int KeptTune::read(int64_t at, int frames, int16_t* out) const
{
    // Clamps to the frames left: with 1000 frames, at 990 and 64 asked for, 10 are read. At or
    // past the end, none are.
    frames = int(std::clamp<int64_t>(header_.frames - at, 0, frames));
    if (frames == 0)
        return 0;
    const ssize_t n = pread(fd_, out, size_t(frames) * 4, off_t(kKeptHeaderSize + at * 4));
    // A short read yields fewer frames; a failed one yields none.
    return n < 0 ? 0 : int(n / 4);
}

void KeptTune::touch() const
{
    // The access time is left alone and the modification time set to now, which is what trimKept
    // sorts by.
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    futimens(fd_, times);
}

// ---- writing ------------------------------------------------------------------

KeptWriter::KeptWriter(const QString& folder, const KeptHeader& header) : folder_(folder), header_(header)
{
    // Hidden and ending in ".tmp", so trimKept clears it if it is left behind.
    temp_ = QStringLiteral("%1/.%2-%3-%4.tmp")
                .arg(folder)
                .arg(header.key, 16, 16, QLatin1Char('0'))
                .arg(getpid())
                .arg(g_tempCount.fetch_add(1));
    // O_EXCL never opens a file that already exists.
    fd_ = ::open(QFile::encodeName(temp_).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fail(errnoText());
        return;
    }
    // A placeholder, so the frames go at their final offsets; the real header is written last, in
    // finish().
    const std::array<uint8_t, kKeptHeaderSize> blank{};
    if (!writeAll(fd_, blank.data(), blank.size(), 0))
        fail(errnoText());
    // From here on it counts the frames appended, which also gives the next write offset.
    header_.frames = 0;
}

KeptWriter::~KeptWriter()
{
    // A writer destroyed unfinished, or after a failed rename, removes its temporary file.
    if (fd_ >= 0) {
        ::close(fd_);
        unlink(QFile::encodeName(temp_).constData());
    }
}

void KeptWriter::fail(const QString& what)
{
    // Only the first error is kept.
    if (!failed_)
        error_ = what;
    failed_ = true;
}

void KeptWriter::append(const int16_t* samples, int frames)
{
    // Once the writer is not ok, later frames are dropped.
    if (!ok() || frames <= 0)
        return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples);
    const size_t size = size_t(frames) * 4;
    if (!writeAll(fd_, bytes, size, off_t(kKeptHeaderSize + header_.frames * 4))) {
        fail(errnoText());
        return;
    }
    hash_.add(std::span(bytes, size));
    header_.frames += frames;
}

std::shared_ptr<const KeptTune> KeptWriter::finish()
{
    if (!ok())
        return nullptr;
    header_.checksum = hash_.value();
    const auto head = encode(header_);
    // The data is synced before the rename, so the kept name never points at a file whose frames
    // are not on disk.
    if (!writeAll(fd_, head.data(), head.size(), 0) || fdatasync(fd_) != 0) {
        fail(errnoText());
        return nullptr;
    }
    // rename replaces any file already kept under this key in one step; on failure the destructor
    // removes the temporary file.
    if (rename(QFile::encodeName(temp_).constData(), QFile::encodeName(keptPath(folder_, header_.key)).constData()) !=
        0) {
        fail(errnoText());
        return nullptr;
    }
    auto tune = std::make_shared<const KeptTune>(fd_, header_);
    // The descriptor now belongs to the tune, so the destructor neither closes it nor unlinks the
    // old temporary name.
    fd_ = -1;
    return tune;
}

}   // namespace mirel::sound
