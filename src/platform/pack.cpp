/*
 * Decides, once per file name, whether a file in the user's pack folder replaces a program file.
 * judge caches the verdicts of judgeUncached, which checks the name, kind and program counterpart.
 * It then reads the file without blocking through readPackFile and checks its contents by kind:
 * picture and cursor sizes against the program's, WAV headers in clipProblem, MIDI through the SMF
 * reader. resolve and resolveTwin map a program-folder path to the file to read. programFile and
 * programTwin go through a process-wide pack that setPack swaps under packMutex.
 */
#include "platform/pack.h"

#include "platform/controls.h"
#include "platform/cursor_file.h"
#include "platform/density.h"
#include "platform/logging.h"
#include "platform/midi/smf_reader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirel {

namespace {

// None has no row in kKinds; judgeUncached's switch accepts it with no content check.
enum class Kind { None, Picture, Cursor, Clip, Tune };

struct KindRow {
    const char* suffix;
    Kind kind;
    qint64 cap;   // bytes; a larger pack file is refused before it is read
};

constexpr qint64 kMiB = 1024 * 1024;
// The program's own pictures are at most a few hundred kilobytes, its clips
// about 100 kB and its tunes about 10 kB.
constexpr KindRow kKinds[] = {
    {"vzp", Kind::Picture, 8 * kMiB}, {"jpg", Kind::Picture, 8 * kMiB}, {"jpeg", Kind::Picture, 8 * kMiB},
    {"png", Kind::Picture, 8 * kMiB}, {"bmp", Kind::Picture, 8 * kMiB}, {"cur", Kind::Cursor, 1 * kMiB},
    {"wav", Kind::Clip, 16 * kMiB},   {"mid", Kind::Tune, 1 * kMiB},
};

const KindRow* kindOf(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    for (const KindRow& row : kKinds)
        if (suffix == QLatin1String(row.suffix))
            return &row;
    return nullptr;
}

// Names with a slash, "." or ".." could point outside the pack folder, and an embedded NUL would
// cut the encoded path short.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// stat follows links, so a link to a regular file counts as one.
bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// "ho001@2x.vzp" → "ho001.vzp"; empty when `name` is no twin.
QString plainOfTwin(const QString& name)
{
    static const QRegularExpression twin(QStringLiteral("^(.+)@2x(\\.[^.@]+)$"));
    const auto m = twin.match(name);
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

struct ReadOutcome {
    std::optional<QByteArray> bytes;   // nothing: absent or refused
    // True only when lstat finds nothing; judgeUncached then treats the file as not in the pack
    // rather than refused.
    bool absent = false;
    QString problem;
};

// Reads a pack file: only a regular file (a link to one), no larger than
// `cap`, checked on the open file itself before anything is read. A FIFO or
// a device is never waited on.
ReadOutcome readPackFile(const QString& path, qint64 cap)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(native.constData(), &link) != 0)
        return {std::nullopt, true, {}};
    // O_NONBLOCK keeps a FIFO from stalling the open. The type and size are then checked with
    // fstat on this descriptor, so the checked file is the one read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, false,
                QStringLiteral("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    struct stat info {};
    ReadOutcome out;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        out.problem = QStringLiteral("it is not a regular file");
    } else if (info.st_size > cap) {
        // The cap is given in whole MiB: the 8 MiB picture cap reads "8 MiB".
        out.problem = QStringLiteral("it is larger than %1 MiB").arg(cap / kMiB);
    } else {
        QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        // Reads until the buffer is full; EINTR is retried, and end of file or an error stops
        // early.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);   // a file that shrank meanwhile is judged as it is now
        out.bytes = std::move(bytes);
    }
    ::close(fd);
    return out;
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The size comes from the header alone, and an unknown size is invalid, which turns
// judgeUncached's size check off.
QSize programPictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

std::optional<QSize> programCursorSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 1 MiB is read, the cursor cap.
    const auto cursor = decodeCursorFile(file.read(kMiB));
    return cursor ? std::optional<QSize>(cursor->image.size()) : std::nullopt;
}

// Little-endian: bytes 10 00 00 00 give 16. The caller keeps at + bytes within b.
quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

}   // namespace

