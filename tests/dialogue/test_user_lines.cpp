// Choosing a conversation file and speaking its lines.

#include "content/file_lines.h"
#include "content/system_texts.h"
#include "content/menu_labels.h"
#include "content/poses.h"
#include "dialogue/conversation_file.h"
#include "dialogue/speech_support.h"
#include "platform/folder_watcher.h"
#include "support/game_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mirel;

namespace {

// Creates or truncates the file and writes the bytes; the QFile closes when the function returns,
// so the data is on disk before the caller goes on. An ASSERT here ends only this helper, not the
// calling test.
void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads a fixture from the source tree; EXPECT rather than ASSERT because the function returns a
// value, and a failed open yields an empty array.
QByteArray dataBytes(const char* name)
{
    QFile file(QStringLiteral(MIREL_SOURCE_DIR "/tests/data/conversation/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each test gets a fresh temporary folder of conversation files and a game started on that folder.
// The files are written before the game is built, so they are already in its folder when it
// starts.
class UserLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three records in CRLF lines of "text",code. A bracketed name makes the file speak in
        // file order; code 5 is an ordinary face, 91 a reserved code with a clip, and 300 lies
        // outside the face range.
        writeFile(dir, QStringLiteral("【順番】.csv"), QByteArray("\"zero\",5\r\n\"one\",91\r\n\"two\",300\r\n"));
        // Four records with codes 1..4; an unbracketed name gives random order.
        writeFile(dir, QStringLiteral("random.csv"), QByteArray("\"r0\",1\r\n\"r1\",2\r\n\"r2\",3\r\n\"r3\",4\r\n"));
        // Holds no record, so choosing it must fail.
        writeFile(dir, QStringLiteral("empty.csv"), QByteArray());
        writeFile(dir, QStringLiteral("one.csv"), dataBytes("one_record.csv"));
        writeFile(dir, QStringLiteral("utf8.csv"), dataBytes("utf8.csv"));
        // The same single record as one.csv, but bracketed, for the file-order case.
        writeFile(dir, QStringLiteral("【one】.csv"), dataBytes("one_record.csv"));
        // Held in a unique_ptr so a test can tear the game down and start another on the same
        // folder. dir is declared before game, so the game is destroyed first and the folder is
        // removed after it.
        game = std::make_unique<test::GameFixture>(dir.path());
        game->startAndOpenMain();
    }

    // Drives the file list as a user click would: set the selection, then fire its click handler.
    void choose(const QString& file)
    {
        f().File1.fileName = file;
        f().fileListClick(QStringLiteral("File1"));
    }
    Form1& f() { return game->form(); }
    GameState& s() { return game->state(); }
    // takeLog drains the device log, so each call returns only the clips played since the previous
    // drain; the tests drain it once before acting to drop earlier clips.
    QStringList clips() { return test::clipsPlayed(game->device("Form1.MMControl2").takeLog()); }

    QTemporaryDir dir;
    std::unique_ptr<test::GameFixture> game;
};

// A successful choice names the file with its extension. The caption has no full-width space, so
// both returns go at the end; menumode becomes 99 while List1 keeps its item. The random file
// gives order 0 and four lines, and the bracketed file gives order 1 with the index back at 0.
TEST_F(UserLines, ChoosingAFileSaysSoWithItsExtensionAndLeavesTheListAlone)
{
    f().List1.addItem(QStringLiteral("日常会話"));
    s().menumode = 2;
    choose(QStringLiteral("random.csv"));
    EXPECT_EQ(s().linetext, "セリフファイルをrandom.csvにチェンジ！");
    EXPECT_EQ(f().Label1.caption, "セリフファイルをrandom.csvにチェンジ！\r\r");
    EXPECT_EQ(s().faceno, 12);
    EXPECT_EQ(s().voiceno, 27);
    EXPECT_EQ(s().menumode, 99);
    EXPECT_EQ(clips(), QStringList{"mirel262.wav"});
    EXPECT_EQ(f().List1.items, QStringList{"日常会話"});
    EXPECT_EQ(s().userlinecount, 4);
    EXPECT_EQ(s().userlineorder, 0);

    choose(QStringLiteral("【順番】.csv"));
    EXPECT_EQ(s().linetext, "セリフファイルを【順番】.csvにチェンジ！");
    EXPECT_EQ(s().userlineorder, 1);
    EXPECT_EQ(s().userlineindex, 0);
}

// Three records and four picks: zero, one, two, then zero again. Mood drops from 40 to 36, one
// point per pick, and the index ends at 4 mod 3 = 1.
TEST_F(UserLines, FileOrderGoesRoundAndCostsMoodEachTime)
{
    choose(QStringLiteral("【順番】.csv"));
    s().mood = 40;
    s().voiceno = 33;
    game->device("Form1.MMControl2").takeLog();
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
        f().pickuserline();
        lines << s().linetext;
    }
    EXPECT_EQ(lines, (QStringList{"zero", "one", "two", "zero"}));
    EXPECT_EQ(s().mood, 36);
    EXPECT_EQ(s().userlineindex, 1);
}

// An ordinary code only sets the face; voiceno and the clip log are left alone. A reserved code
// sets both the voice and a face of its own.
TEST_F(UserLines, OrdinaryCodeSetsTheFaceOnlyAndReservedCodesPlayTheirClip)
{
    choose(QStringLiteral("【順番】.csv"));
    s().voiceno = 33;
    game->device("Form1.MMControl2").takeLog();

    f().pickuserline();   // code 5
    EXPECT_EQ(s().faceno, 5);
    EXPECT_EQ(s().voiceno, 33);
    EXPECT_TRUE(clips().isEmpty());

    f().pickuserline();   // code 91: clip 6, face 10
    EXPECT_EQ(s().faceno, 10);
    EXPECT_EQ(s().voiceno, 6);
    EXPECT_EQ(clips(), QStringList{"mirel06.wav"});

    f().pickuserline();   // code 300 is no face: the face stays
    EXPECT_EQ(s().linetext, "two");
    EXPECT_EQ(s().faceno, 0);
    EXPECT_TRUE(clips().isEmpty());
}

// Each row is code, clip and face for the 23 reserved codes, 91 to 113.
TEST_F(UserLines, EveryReservedCodePlaysItsClipWithItsFace)
{
    // code: clip, face
    // clang-format off
    constexpr int table[23][3] = {
        {91, 6, 10},   {92, 5, 4},    {93, 26, 5},   {94, 14, 12},  {95, 19, 3},   {96, 24, 25},
        {97, 28, 7},   {98, 10, 5},   {99, 15, 17},  {100, 8, 8},   {101, 12, 5},  {102, 13, 16},
        {103, 16, 12}, {104, 20, 17}, {105, 25, 2},  {106, 32, 16}, {107, 43, 2},  {108, 44, 17},
        {109, 46, 7},  {110, 18, 4},  {111, 20, 4},  {112, 11, 28}, {113, 24, 29},
    };
    // clang-format on
    QByteArray file;
    // Codes 90 to 114 in file order, one record per code: the codes just outside the reserved
    // range at each end, with every reserved code between them.
    for (int code = 90; code <= 114; ++code)
        file += QByteArray("\"line\",") + QByteArray::number(code) + "\r\n";
    writeFile(dir, QStringLiteral("【codes】.csv"), file);
    choose(QStringLiteral("【codes】.csv"));
    s().voiceno = 33;
    game->device("Form1.MMControl2").takeLog();

    f().pickuserline();   // 90: face 90, no clip
    EXPECT_EQ(s().faceno, 90);
    EXPECT_EQ(s().voiceno, 33);
    EXPECT_TRUE(clips().isEmpty());
    for (const auto& [code, clip, face] : table) {
        f().pickuserline();
        EXPECT_EQ(s().voiceno, clip) << code;
        EXPECT_EQ(s().faceno, face) << code;
        EXPECT_EQ(clips(), test::clipFiles(test::Editions::Both, {clip})) << code;
    }
    // voiceno still holds 24, left over from code 113, the last reserved code.
    f().pickuserline();   // 114: face 114, the clip stays
    EXPECT_EQ(s().faceno, 114);
    EXPECT_EQ(s().voiceno, 24);
    EXPECT_TRUE(clips().isEmpty());
}

// Asleep (pose 8) her user lines still show with their faces, through the
// talk list and through the idle timer alike, but no clip is heard; awake
// again, the reserved code plays its clip.
TEST_F(UserLines, AsleepAReservedCodeShowsItsFaceWithoutItsClip)
{
    // Runs once through pickuserline and once through the idle timer, with idleticks set to 1
    // before each tick. Each pass chooses the file again, which sets the index back to 0 so both
    // passes speak the same records.
    for (const bool byIdleTimer : {false, true}) {
        SCOPED_TRACE(byIdleTimer ? "idle timer" : "talk list");
        choose(QStringLiteral("【順番】.csv"));
        s().scene = content::Pose::Asleep;
        s().voiceno = 33;
        f().com2 = 1;
        game->device("Form1.MMControl2").takeLog();
        const auto say = [&] {
            if (!byIdleTimer)
                return f().pickuserline();
            s().idleticks = 1;
            f().Timer1_Timer();
        };
        say();   // code 5
        EXPECT_EQ(s().linetext, "zero");
        say();   // code 91: face 10, clip 6 when awake
        EXPECT_EQ(s().linetext, "one");
        EXPECT_EQ(s().faceno, 10);
        EXPECT_EQ(s().voiceno, 33);
        EXPECT_TRUE(clips().isEmpty()) << clips().join(' ').toStdString();

        // Awake again, the index goes back to 1 so that the next line is code 91 once more, and
        // now its clip 6 plays.
        s().scene = content::Pose::AtEase;
        s().userlineindex = 1;
        say();
        EXPECT_EQ(s().voiceno, 6);
        EXPECT_EQ(clips(), QStringList{"mirel06.wav"});
    }
}

// pinClock holds the clock at a second where drawIndex(c, 4) is 2, so record r2 is spoken with
// face 3 from its code. A second pick in that second repeats it, and in random order the index
// stays at 0.
TEST_F(UserLines, RandomOrderTakesTheRecordOfTheSecondAndRepeatsItWithinIt)
{
    choose(QStringLiteral("random.csv"));
    test::pinClock(game->time, [](const Clock& c) { return drawIndex(c, 4) == 2; });
    f().pickuserline();
    EXPECT_EQ(s().linetext, "r2");
    EXPECT_EQ(s().faceno, 3);
    f().pickuserline();
    EXPECT_EQ(s().linetext, "r2");
    test::pinClock(game->time, [](const Clock& c) { return drawIndex(c, 4) == 0; });
    f().pickuserline();
    EXPECT_EQ(s().linetext, "r0");
    EXPECT_EQ(s().userlineindex, 0);
}

// With one record the file-order index wraps at once: (0 + 1) mod 1 = 0.
TEST_F(UserLines, OneRecordInFileOrderKeepsTheIndexAtZero)
{
    choose(QStringLiteral("【one】.csv"));
    for (int i = 0; i < 3; ++i) {
        f().pickuserline();
        EXPECT_EQ(s().linetext, "ひとつだけ");
        EXPECT_EQ(s().userlineindex, 0);
    }
}

TEST_F(UserLines, CodesBeyondTheFaceRangeKeepTheFaceAndPlayNothing)
{
    // 2^32 + 91 and -2^32 + 91 would narrow into the reserved code 91.
    writeFile(dir, QStringLiteral("【wide】.csv"),
              QByteArray("\"a\",4294967387\r\n\"b\",-4294967205\r\n\"c\",1099511627867\r\n"));
    // The third code is 2^40 + 91 = 1099511627867; none of the three may be taken as code 91 or as
    // any face.
    choose(QStringLiteral("【wide】.csv"));
    s().voiceno = 33;
    game->device("Form1.MMControl2").takeLog();
    for (const char* line : {"a", "b", "c"}) {
        f().pickuserline();
        EXPECT_EQ(s().linetext, line);
        EXPECT_EQ(s().faceno, 0) << line;
        EXPECT_EQ(s().voiceno, 33) << line;
    }
    EXPECT_TRUE(clips().isEmpty());
}

// A file that cannot be read, or holds no record, never becomes the file in
// force: she says so, the list points at the file she speaks from again and
// the talk menu still names it.
TEST_F(UserLines, FailedChoiceKeepsTheFileInForce)
{
    // Five ways for a choice to fail: one byte over kConversationFileLimit, a symlink to
    // /dev/zero, a FIFO, a name written and then removed, and empty.csv, which holds no record.
    writeFile(dir, QStringLiteral("big.csv"), QByteArray(kConversationFileLimit + 1, ' '));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.csv"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.csv"))).constData(), 0600), 0);
    writeFile(dir, QStringLiteral("gone.csv"), QByteArray("\"gone\",1\r\n"));
    QFile::remove(dir.filePath(QStringLiteral("gone.csv")));

    // Each case first chooses the good file, so the failed choice always starts from a known file
    // in force. Afterwards the lines, the count of 3, the list selection and the talk menu's name
    // without extension must all still be those of 【順番】.
    for (const char* bad : {"empty.csv", "gone.csv", "fifo.csv", "zero.csv", "big.csv"}) {
        choose(QStringLiteral("【順番】.csv"));
        const auto texts = f().linetexts;
        s().mood = 50;
        game->device("Form1.MMControl2").takeLog();

        choose(QString::fromUtf8(bad));
        EXPECT_EQ(s().linetext, content::kUnreadableFileLine.toString()) << bad;
        EXPECT_EQ(clips(), test::clipFiles(test::Editions::Both, {content::kUnreadableFileVoice})) << bad;
        EXPECT_EQ(f().File1.fileName, "【順番】.csv") << bad;
        EXPECT_EQ(f().linetexts, texts) << bad;
        EXPECT_EQ(s().userlinecount, 3) << bad;

        f().buttonClick(QStringLiteral("Command2"));
        EXPECT_EQ(f().MyPos, "【順番】") << bad;
        f().pickuserline();
        EXPECT_EQ(s().linetext, "zero") << bad;
    }

    // Before any file was chosen, the default file is the one in force.
    game.reset();
    game = std::make_unique<test::GameFixture>(dir.path());
    game->startAndOpenMain();
    choose(QStringLiteral("empty.csv"));
    EXPECT_EQ(f().File1.fileName, "");
    f().buttonClick(QStringLiteral("Command2"));
    EXPECT_EQ(f().MyPos, "【説明】");
}

