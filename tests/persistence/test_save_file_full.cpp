// The save file on its own: the bytes it is written as, the layouts it is
// read from, what it rejects, and that a save interrupted between writing
// and renaming leaves the previous save intact.

#include "persistence/save_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using namespace mirel;

namespace {

// The save file's code exists only in the full edition.
QByteArray readAll(const QString& path)
{
    // A missing file reads as "<missing>", so it never compares equal to an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Truncate makes these bytes the whole file, whatever was there before. A failed open ends only
// this helper.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One record used across the file, with a distinct value in each of the first four fields and some
// flags set, so any mix-up of field order shows.
const SaveRecord kSample{20, 0, 7, 100, 1, 0, 3, 1, 0};

// One formatting case: a name for failure messages, a record, and the exact bytes expected.
struct Written {
    const char* name;
    SaveRecord record;
    const char* bytes;
};

TEST(SaveFile, WritesEachValueInPrintFormOnOneLine)
{
    const Written cases[] = {
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, " 0  0  0  0  0  0  0  0  0 \r\n"},
        {"start of a game", {20, 0, 0, 100, 0, 0, 0, 0, 0}, " 20  0  0  100  0  0  0  0  0 \r\n"},
        {"negative", {-3, -100, 5, -1, 0, 0, 0, 0, 0}, "-3 -100  5 -1  0  0  0  0  0 \r\n"},
        {"three digits and bytes", {100, 100, 100, 100, 1, 1, 255, 1, 1}, " 100  100  100  100  1  1  255  1  1 \r\n"},
        {"int16 limits", {-32768, 32767, 0, 0, 0, 0, 0, 0, 0}, "-32768  32767  0  0  0  0  0  0  0 \r\n"},
    };
    // Checks the exact bytes, then that parsing them gives back the same record, including the
    // int16 limits.
    for (const Written& c : cases) {
        EXPECT_EQ(formatSaveRecord(c.record), QByteArray(c.bytes)) << c.name;
        const SaveReadResult back = parseSaveRecord(formatSaveRecord(c.record));
        ASSERT_TRUE(back.record) << c.name;
        EXPECT_EQ(*back.record, c.record) << c.name;
    }
}

// Spaces, commas, one value per line with CR LF or LF, 14-column zones, mixed separators, leading
// blank lines with text after the ninth value, and a plus sign must all parse to kSample.
TEST(SaveFile, ReadsTheSameValuesFromEveryLayout)
{
    const char* layouts[] = {
        " 20  0  7  100  1  0  3  1  0 \r\n",
        "20,0,7,100,1,0,3,1,0\r\n",
        "20\r\n0\r\n7\r\n100\r\n1\r\n0\r\n3\r\n1\r\n0\r\n",
        "20\n0\n7\n100\n1\n0\n3\n1\n0",
        // Values in 14-column print zones, as other tools write them.
        " 20           0             7             100           1             0             3             1  "
        "           0 \r\n",
        "20 , 0 ,7, 100\r\n1\t0\t3 , 1 ,0",
        "\r\n\r\n  20 0 7 100 1 0 3 1 0 and anything after the ninth value",
        "+20 0 7 100 1 0 3 1 0",
    };
    for (const char* layout : layouts) {
        const SaveReadResult r = parseSaveRecord(QByteArray(layout));
        ASSERT_TRUE(r.record) << layout;
        EXPECT_EQ(*r.record, kSample) << layout;
    }
}

// One bad input and the single reason the parser must give for it.
struct Bad {
    const char* name;
    QByteArray bytes;
    SaveReadError error;
};

// A file with fewer than nine fields reports TooFewFields, even when empty or blank. With nine
// fields, the first field that is not a whole number gives NotANumber, and a number outside its
// field's type gives OutOfRange.
TEST(SaveFile, RejectsBadFilesAndSaysWhy)
{
    const Bad cases[] = {
        {"empty", "", SaveReadError::TooFewFields},
        {"blank lines only", "\r\n \r\n", SaveReadError::TooFewFields},
        {"eight fields", " 1  2  3  4  5  6  7  8 \r\n", SaveReadError::TooFewFields},
        {"a word", " 1  2  3  x  5  6  7  8  9 \r\n", SaveReadError::NotANumber},
        {"a fraction", "1 2 3 4.5 5 6 7 8 9", SaveReadError::NotANumber},
        {"an exponent", "1e2 2 3 4 5 6 7 8 9", SaveReadError::NotANumber},
        {"an empty field between commas", "1,,3,4,5,6,7,8,9", SaveReadError::NotANumber},
        {"a lone sign", "1 - 3 4 5 6 7 8 9", SaveReadError::NotANumber},
        {"a zero byte", QByteArray("1 2 3 4\0 5 6 7 8 9", 18), SaveReadError::NotANumber},
        {"text in another encoding", "機嫌 2 3 4 5 6 7 8 9", SaveReadError::NotANumber},
        {"a byte above 255", "1 2 3 4 5 6 7 8 256", SaveReadError::OutOfRange},
        {"a negative byte", "1 2 3 4 5 -1 7 8 9", SaveReadError::OutOfRange},
        {"above int16", "32768 2 3 4 5 6 7 8 9", SaveReadError::OutOfRange},
        {"below int16", "1 2 3 4 -32769 6 7 8 9", SaveReadError::OutOfRange},
        {"many digits", "1 99999999999999999999999999 3 4 5 6 7 8 9", SaveReadError::OutOfRange},
    };
    for (const Bad& c : cases) {
        const SaveReadResult r = parseSaveRecord(c.bytes);
        EXPECT_FALSE(r.record) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
    }
}

TEST(SaveFile, AnyByteSequenceEitherReadsBackOrIsRejected)
{
    QRandomGenerator random(8);   // fixed seed: the same inputs every run
    // The length is given explicitly because the alphabet contains a NUL byte, where a C string
    // would end.
    const QByteArray alphabet(" ,\r\n\t-+0123456789x\x00\xff", 20);
    for (int round = 0; round < 3000; ++round) {
        // Each input is between 0 and 59 bytes long, so it can be empty, too short, or long enough
        // for nine fields.
        QByteArray bytes(int(random.bounded(60)), Qt::Uninitialized);
        for (char& c : bytes)
            c = round % 2 ? char(random.bounded(256)) : alphabet[int(random.bounded(alphabet.size()))];
        const SaveReadResult r = parseSaveRecord(bytes);
        // The rule checked: a record is present exactly when the error is None, and any record
        // that is accepted survives formatting and parsing again unchanged.
        if (r.record) {
            EXPECT_EQ(r.error, SaveReadError::None);
            EXPECT_EQ(parseSaveRecord(formatSaveRecord(*r.record)).record, r.record) << bytes.toHex().constData();
        } else {
            EXPECT_NE(r.error, SaveReadError::None);
        }
    }
}

// Each test gets an empty temporary folder, so the files listed after a write are exactly what the
// write left behind.
class SaveFileOnDisk : public ::testing::Test {
protected:
    QString path(const char* name = "mirel.dat") const { return dir.filePath(QString::fromLatin1(name)); }
    // Lists hidden files too, so a temporary file left by an unfinished write would show up here.
    QStringList leftovers() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(SaveFileOnDisk, ASaveReplacesThePreviousOneWhole)
{
    writeBytes(path(), QByteArray(500, 'x'));   // longer than any record
    ASSERT_TRUE(writeSaveFile(path(), formatSaveRecord(kSample)).ok);
    EXPECT_EQ(readAll(path()), formatSaveRecord(kSample));
    // Only the save itself remains; no temporary file is left beside it.
    EXPECT_EQ(leftovers(), QStringList{"mirel.dat"});
    const SaveReadResult r = readSaveFile({path()});
    ASSERT_TRUE(r.record);
    EXPECT_EQ(*r.record, kSample);
}

TEST_F(SaveFileOnDisk, ASaveAbandonedBeforeTheRenameLeavesTheOldFile)
{
    const QByteArray old = formatSaveRecord(kSample);
    writeBytes(path(), old);
    QByteArray seenBeforeRename;
    // The callback runs after the new record is written and flushed, and before the rename.
    // Returning false abandons the save.
    const SaveWriteResult r = writeSaveFile(path(), formatSaveRecord({1, 2, 3, 4, 0, 0, 0, 0, 0}), [&] {
        // The new record is written and flushed, yet the save file is
        // still the old one.
        seenBeforeRename = readAll(path());
        return false;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // Shows that the new bytes went somewhere other than the save's own name until the rename.
    EXPECT_EQ(seenBeforeRename, old);
    EXPECT_EQ(readAll(path()), old);
    // The abandoned temporary file is removed too.
    EXPECT_EQ(leftovers(), QStringList{"mirel.dat"});
}

TEST_F(SaveFileOnDisk, AProcessKilledBetweenWriteAndRenameLeavesTheOldSaveReadable)
{
    // The child is forked: it writes into this very folder.
    const QByteArray old = formatSaveRecord(kSample);
    writeBytes(path(), old);
    const QString target = path();
    // A gtest death test: the block runs in a child process, and the child must die by SIGKILL.
    EXPECT_EXIT(
        {
            writeSaveFile(target, formatSaveRecord({9, 9, 9, 9, 0, 0, 0, 0, 0}), [] {
                std::raise(SIGKILL);   // the power goes off
                return true;
            });
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The kill came before the rename, so the old save is still whole.
    EXPECT_EQ(readAll(path()), old);
    const SaveReadResult r = readSaveFile({path()});
    ASSERT_TRUE(r.record);
    EXPECT_EQ(*r.record, kSample);
    // The next save still works and cleans up after itself.
    ASSERT_TRUE(writeSaveFile(path(), formatSaveRecord({9, 9, 9, 9, 0, 0, 0, 0, 0})).ok);
    EXPECT_EQ(readSaveFile({path()}).record->mood, 9);
}

TEST_F(SaveFileOnDisk, AWriteThatCannotHappenReportsItself)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("mirel.dat"));   // a folder where the file should go
    EXPECT_FALSE(writeSaveFile(path(), formatSaveRecord(kSample)).ok);
    // Both a folder in the way and a path where nothing can be created give ok == false.
    EXPECT_FALSE(writeSaveFile("/proc/mirel-test/mirel.dat", formatSaveRecord(kSample)).ok);
}

TEST_F(SaveFileOnDisk, ReadingTakesTheFirstFileThatExists)
{
    // Neither file exists, so the read reports Missing.
    EXPECT_EQ(readSaveFile({path("a.dat"), path("b.dat")}).error, SaveReadError::Missing);
    writeBytes(path("b.dat"), formatSaveRecord(kSample));
    EXPECT_EQ(readSaveFile({path("a.dat"), path("b.dat")}).record, kSample);
    // The first path that exists wins even if it does not parse: the good b.dat is not tried once
    // a.dat exists.
    writeBytes(path("a.dat"), "1 2");
    EXPECT_EQ(readSaveFile({path("a.dat"), path("b.dat")}).error, SaveReadError::TooFewFields);
}

TEST_F(SaveFileOnDisk, TheUserDataFolderTakesOverWhenTheProgramFolderIsNotWritable)
{
    const QString user = dir.filePath("user");
    // The program folder is writable here, so writing goes there, and reading tries the program
    // folder before the user folder.
    const SaveFileLocation writable(dir.path(), user, "mirel.dat");
    EXPECT_EQ(writable.writePath(), path());
    EXPECT_EQ(writable.readPaths(), (QStringList{path(), user + "/mirel.dat"}));
    // Checking whether the folder can be written leaves no file behind.
    EXPECT_EQ(leftovers(), QStringList{});   // the probe leaves nothing behind

    // Not even a privileged user can create files here.
    const SaveFileLocation readOnly("/proc/self", user, "mirel.dat");
    // When the program folder cannot be written, both orders flip: write to the user folder, and
    // read it first.
    EXPECT_EQ(readOnly.writePath(), user + "/mirel.dat");
    EXPECT_EQ(readOnly.readPaths(), (QStringList{user + "/mirel.dat", "/proc/self/mirel.dat"}));
    ASSERT_TRUE(writeSaveFile(readOnly.writePath(), formatSaveRecord(kSample)).ok);   // creates the folder
    EXPECT_EQ(readSaveFile(readOnly.readPaths()).record, kSample);
}

// Five saves keep the last three before the latest, newest first; a file
// that does not read as a save is not kept over them.
TEST_F(SaveFileOnDisk, EachSaveKeepsTheThreeBeforeItAsGenerations)
{
    // Records that differ only in mood, so each generation can be told apart by that number.
    const auto record = [](int mood) { return formatSaveRecord({int16(mood), 0, 0, 0, 0, 0, 0, 0, 0}); };
    for (int mood = 1; mood <= 5; ++mood)
        ASSERT_TRUE(writeSaveFile(path(), record(mood)).ok);
    const auto expectSaves = [&](const QList<int>& moods) {
        for (int g = 0; g < moods.size(); ++g)
            EXPECT_EQ(readAll(saveGenerationPath(path(), g)), record(moods[g])) << "generation " << g;
    };
    // After five saves, the save holds 5 and generations 1..3 hold 4, 3 and 2; the record from the
    // first save is gone.
    expectSaves({5, 4, 3, 2});
    EXPECT_EQ(leftovers(), (QStringList{"mirel.dat", "mirel.dat.1", "mirel.dat.2", "mirel.dat.3"}));

    // A save that no longer reads is not moved into generation 1. After the next save, 4, 3 and 2
    // stay where they were.
    writeBytes(path(), "damaged");
    ASSERT_TRUE(writeSaveFile(path(), record(6)).ok);
    expectSaves({6, 4, 3, 2});
    EXPECT_EQ(leftovers().size(), 4);
}

// A damaged save falls back to the newest generation that reads; the files
// stay as they were.
TEST_F(SaveFileOnDisk, ADamagedSaveReadsTheNewestGenerationThatReadsAndDeletesNothing)
{
    const QByteArray good1 = formatSaveRecord({1, 0, 0, 0, 0, 0, 0, 0, 0});
    const QByteArray good3 = formatSaveRecord({3, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case {
        const char* name;
        // Index 0 is the save itself and index g is generation g; an entry of "-" means no file is
        // written at that index.
        QList<QByteArray> files;   // the save, then generations 1..; "-": none
        int generation;            // expected; -1: nothing reads
        SaveReadError error;
    };
    const Case cases[] = {
        {"latest good", {formatSaveRecord(kSample), good1}, 0, SaveReadError::None},
        {"latest cut short", {"1 2 3", good1}, 1, SaveReadError::TooFewFields},
        {"two damaged, one missing", {"x", "y", "-", good3}, 3, SaveReadError::NotANumber},
        {"an empty save, a gap", {"", "-", "-", good3}, 3, SaveReadError::TooFewFields},
        {"all damaged", {"x", "y", "z", "1"}, -1, SaveReadError::NotANumber},
        {"no save, only a generation", {"-", good1}, -1, SaveReadError::Missing},
    };
    for (const Case& c : cases) {
        // All generations up to kSaveGenerations are removed, so no file from the previous case is
        // left over.
        for (int g = 0; g <= kSaveGenerations; ++g)
            QFile::remove(saveGenerationPath(path(), g));
        for (int g = 0; g < c.files.size(); ++g)
            if (c.files[g] != "-")
                writeBytes(saveGenerationPath(path(), g), c.files[g]);
        const QStringList before = leftovers();
        const SaveReadResult r = readSaveFile({path()});
        // The error reported is that of the latest save, even when an earlier generation reads.
        // For example, "latest cut short" gives TooFewFields together with generation 1.
        EXPECT_EQ(r.error, c.error) << c.name;
        if (c.generation < 0) {
            EXPECT_FALSE(r.record) << c.name;
        } else {
            ASSERT_TRUE(r.record) << c.name;
            EXPECT_EQ(r.generation, c.generation) << c.name;
            // The record read is formatted again and compared with the bytes of the generation it
            // came from.
            EXPECT_EQ(formatSaveRecord(*r.record), c.files[c.generation]) << c.name;
        }
        // Reading adds and removes nothing, and each file keeps its bytes.
        EXPECT_EQ(leftovers(), before) << c.name;
        for (int g = 0; g < c.files.size(); ++g) {
            if (c.files[g] != "-") {
                EXPECT_EQ(readAll(saveGenerationPath(path(), g)), c.files[g]) << c.name << " generation " << g;
            }
        }
    }
}

}   // namespace

namespace {

// The companion file: where she is beside the nine numbers.
const SaveLook kLook{kSample, QStringLiteral("浴衣"), QStringLiteral("ho01261.vzp"), 6,
                     QStringLiteral("花火を見に行く")};

TEST(SaveLook, ReadsBackWhatItWroteAndRejectsTheRest)
{
    const QByteArray written = formatSaveLook(kLook);
    // "save " is followed by the record in its own format, then costume, picture, scene and
    // outing, each on a line ending in CR LF.
    EXPECT_EQ(written, QByteArray("save  20  0  7  100  1  0  3  1  0 \r\ncostume ") + "浴衣" +
                           "\r\npicture ho01261.vzp\r\nscene 6\r\nouting " + "花火を見に行く" + "\r\n");
    EXPECT_EQ(parseSaveLook(written), kLook);
    SaveLook home = kLook;
    home.outing.clear();
    home.scene = 0;
    // A save made at home writes an empty outing and scene 0, and both read back.
    EXPECT_EQ(parseSaveLook(formatSaveLook(home)), home) << "an empty outing";
    EXPECT_EQ(parseSaveLook(QByteArray(written).replace("\r\n", "\n")), kLook) << "plain line ends";

    // Each case breaks exactly one rule: the fixed key order, the exact key set, the space after
    // the key, a valid record, the scene's range, no CR inside a value, or UTF-8 text.
    const struct {
        const char* name;
        QByteArray bytes;
    } bad[] = {
        {"empty", ""},
        {"cut short", written.left(written.size() - 3)},
        {"a key missing", QByteArray(written).replace("scene 6\r\n", "")},
        {"keys out of order", QByteArray("save  20  0  7  100  1  0  3  1  0 \r\npicture ho01261.vzp\r\ncostume x\r\n"
                                         "scene 6\r\nouting \r\n")},
        {"an unknown key", QByteArray(written).replace("scene", "scena")},
        {"a line too many", written + "outing x\r\n"},
        {"no space after the key", QByteArray(written).replace("scene 6", "scene6")},
        {"a bad record", QByteArray(written).replace("save  20", "save  x")},
        {"a scene out of range", QByteArray(written).replace("scene 6", "scene 12")},
        {"a CR inside a value", QByteArray(written).replace("ho01261", "ho\r01261")},
        {"not UTF-8", QByteArray(written).replace("浴衣", "\xff\xfe")},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(parseSaveLook(c.bytes)) << c.name;
}

// The companion is kept as the save is: written whole, its generations beside
// it; read only for the record it names.
TEST_F(SaveFileOnDisk, TheCompanionKeepsGenerationsAndBelongsToItsRecord)
{
    SaveLook look = kLook;
    for (int mood = 1; mood <= 3; ++mood) {
        look.record.mood = int16(mood);
        // Three writes of the companion: the latest, and two generations beside it.
        ASSERT_TRUE(writeSaveLookFile(path(), look).ok);
    }
    EXPECT_EQ(leftovers(), (QStringList{"mirel.dat.look", "mirel.dat.look.1", "mirel.dat.look.2"}));
    for (int g = 0; g < 3; ++g) {
        SaveRecord record = kSample;
        record.mood = int16(3 - g);
        // Generation g holds the mood 3 - g. The read succeeds only when the record passed in
        // matches the one the companion names.
        const auto read = readSaveLookFile(path(), g, record);
        ASSERT_TRUE(read) << g;
        EXPECT_EQ(read->record.mood, 3 - g);
        EXPECT_FALSE(readSaveLookFile(path(), g, kSample)) << "another save's companion";
    }
    // Only generations 0..2 were written, so there is nothing to read at generation 3.
    EXPECT_FALSE(readSaveLookFile(path(), 3, kSample)) << "none";
}

}   // namespace