QString clipProblem(const QByteArray& b)
{
    // A WAV starts "RIFF", four size bytes, then "WAVE"; chunks follow at offset 12.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return QStringLiteral("it is not a WAV file");
    qsizetype pos = 12;
    bool haveFormat = false;
    quint32 tag = 0, channels = 0, rate = 0, bits = 0;
    for (;;) {
        if (pos + 8 > b.size())
            return haveFormat ? QStringLiteral("it holds no sound data") : QStringLiteral("it has no format chunk");
        const QByteArray id = b.mid(pos, 4);
        // Read as 64-bit, so a length near 2³² cannot wrap the comparison with the remaining
        // bytes.
        const qint64 length = le(b, pos + 4, 4);
        pos += 8;
        if (length > b.size() - pos)
            return QStringLiteral("its %1 chunk is cut short").arg(QString::fromLatin1(id.trimmed()));
        if (id == "fmt ") {
            // Sixteen bytes cover every field read below, up to the bits at offset 14.
            if (length < 16)
                return QStringLiteral("its format chunk is too short");
            tag = le(b, pos, 2);
            channels = le(b, pos + 2, 2);
            rate = le(b, pos + 4, 4);
            bits = le(b, pos + 14, 2);
            if (tag == 0xFFFE && length >= 26)   // the extensible format names its coding further on
                tag = le(b, pos + 24, 2);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return QStringLiteral("its sound data comes before its format");
            if (length == 0)
                return QStringLiteral("it holds no sound data");
            break;
        }
        // Chunks are padded to even length, so a 5-byte chunk advances 6. A pad past the end is
        // caught by the next pass's bounds check.
        pos += length + (length & 1);
    }
    // Accepted: integer PCM (tag 1) at 8 to 32 bits, float (tag 3) at 32 or 64 bits, and A-law or
    // µ-law (tags 6, 7) at 8 bits.
    const bool coded = (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                       (tag == 3 && (bits == 32 || bits == 64)) || ((tag == 6 || tag == 7) && bits == 8);
    if (!coded)
        return QStringLiteral("its sound is coded in a way the sound system does not play (format %1, %2 bits)")
            .arg(tag)
            .arg(bits);
    if (channels < 1 || channels > 8)
        return QStringLiteral("it has %1 channels").arg(channels);
    if (rate < 1000 || rate > 384000)
        return QStringLiteral("its sample rate of %1 Hz is out of range").arg(rate);
    return {};
}

QString tuneProblem(const QByteArray& bytes)
{
    // read.file is empty on failure, and read.error is put into the message.
    const auto read = music::smf::read(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!read.file)
        return QStringLiteral("it is not a MIDI file the sound system plays (%1)")
            .arg(QString::fromStdString(read.error));
    return {};
}

// Both folders are made absolute and cleaned, so nameInProgramDir can compare them as plain
// strings.
Pack::Pack(QString programDir, QString packDir)
    : programDir_(QDir::cleanPath(QDir(programDir).absolutePath())),
      packDir_(QDir::cleanPath(QDir(packDir).absolutePath()))
{
}

// The second lookup keeps the first stored verdict, so a refusal is logged only once per name
// however many threads judge it.
PackVerdict Pack::judge(const QString& name) const
{
    {
        QMutexLocker lock(&mutex_);
        if (const auto found = verdicts_.constFind(name); found != verdicts_.cend())
            return *found;
    }
    // Judged outside the lock: a twin asks for its plain picture's verdict.
    PackVerdict verdict = judgeUncached(name);
    QMutexLocker lock(&mutex_);
    if (const auto found = verdicts_.constFind(name); found != verdicts_.cend())
        return *found;   // judged meanwhile on another thread: said once
    verdicts_.insert(name, verdict);
    if (verdict.state == PackVerdict::State::Refused)
        qCWarning(lcFiles).noquote() << "pack file" << verdict.path << "refused:" << verdict.reason
                                     << "- the program's own file is used";
    return verdict;
}

PackVerdict Pack::judgeUncached(const QString& name) const
{
    using State = PackVerdict::State;
    // An unplain name is reported as given, since it cannot be joined to the pack folder.
    const QString path = isPlainName(name) ? QDir(packDir_).filePath(name) : name;
    const auto refuse = [&](const QString& reason) { return PackVerdict{State::Refused, path, reason}; };
    if (!isPlainName(name))
        return refuse(QStringLiteral("it is not a plain file name"));
    struct stat link {};
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0)
        return {};   // the common case, and the cheapest: the pack has no such file
    const KindRow* kind = kindOf(name);
    const QString plain = plainOfTwin(name);
    const QString programPath = QDir(programDir_).filePath(plain.isEmpty() ? name : plain);
    if (!kind || !isRegularFile(programPath))
        return refuse(QStringLiteral("it is not the name of one of the program's pictures, cursors, clips or tunes"));
    const ReadOutcome read = readPackFile(path, kind->cap);
    // A file that vanished between lstat and open counts as absent.
    if (read.absent)
        return {};
    if (!read.bytes)
        return refuse(read.problem);
    // A twin must be twice the program's size: 640×480 calls for 1280×960.
    const int scale = plain.isEmpty() ? 1 : 2;
    // judge is called again here for the plain picture, which is why judgeUncached runs with
    // mutex_ released.
    if (!plain.isEmpty() && judge(plain).state != State::Used)
        return refuse(QStringLiteral("a twin is used only beside its picture %1 from the pack").arg(plain));

    const QByteArray& bytes = *read.bytes;
    QString problem;
    switch (kind->kind) {
    case Kind::Picture: {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QString error;
        const QImage image = decodePicture(buffer, &error);
        // When the program picture's size is unknown, want stays invalid after scaling and no size
        // check is made.
        const QSize want = programPictureSize(programPath) * scale;
        if (image.isNull())
            problem = QStringLiteral("it is not a picture the program reads (%1)").arg(error);
        else if (want.isValid() && image.size() != want)
            problem = QStringLiteral("it is %1 pixels, the picture it replaces %2")
                          .arg(sizeText(image.size()), sizeText(want));
        break;
    }
    case Kind::Cursor: {
        const auto cursor = decodeCursorFile(bytes);
        // An unreadable program cursor leaves want empty, and the size goes unchecked.
        const auto want = programCursorSize(programPath);
        if (!cursor)
            problem = QStringLiteral("it is not a cursor file the program reads");
        else if (want && cursor->image.size() != *want * scale)
            problem = QStringLiteral("it is %1 pixels, the cursor it replaces %2")
                          .arg(sizeText(cursor->image.size()), sizeText(*want * scale));
        break;
    }
    case Kind::Clip: problem = clipProblem(bytes); break;
    case Kind::Tune: problem = tuneProblem(bytes); break;
    case Kind::None: break;
    }
    if (!problem.isEmpty())
        return refuse(problem);
    return {State::Used, path, {}};
}