// Records beyond the new file's count keep their old text: slot 0 becomes the single record and
// slot 1 still holds r1, while userlinecount limits what is spoken.
TEST_F(UserLines, ShorterFileOverwritesOnlyItsOwnRecords)
{
    choose(QStringLiteral("random.csv"));
    choose(QStringLiteral("one.csv"));
    EXPECT_EQ(s().userlinecount, 1);
    EXPECT_EQ(f().linetexts[0].toText(), "ひとつだけ");
    EXPECT_EQ(f().linetexts[1].toText(), "r1");
}

TEST_F(UserLines, Utf8FileIsReadAsUtf8)
{
    choose(QStringLiteral("utf8.csv"));
    EXPECT_EQ(f().linetexts[0].toText(), "こんにちは、ミレル");
    // Codes are stored as Variant numbers.
    EXPECT_EQ(f().linecodes[1], Variant::ofNumber(101));
}

// The pick first moves the index to 1. The failed choice after it must leave that index, the
// order, the menu mode and the list exactly as they were.
TEST_F(UserLines, UnreadableFileChangesNothingAndSheSaysSo)
{
    choose(QStringLiteral("【順番】.csv"));
    f().pickuserline();
    s().menumode = 1;
    f().List1.addItem(QStringLiteral("日常会話"));
    const auto texts = f().linetexts;
    game->device("Form1.MMControl2").takeLog();

    QFile::remove(dir.filePath(QStringLiteral("random.csv")));
    choose(QStringLiteral("random.csv"));

    EXPECT_EQ(s().linetext, content::kUnreadableFileLine.toString());
    EXPECT_EQ(s().faceno, content::kUnreadableFileFace);
    EXPECT_EQ(clips(), test::clipFiles(test::Editions::Both, {content::kUnreadableFileVoice}));
    EXPECT_EQ(f().linetexts, texts);
    EXPECT_EQ(s().userlinecount, 3);
    EXPECT_EQ(s().userlineorder, 1);
    EXPECT_EQ(s().userlineindex, 1);
    EXPECT_EQ(s().menumode, 1);
    EXPECT_EQ(f().List1.items, QStringList{"日常会話"});
}

