// The save file: its text layout, its reader, and a write that cannot lose
// the previous save.

#include "persistence/save_file.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace mirel {

namespace {

constexpr int kFields = 9;
// Nine numbers fit in a few hundred bytes even in wide print zones; a file
// is never read further than this.
constexpr qsizetype kReadLimit = 64 * 1024;

void appendPrintForm(QByteArray& out, int value)
{
    out += value < 0 ? '-' : ' ';
    out += QByteArray::number(value < 0 ? -static_cast<long long>(value) : value);
    out += ' ';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

struct FieldRange {
    long long min, max;
};

constexpr FieldRange kInt16{std::numeric_limits<int16>::min(), std::numeric_limits<int16>::max()};
constexpr FieldRange kByte{0, 255};
constexpr std::array<FieldRange, kFields> kRanges{kInt16, kInt16, kInt16, kInt16, kInt16, kByte, kByte, kByte, kByte};

// A decimal integer with an optional sign and nothing else.
std::optional<long long> parseInteger(QByteArrayView token)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        negative = token[i++] == '-';
    if (i == token.size())
        return std::nullopt;
    long long value = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        if (value < 1'000'000'000)   // beyond that it is out of range anyway
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Makes the rename itself durable: the directory entry reaches the disk.
void syncDirectory(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Reads at most kReadLimit bytes of `path`; nothing when it cannot be opened.
std::optional<QByteArray> readLimited(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kReadLimit);
}

// The save at `path` becomes generation 1, the older ones move one up. A
// file that does not read as a save is not kept: it would push out one that
// does. Each step leaves every generation whole: renames replace atomically,
// and the newest is written beside its place and renamed there.
QString keepGenerations(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    const auto bytes = readLimited(path);
    if (!bytes || !parseSaveRecord(*bytes).record)
        return {};
    for (int g = kSaveGenerations - 1; g >= 1; --g) {
        const QByteArray from = QFile::encodeName(saveGenerationPath(path, g));
        const QByteArray to = QFile::encodeName(saveGenerationPath(path, g + 1));
        if (::rename(from.constData(), to.constData()) != 0 && errno != ENOENT)
            return QStringLiteral("cannot move %1 - %2")
                .arg(QFile::decodeName(from), QString::fromLocal8Bit(strerror(errno)));
    }
    QSaveFile copy(saveGenerationPath(path, 1));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(*bytes) != bytes->size() || !copy.flush()) {
        const QString error = copy.errorString();
        copy.cancelWriting();
        return error;
    }
    if (!copy.commit())
        return copy.errorString();
    return {};
}

}   // namespace

QString saveGenerationPath(const QString& path, int generation)
{
    return generation <= 0 ? path : path + QLatin1Char('.') + QString::number(generation);
}

QByteArray formatSaveRecord(const SaveRecord& r)
{
    QByteArray out;
    for (int v : {int(r.mood), int(r.hvalue), int(r.affection), int(r.power), int(r.hiddenparam), int(r.outdoor),
                  int(r.wardrobesets), int(r.kiseplus), int(r.kiseplus2)})
        appendPrintForm(out, v);
    out += "\r\n";
    return out;
}

SaveReadResult parseSaveRecord(QByteArrayView bytes)
{
    std::array<long long, kFields> values{};
    qsizetype pos = 0;
    const qsizetype end = bytes.size();
    for (int field = 0; field < kFields; ++field) {
        while (pos < end && (isBlank(bytes[pos]) || isLineEnd(bytes[pos])))
            ++pos;
        if (pos == end)
            return {std::nullopt, SaveReadError::TooFewFields};
        const qsizetype start = pos;
        while (pos < end && !isBlank(bytes[pos]) && !isLineEnd(bytes[pos]) && bytes[pos] != ',')
            ++pos;
        const auto value = parseInteger(bytes.sliced(start, pos - start));
        if (!value)
            return {std::nullopt, SaveReadError::NotANumber};   // an empty field counts as one too
        if (*value < kRanges[field].min || *value > kRanges[field].max)
            return {std::nullopt, SaveReadError::OutOfRange};
        values[field] = *value;
        // The separator: blanks, then at most one comma.
        while (pos < end && isBlank(bytes[pos]))
            ++pos;
        if (pos < end && bytes[pos] == ',')
            ++pos;
    }
    SaveRecord r;
    r.mood = static_cast<int16>(values[0]);
    r.hvalue = static_cast<int16>(values[1]);
    r.affection = static_cast<int16>(values[2]);
    r.power = static_cast<int16>(values[3]);
    r.hiddenparam = static_cast<int16>(values[4]);
    r.outdoor = static_cast<byte>(values[5]);
    r.wardrobesets = static_cast<byte>(values[6]);
    r.kiseplus = static_cast<byte>(values[7]);
    r.kiseplus2 = static_cast<byte>(values[8]);
    return {r, SaveReadError::None};
}

SaveFileLocation::SaveFileLocation(QString programDir, QString userDataDir, QString fileName)
    : programDir_(std::move(programDir)), userDataDir_(std::move(userDataDir)), fileName_(std::move(fileName))
{
}

QString SaveFileLocation::inProgramDir() const { return QDir(programDir_).filePath(fileName_); }
QString SaveFileLocation::inUserDir() const { return QDir(userDataDir_).filePath(fileName_); }

QString SaveFileLocation::writePath() const
{
    if (userDataDir_.isEmpty())
        return inProgramDir();
    // Only a file actually created there proves the directory writable
    // (permission bits say nothing for a privileged user or a read-only
    // mount).
    QTemporaryFile probe(QDir(programDir_).filePath(QStringLiteral(".mirel-probe-XXXXXX")));
    const QFileInfo existing(inProgramDir());
    if (probe.open() && (!existing.exists() || existing.isWritable()))
        return inProgramDir();
    return inUserDir();
}

QStringList SaveFileLocation::readPaths() const
{
    if (userDataDir_.isEmpty())
        return {inProgramDir()};
    // Reading writes nothing, so it asks the system instead of probing: the
    // program folder comes first when this process may write there.
    const QByteArray dir = QFile::encodeName(programDir_);
    const QByteArray file = QFile::encodeName(inProgramDir());
    const bool programFirst = ::access(dir.constData(), W_OK | X_OK) == 0 &&
                              (!QFileInfo::exists(inProgramDir()) || ::access(file.constData(), W_OK) == 0);
    if (programFirst)
        return {inProgramDir(), inUserDir()};
    return {inUserDir(), inProgramDir()};
}

SaveWriteResult writeSaveFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& beforeRename)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return {false, QStringLiteral("cannot create the folder %1").arg(dir)};
    QSaveFile file(path);   // writes a temporary file beside `path`
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (beforeRename && !beforeRename()) {
        file.cancelWriting();
        return {false, QStringLiteral("the save was abandoned before it was complete")};
    }
    // Losing an earlier generation never stops the save itself.
    if (const QString error = keepGenerations(path); !error.isEmpty())
        qCWarning(lcFiles).noquote() << "cannot keep the previous save of" << path << "-" << error;
    if (!file.commit())   // syncs the new file, then renames it over the old one
        return {false, file.errorString()};
    syncDirectory(dir);
    return {true, {}};
}

SaveReadResult readSaveFile(const QStringList& paths)
{
    const auto readOne = [](const QString& path) -> SaveReadResult {
        const auto bytes = readLimited(path);
        if (!bytes)
            return {std::nullopt, SaveReadError::Unreadable};
        return parseSaveRecord(*bytes);
    };
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        const SaveReadResult latest = readOne(path);
        if (latest.record)
            return latest;
        for (int g = 1; g <= kSaveGenerations; ++g) {
            if (!QFileInfo(saveGenerationPath(path, g)).isFile())
                continue;
            if (SaveReadResult earlier = readOne(saveGenerationPath(path, g)); earlier.record)
                return {earlier.record, latest.error, g};
        }
        return latest;
    }
    return {std::nullopt, SaveReadError::Missing};
}

}   // namespace mirel