// Only a file directly in the program folder has a name here; a path in a subfolder or elsewhere
// gets an empty name and is never replaced.
QString Pack::nameInProgramDir(const QString& path) const
{
    const QFileInfo info(path);
    if (QDir::cleanPath(info.absolutePath()) != programDir_)
        return {};
    return info.fileName();
}

QString Pack::resolve(const QString& path) const
{
    const QString name = nameInProgramDir(path);
    if (name.isEmpty())
        return path;
    const PackVerdict verdict = judge(name);
    return verdict.state == PackVerdict::State::Used ? verdict.path : path;
}

QString Pack::resolveTwin(const QString& path, int density) const
{
    // At density 1 or below there is no twin to read.
    if (density <= 1)
        return {};
    const QString programTwin = denseFileName(path, density);
    const QString name = nameInProgramDir(path);
    if (name.isEmpty())
        return programTwin;
    const PackVerdict twin = judge(denseFileName(name, density));
    // When the pack does not replace the picture, the program's own twin goes with the program's
    // picture.
    if (judge(name).state != PackVerdict::State::Used)
        return programTwin;
    // An empty result tells the caller to enlarge the pack picture, since a program twin would not
    // match it.
    return twin.state == PackVerdict::State::Used ? twin.path : QString();
}

std::vector<Pack::Entry> Pack::survey() const
{
    std::vector<Entry> entries;
    // Hidden and system entries are listed too, so every entry gets a verdict and any refusal is
    // logged.
    const QStringList names =
        QDir(packDir_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        entries.push_back({name, judge(name)});
    return entries;
}

namespace {

QMutex packMutex;
// pack() hands out a copy of this pointer under packMutex, so a caller's Pack stays alive while
// setPack replaces it.
std::shared_ptr<const Pack> currentPack;

std::shared_ptr<const Pack> pack()
{
    QMutexLocker lock(&packMutex);
    return currentPack;
}

}   // namespace

void setPack(std::shared_ptr<const Pack> newPack)
{
    QMutexLocker lock(&packMutex);
    currentPack = std::move(newPack);
}

QString programFile(const QString& path)
{
    const auto p = pack();
    return p ? p->resolve(path) : path;
}

QString programTwin(const QString& path, int density)
{
    const auto p = pack();
    // Without a pack this matches resolveTwin for a program picture: empty at density 1, else the
    // program's twin name.
    if (!p)
        return density > 1 ? denseFileName(path, density) : QString();
    return p->resolveTwin(path, density);
}

}   // namespace mirel