// The talk list names a file entry by its base name plus kFileSuffix. Clicking it speaks the next
// record, advances the index to 1 and empties the list.
TEST_F(UserLines, TalkListFileEntrySpeaksTheNextLineThroughTheDispatch)
{
    choose(QStringLiteral("【順番】.csv"));
    f().buttonClick(QStringLiteral("Command2"));
    const QString entry = QStringLiteral("【順番】") + content::label::kFileSuffix.toString();
    ASSERT_TRUE(f().List1.items.contains(entry));
    f().List1.select(entry);
    f().listClick(QStringLiteral("List1"));
    EXPECT_EQ(f().Label1.caption, "zero\r\r");
    EXPECT_EQ(s().userlineindex, 1);
    EXPECT_TRUE(f().List1.items.isEmpty());
}

// The file list follows its folder while the program runs.
TEST_F(UserLines, FileListFollowsTheFolder)
{
    int changes = 0;
    FolderWatcher watcher(f().File1, {dir.path()}, [&changes] { ++changes; });
    writeFile(dir, QStringLiteral("new lines.csv"), QByteArray("\"new\",1\r\n"));
    QFile::remove(dir.filePath(QStringLiteral("one.csv")));
    QElapsedTimer waited;
    waited.start();
    // Polls for up to ten seconds in 50 ms slices of event processing, until the new file is
    // listed and the removed one is gone.
    while (waited.elapsed() < 10000 &&
           !(f().File1.files.contains("new lines.csv") && !f().File1.files.contains("one.csv")))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(f().File1.files.contains("new lines.csv"));
    EXPECT_FALSE(f().File1.files.contains("one.csv"));
    EXPECT_GE(changes, 1);
}

