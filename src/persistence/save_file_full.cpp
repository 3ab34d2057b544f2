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
using ReadsBack = bool (*)(QByteArrayView);

bool readsAsSave(QByteArrayView bytes) { return parseSaveRecord(bytes).record.has_value(); }
bool readsAsLook(QByteArrayView bytes) { return parseSaveLook(bytes).has_value(); }

QString keepGenerations(const QString& path, ReadsBack readsBack)
{
    if (!QFileInfo(path).isFile())
        return {};
    const auto bytes = readLimited(path);
    if (!bytes || !readsBack(*bytes))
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

namespace {

SaveWriteResult writeKeptFile(const QString& path, const QByteArray& bytes, ReadsBack readsBack,
                              const std::function<bool()>& beforeRename)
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
    if (const QString error = keepGenerations(path, readsBack); !error.isEmpty())
        qCWarning(lcFiles).noquote() << "cannot keep the previous save of" << path << "-" << error;
    if (!file.commit())   // syncs the new file, then renames it over the old one
        return {false, file.errorString()};
    syncDirectory(dir);
    return {true, {}};
}

}   // namespace

SaveWriteResult writeSaveFile(const QString& path, const QByteArray& bytes, const std::function<bool()>& beforeRename)
{
    return writeKeptFile(path, bytes, readsAsSave, beforeRename);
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
        SaveReadResult latest = readOne(path);
        latest.path = path;
        if (latest.record)
            return latest;
        for (int g = 1; g <= kSaveGenerations; ++g) {
            if (!QFileInfo(saveGenerationPath(path, g)).isFile())
                continue;
            if (SaveReadResult earlier = readOne(saveGenerationPath(path, g)); earlier.record)
                return {earlier.record, latest.error, g, path};
        }
        return latest;
    }
    return {std::nullopt, SaveReadError::Missing};
}

// ---- the companion file -----------------------------------------------------

namespace {

constexpr std::array<QByteArrayView, 5> kLookKeys{"save", "costume", "picture", "scene", "outing"};

}   // namespace

QString saveLookPath(const QString& path) { return path + QStringLiteral(".look"); }

QByteArray formatSaveLook(const SaveLook& look)
{
    QByteArray record = formatSaveRecord(look.record);
    record.chop(2);   // its CR LF
    const std::array<QByteArray, 5> values{record, look.costume.toUtf8(), look.picture.toUtf8(),
                                           QByteArray::number(look.scene), look.outing.toUtf8()};
    QByteArray out;
    for (std::size_t i = 0; i < kLookKeys.size(); ++i)
        out += kLookKeys[i].toByteArray() + ' ' + values[i] + "\r\n";
    return out;
}

std::optional<SaveLook> parseSaveLook(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            return std::nullopt;   // cut short: every line ends
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return std::nullopt;
        lines << line;
        start = end + 1;
    }
    if (lines.size() != qsizetype(kLookKeys.size()))
        return std::nullopt;
    std::array<QByteArrayView, 5> values;
    for (std::size_t i = 0; i < kLookKeys.size(); ++i) {
        const QByteArrayView line = lines[qsizetype(i)];
        if (!line.startsWith(kLookKeys[i]) || line.size() <= kLookKeys[i].size() || line[kLookKeys[i].size()] != ' ')
            return std::nullopt;
        values[i] = line.sliced(kLookKeys[i].size() + 1);
    }
    const SaveReadResult record = parseSaveRecord(values[0]);
    const auto scene = parseInteger(values[3]);
    if (!record.record || !scene || *scene < 0 || *scene > 9)
        return std::nullopt;
    SaveLook look;
    look.record = *record.record;
    look.costume = QString::fromUtf8(values[1]);
    look.picture = QString::fromUtf8(values[2]);
    look.scene = static_cast<int16>(*scene);
    look.outing = QString::fromUtf8(values[4]);
    // Text that is not UTF-8 would not come back as it was written.
    for (std::size_t i : {1u, 2u, 4u})
        if (QString::fromUtf8(values[i]).toUtf8() != values[i])
            return std::nullopt;
    return look;
}

SaveWriteResult writeSaveLookFile(const QString& path, const SaveLook& look)
{
    return writeKeptFile(saveLookPath(path), formatSaveLook(look), readsAsLook, {});
}

std::optional<SaveLook> readSaveLookFile(const QString& path, int generation, const SaveRecord& record)
{
    const auto bytes = readLimited(saveGenerationPath(saveLookPath(path), generation));
    if (!bytes)
        return std::nullopt;
    auto look = parseSaveLook(*bytes);
    if (!look || look->record != record)
        return std::nullopt;
    return look;
}

}   // namespace mirel