// The user's own folder is listed beside the program's; a name in both
// means the user's file.
TEST(UserFolder, ListsBothFoldersAndReadsTheUsersFileFirst)
{
    QTemporaryDir programDir, userDir;
    writeFile(programDir, QStringLiteral("b.csv"), QByteArray("\"program b\",1\r\n"));
    writeFile(programDir, QStringLiteral("shared.csv"), QByteArray("\"program shared\",1\r\n"));
    writeFile(userDir, QStringLiteral("A.csv"), QByteArray("\"user a\",1\r\n"));
    writeFile(userDir, QStringLiteral("shared.csv"), QByteArray("\"user shared\",1\r\n"));
    test::GameFixture game(programDir.path(), userDir.path());
    game.startAndOpenMain();
    Form1& f = game.form();
    // The two folders merge into one list, and a name found in both folders appears once.
    EXPECT_EQ(f.File1.files, (QStringList{"A.csv", "b.csv", "shared.csv"}));

    const std::pair<const char*, const char*> cases[] = {
        {"A.csv", "user a"}, {"b.csv", "program b"}, {"shared.csv", "user shared"}};
    for (const auto& [file, line] : cases) {
        f.File1.fileName = QString::fromUtf8(file);
        f.fileListClick(QStringLiteral("File1"));
        EXPECT_EQ(game.state().userlinecount, 1) << file;
        f.pickuserline();
        EXPECT_EQ(game.state().linetext, QString::fromUtf8(line)) << file;
    }

    // A user's copy that cannot be read, or holds no record, gives way to
    // the program's.
    QFile::remove(userDir.filePath(QStringLiteral("shared.csv")));
    // The user's shared.csv becomes a FIFO and the user's A.csv becomes empty. Each choice must
    // then read the program's copy while the selection stays on the name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(userDir.filePath(QStringLiteral("shared.csv"))).constData(), 0600), 0);
    writeFile(programDir, QStringLiteral("A.csv"), QByteArray("\"program a\",1\r\n"));
    writeFile(userDir, QStringLiteral("A.csv"), QByteArray());
    for (const auto& [file, line] : {std::pair{"shared.csv", "program shared"}, std::pair{"A.csv", "program a"}}) {
        f.File1.fileName = QString::fromUtf8(file);
        f.fileListClick(QStringLiteral("File1"));
        EXPECT_EQ(f.File1.fileName, QString::fromUtf8(file));
        f.pickuserline();
        EXPECT_EQ(game.state().linetext, QString::fromUtf8(line)) << file;
    }

    int changes = 0;
    // Watches both folders; a file added to the user folder alone must show in the list.
    FolderWatcher watcher(f.File1, {programDir.path(), userDir.path()}, [&changes] { ++changes; });
    writeFile(userDir, QStringLiteral("new.csv"), QByteArray("\"new\",1\r\n"));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000 && !f.File1.files.contains("new.csv"))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(f.File1.files.contains("new.csv"));
    EXPECT_GE(changes, 1);
}

// The default file follows the list's rule at start-up: the user's copy
// first. A FIFO in its place does not stop the start.
TEST(UserFolder, DefaultFileAtStartIsTheUsersCopy)
{
    // The user's copy has two records, so a count of 2 shows it was the one read. Next, a FIFO
    // replaces the user's copy and the program's copy is read instead. Last, with a FIFO in the
    // program folder and no user folder, start-up still completes, with no lines.
    QTemporaryDir programDir, userDir;
    const QString name = content::kDefaultConversationFile.toString();
    writeFile(programDir, name, QByteArray("\"program\",1\r\n"));
    writeFile(userDir, name, QByteArray("\"user\",1\r\n\"user 2\",2\r\n"));
    {
        test::GameFixture game(programDir.path(), userDir.path());
        game.startAndOpenMain();
        EXPECT_EQ(game.state().userlinecount, 2);
        EXPECT_EQ(game.form().linetexts[0].toText(), "user");
    }
    QFile::remove(userDir.filePath(name));
    ASSERT_EQ(::mkfifo(QFile::encodeName(userDir.filePath(name)).constData(), 0600), 0);
    {
        test::GameFixture game(programDir.path(), userDir.path());
        game.startAndOpenMain();
        EXPECT_EQ(game.form().linetexts[0].toText(), "program");
    }
    QFile::remove(programDir.filePath(name));
    ASSERT_EQ(::mkfifo(QFile::encodeName(programDir.filePath(name)).constData(), 0600), 0);
    {
        test::GameFixture game(programDir.path());
        game.startAndOpenMain();
        EXPECT_EQ(game.state().userlinecount, 0);
    }
}

// The list shows regular files only: a FIFO or a link to a device named
// like a conversation file is no conversation file.
TEST(UserFolder, ListShowsOnlyRegularFiles)
{
    // A symlink to a regular file is listed, while a symlink to /dev/zero and a FIFO are not.
    QTemporaryDir programDir;
    writeFile(programDir, QStringLiteral("plain.csv"), QByteArray("\"a\",1\r\n"));
    ASSERT_TRUE(
        QFile::link(programDir.filePath(QStringLiteral("plain.csv")), programDir.filePath(QStringLiteral("link.csv"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), programDir.filePath(QStringLiteral("zero.csv"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(programDir.filePath(QStringLiteral("fifo.csv"))).constData(), 0600), 0);
    test::GameFixture game(programDir.path());
    game.startAndOpenMain();
    EXPECT_EQ(game.form().File1.files, (QStringList{"link.csv", "plain.csv"}));
}

}   // namespace
