// Conversation files as users write them: the parser's rules on small files,
// encodings, and the checker's reports.

#include "content/talk_lines.h"
#include "content/wardrobe_lines.h"
#include "dialogue/conversation_check.h"
#include "dialogue/conversation_file.h"
#include "platform/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTextStream>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mirel;

namespace {

// Builds the path from the source tree, so fixtures are found whatever directory the tests run in.
QString dataFile(const char* name)
{
    return QStringLiteral(MIREL_SOURCE_DIR "/tests/data/conversation/") + QString::fromUtf8(name);
}

// A failed open counts as a test failure that names the file. Unopened, readAll gives an empty
// array, and the checks that follow fail on it.
QByteArray bytesOf(const char* name)
{
    QFile file(dataFile(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Short builders for expected values: T makes a text item from UTF-8 and N a number item. A
// default Variant{} stands for an empty item.
Variant T(const char* text) { return Variant::ofText(QString::fromUtf8(text)); }
Variant N(double n) { return Variant::ofNumber(n); }

// One reader case: the fixture file, the encoding it must be detected as, and the text and code
// pairs expected in file order.
struct FileRow {
    const char* name;
    const char* file;
    TextEncoding encoding;
    std::vector<std::pair<Variant, Variant>> records;
    // Counts records the file holds even past the read limit. For example, records_102.csv reads
    // 101 records but counts 102.
    int recordsInFile = -1;   // -1: as many as read
};

class ConversationFileRules : public ::testing::TestWithParam<FileRow> {};

// Reads each fixture with a limit of 101 records. Each record is compared as its raw text and code
// values, so a code that came out as text, or a text that came out as a number, shows as a
// mismatch.
TEST_P(ConversationFileRules, ReadsTheRecordsTheFileHolds)
{
    const FileRow& row = GetParam();
    const auto file = readConversationFile(dataFile(row.file), 101);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->encoding, row.encoding);
    std::vector<std::pair<Variant, Variant>> got;
    for (const ConversationRecord& r : file->records)
        got.emplace_back(r.text, r.code);
    EXPECT_EQ(got, row.records);
    // With recordsInFile at -1, the expected count is simply the number of expected pairs, e.g. 2
    // for quoted_commas.csv.
    EXPECT_EQ(file->recordsInFile, row.recordsInFile < 0 ? int(row.records.size()) : row.recordsInFile);
}

std::vector<std::pair<Variant, Variant>> hundredAndOneLines()
{
    std::vector<std::pair<Variant, Variant>> records;
    for (int i = 0; i < 101; ++i)
        records.emplace_back(Variant::ofText(QStringLiteral("line %1").arg(i)), N(i % 30));
    return records;
}

// Items are paired strictly in order, so one extra or empty item shifts every later pair. In
// empty_line.csv the empty line's item becomes a text whose code is "b". The name lambda turns
// each row's name into the case name shown on failure.
INSTANTIATE_TEST_SUITE_P(
    Files, ConversationFileRules,
    ::testing::Values(
        FileRow{"QuotedCommasKept",
                "quoted_commas.csv",
                TextEncoding::Cp932,
                {{T("あ、い, う ,え"), N(3)}, {T("お"), N(4)}}},
        // "あ, い,3": three items; the pairs shift and the last text loses its code.
        FileRow{"UnquotedCommasShiftPairs",
                "unquoted_commas.csv",
                TextEncoding::Cp932,
                {{T("あ"), T("い")}, {N(3), T("う")}}},
        FileRow{"EmptyLineCountsAsAnItem",
                "empty_line.csv",
                TextEncoding::Ascii,
                {{T("a"), N(1)}, {Variant{}, T("b")}, {N(2), T("c")}}},
        FileRow{"At101RecordsTheRestIsIgnored", "records_102.csv", TextEncoding::Ascii, hundredAndOneLines(), 102},
        FileRow{"EmptyFile", "empty.csv", TextEncoding::Ascii, {}},
        FileRow{"OneRecord", "one_record.csv", TextEncoding::Cp932, {{T("ひとつだけ"), N(5)}}},
        FileRow{"CodesThatAreNoFace",
                "non_numeric_code.csv",
                TextEncoding::Cp932,
                {{T("にこにこ"), T("smile")}, {T("ふつう"), N(300)}, {T("まいなす"), N(-1)}, {T("ちょうど"), N(255)}}},
        // The last record is cut inside a character and has no code: dropped.
        FileRow{
            "TruncatedLastByte", "truncated_last_byte.csv", TextEncoding::Cp932, {{T("あ"), N(1)}, {T("いう"), N(2)}}},
        FileRow{"Utf8WithBom",
                "utf8_bom.csv",
                TextEncoding::Utf8Bom,
                {{T("こんにちは、ミレル"), N(5)}, {T("だーいすき"), N(101)}}},
        FileRow{"Utf8WithoutBom",
                "utf8.csv",
                TextEncoding::Utf8,
                {{T("こんにちは、ミレル"), N(5)}, {T("だーいすき"), N(101)}}},
        FileRow{
            "Cp932", "cp932.csv", TextEncoding::Cp932, {{T("こんにちは、ミレル"), N(5)}, {T("だーいすき"), N(101)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConversationFileRules, MissingFileIsNotRead)
{
    // A path that does not exist gives no value at all, which callers can tell apart from an empty
    // file that reads as zero records.
    EXPECT_FALSE(readConversationFile(dataFile("no such file.csv"), 101).has_value());
}

// Only regular files are read, and none larger than the limit: a FIFO or a
// link to an endless device would otherwise stop the program for good.
TEST(ConversationFileRules, OnlyRegularFilesUpToTheLimitAreRead)
{
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // One real record padded with spaces to exactly kConversationFileLimit bytes. Adding one byte
    // gives the over-limit file, so the limit is checked at its edge.
    QByteArray atLimit("\"a\",1\r\n");
    atLimit.append(QByteArray(kConversationFileLimit - atLimit.size(), ' '));
    write(path("at limit.csv"), atLimit);
    write(path("over limit.csv"), atLimit + ' ');
    write(path("plain.csv"), "\"a\",1\r\n");
    // A link to a regular file is read but a link to /dev/zero is not, so the check looks at what
    // a link points to, not at the link itself.
    ASSERT_TRUE(QFile::link(path("plain.csv"), path("link to plain.csv")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.csv")));
    // mkfifo returns 0 on success. No writer is ever attached to this FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.csv")).constData(), 0600), 0);
    // A directory with a .csv name must be refused like any other non-regular path.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));

    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"plain.csv", true},   {"link to plain.csv", true}, {"at limit.csv", true}, {"over limit.csv", false},
        {"zero.csv", false},   {"fifo.csv", false},         {"folder.csv", false},
    };
    // clang-format on
    for (const auto& [name, readable] : cases) {
        QString error;
        // The error text must be set exactly when no bytes come back, so a caller can always
        // report why a file was skipped. The full reader must agree with the byte reader on every
        // case.
        const auto bytes = readConversationBytes(path(name), &error);
        EXPECT_EQ(bytes.has_value(), readable) << name;
        EXPECT_EQ(error.isEmpty(), readable) << name;
        EXPECT_EQ(readConversationFile(path(name), 101).has_value(), readable) << name;
    }
}

// --- encodings -------------------------------------------------------------

// Every line Mirel speaks, and the delivered conversation files' lines: a
// corpus of real Japanese, in both encodings.
QStringList japaneseCorpus()
{
    // Gathers every line of every talk pool, then the costume comments, then the lines of two
    // UTF-8 master files in the source tree.
    QStringList lines;
    for (content::TalkPool pool : content::kAllTalkPools)
        for (int k = 1; k <= content::talkPoolSize(pool); ++k)
            lines << content::talkLine(pool, k);
    // Costume comments are numbered from 1 to kCostumeCommentK8b.
    for (int k = 1; k <= content::kCostumeCommentK8b; ++k)
        lines << content::costumeCommentLine(k);
    for (const char* master : {"/tools/text/setsumei.utf8.csv", "/tools/text/hitorigoto.utf8.csv"}) {
        QFile file(QStringLiteral(MIREL_SOURCE_DIR) + QString::fromLatin1(master));
        // A master file that cannot be opened is skipped without error. The size check in the test
        // below keeps the corpus from shrinking unnoticed.
        if (file.open(QIODevice::ReadOnly))
            lines << QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

TEST(Encoding, RealJapaneseIsReadInTheEncodingItWasWrittenIn)
{
    const QStringList corpus = japaneseCorpus();
    // Requires more than 150 lines, so a corpus that lost its sources cannot pass with only a
    // handful of lines.
    ASSERT_GT(corpus.size(), 150);
    for (const QString& line : corpus) {
        // Wraps each line as a user file would hold it: a quoted text, code 5 and CRLF. Encoded
        // each way, the detector must name the encoding used and the decoded text must match the
        // record exactly.
        const QString record = QStringLiteral("\"") + line + QStringLiteral("\",5\r\n");
        const DecodedText asCp932 = decodeConversationBytes(encodeCp932(record));
        EXPECT_EQ(asCp932.encoding, TextEncoding::Cp932) << line.toStdString();
        EXPECT_EQ(asCp932.text, record);
        const DecodedText asUtf8 = decodeConversationBytes(record.toUtf8());
        EXPECT_EQ(asUtf8.encoding, TextEncoding::Utf8) << line.toStdString();
        EXPECT_EQ(asUtf8.text, record);
    }
}

// Genuine CP932 never reads as UTF-8, even where its bytes happen to form
// valid UTF-8: every double-byte character alone and after each half-width
// katakana, and every pair of half-width katakana.
TEST(Encoding, GenuineCp932IsNeverTakenForUtf8)
{
    // Collects every CP932 double-byte character. Lead bytes run from 81 to FC, skipping A0 to DF,
    // which are single bytes. Trail bytes run from 40 to FC, skipping 7F.
    std::vector<QByteArray> characters;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            QByteArray c;
            c.append(char(lead)).append(char(trail));
            const QString decoded = decodeCp932(c);
            // Keeps only pairs that decode to one assigned, non-private-use character in the basic
            // plane, so unmapped codes and user-defined areas drop out.
            if (decoded.size() == 1 && decoded != QChar(0xFFFD) && !decoded[0].isSurrogate() &&
                QChar::category(decoded[0].unicode()) != QChar::Other_PrivateUse)
                characters.push_back(c);
        }
    }
    std::vector<QByteArray> halfWidth, halfWidthLeads;
    // The half-width katakana are the single bytes A1 to DF, 63 of them.
    for (int b = 0xA1; b <= 0xDF; ++b) {
        halfWidth.push_back(QByteArray(1, char(b)));
        // Only C2..DF can open a UTF-8 sequence; after A1..C1 nothing is valid UTF-8.
        if (b >= 0xC2)
            halfWidthLeads.push_back(QByteArray(1, char(b)));
    }
    // More than 7000 characters must survive the filter, guarding against a decoder that maps too
    // few of them.
    ASSERT_GT(characters.size(), 7000u);

    // Only the first five misdetections are reported one by one, so a broken detector does not
    // flood the output. The count still catches all of them.
    int mistaken = 0;
    auto check = [&mistaken](const QByteArray& text) {
        const QByteArray record = "\"" + text + "\",5\r\n";
        if (decodeConversationBytes(record).encoding != TextEncoding::Cp932 && ++mistaken <= 5)
            ADD_FAILURE() << "taken for UTF-8: " << record.toHex(' ').toStdString();
    };
    // Prefixing a C2 to DF byte can make valid UTF-8. For example, C3 before a character whose
    // lead is 81 gives C3 81, a valid two-byte UTF-8 sequence. Each character is also tried
    // doubled.
    for (const QByteArray& c : characters) {
        check(c);
        check(c + c);
        for (const QByteArray& h : halfWidthLeads)
            check(h + c);
    }
    // All 63 x 63 ordered pairs of half-width katakana.
    for (const QByteArray& a : halfWidth)
        for (const QByteArray& b : halfWidth)
            check(a + b);
    EXPECT_EQ(mistaken, 0);
}

TEST(Encoding, ByteOrderMarkDecidesAndInvalidBytesBecomeReplacements)
{
    // A UTF-8 byte order mark settles the encoding even though FF is invalid in UTF-8. The bad
    // byte becomes U+FFFD instead of switching the file to CP932.
    const DecodedText bom = decodeConversationBytes(QByteArray("\xEF\xBB\xBF\"a\xFF\",1"));
    EXPECT_EQ(bom.encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(bom.text, QStringLiteral("\"a\uFFFD\",1"));
    // Without a mark, 82 A0 decodes as あ in CP932, so CP932 wins, and the stray FF is replaced by
    // U+FFFD.
    const DecodedText broken = decodeConversationBytes(QByteArray("\"\x82\xa0\xFF\",1"));
    EXPECT_EQ(broken.encoding, TextEncoding::Cp932);
    EXPECT_EQ(broken.text, QStringLiteral("\"あ\uFFFD\",1"));
}

TEST(Encoding, NoByteSequenceBreaksTheReader)
{
    // Every pair of bytes after a quote, and a pseudo-random stream.
    QByteArray all;
    // Every first byte, with every third second byte, between quotes and followed by code 1 and
    // LF. This covers all lead and trail classes.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; b += 3)
            all.append('"').append(char(a)).append(char(b)).append("\",1\n");
    // A linear congruential generator seeded with 12345 yields the same 20000 bytes each run,
    // taking the top eight bits of each step.
    std::uint32_t x = 12345;
    QByteArray noise;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1664525u + 1013904223u;
        noise += char(x >> 24);
    }
    // The third input drops the final LF, so the byte stream ends in the middle of a record.
    for (const QByteArray& bytes : {all, noise, all.left(all.size() - 1)}) {
        const DecodedText decoded = decodeConversationBytes(bytes);
        // Whatever the bytes, the decoder, reader and checker must return, and neither may count
        // more than the 101-record limit.
        const auto records = readRecords(decoded.text, 101);
        EXPECT_LE(records.size(), 101u);
        const CsvReport report = checkConversationBytes(bytes);
        EXPECT_LE(report.records, 101);
    }
}

// --- the checker -----------------------------------------------------------

std::vector<std::pair<int, QString>> problemLines(const CsvReport& report)
{
    // Keeps each problem's line and the part of its message before the first colon, so detail
    // after a colon never affects the comparison.
    std::vector<std::pair<int, QString>> out;
    for (const CsvProblem& p : report.problems)
        out.emplace_back(p.line, p.message.section(':', 0, 0));
    return out;
}

TEST(CsvCheck, ReportsEachFaultOfABrokenFileWithItsLine)
{
    const CsvReport report = checkConversationBytes(bytesOf("broken.csv"));
    EXPECT_EQ(report.encoding, TextEncoding::Utf8);
    EXPECT_EQ(report.records, 7);
    using P = std::pair<int, QString>;
    EXPECT_EQ(problemLines(report),
              (std::vector<P>{
                  P{2, "code 300 is outside 0..255"},
                  P{3, "empty line"},
                  P{5, "3 items on this line"},
                  P{6, "text where a code was expected"},
                  P{7, "text after the closing quote is ignored (a double quote inside the text?)"},
                  P{8, "unbalanced quote"},
                  P{8, "record without code"},
              }));
}

// One checker case: the fixture, the number of records it should count, and the expected line and
// message-head pairs in order.
struct CheckRow {
    const char* name;
    const char* file;
    int records;
    std::vector<std::pair<int, QString>> problems;
};

class CsvCheckFiles : public ::testing::TestWithParam<CheckRow> {};

TEST_P(CsvCheckFiles, FindsWhatTheFileHolds)
{
    const CheckRow& row = GetParam();
    const CsvReport report = checkConversationBytes(bytesOf(row.file));
    EXPECT_EQ(report.records, row.records);
    EXPECT_EQ(problemLines(report), row.problems);
}

using P = std::pair<int, QString>;
INSTANTIATE_TEST_SUITE_P(
    Files, CsvCheckFiles,
    ::testing::Values(
        CheckRow{"Clean", "cp932.csv", 2, {}}, CheckRow{"QuotedCommasAreFine", "quoted_commas.csv", 2, {}},
        CheckRow{
            "UnquotedComma", "unquoted_commas.csv", 2, {P{1, "3 items on this line"}, P{2, "record without code"}}},
        CheckRow{"EmptyLine", "empty_line.csv", 3, {P{2, "empty line"}, P{4, "record without code"}}},
        CheckRow{"TooManyRecords", "records_102.csv", 101, {P{102, "more than 101 records"}}},
        CheckRow{"Empty", "empty.csv", 0, {P{0, "the file holds no records"}}},
        CheckRow{"BadCodes",
                 "non_numeric_code.csv",
                 4,
                 {P{1, "text where a code was expected"}, P{2, "code 300 is outside 0..255"},
                  P{3, "code -1 is outside 0..255"}}},
        CheckRow{"TruncatedLastByte",
                 "truncated_last_byte.csv",
                 2,
                 {P{3, "bytes that are not valid CP932 (shown as \uFFFD)"}, P{3, "unbalanced quote"},
                  P{3, "record without code"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvCheck, ProgramReportsAndExitsNonZeroOnFaults)
{
    // The command-line checker is a separate program. If it was not built, the test is skipped
    // rather than failed.
    const QString program = QStringLiteral(MIREL_PROGRAM_DIR "/mirel-csv-check");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "mirel-csv-check not built";
    QProcess check;
    check.start(program, {dataFile("broken.csv"), dataFile("cp932.csv")});
    ASSERT_TRUE(check.waitForFinished(30000));
    // Exit code 1 when any file given has a problem, even though cp932.csv in the same run is
    // clean.
    EXPECT_EQ(check.exitCode(), 1);
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_TRUE(out.contains("broken.csv: UTF-8, 7 records, 7 problems")) << out.toStdString();
    EXPECT_TRUE(out.contains("broken.csv:3: empty line")) << out.toStdString();
    EXPECT_TRUE(out.contains("cp932.csv: CP932 (Shift_JIS), 2 records, no problems")) << out.toStdString();

    // A single clean UTF-8 file with a byte order mark exits 0.
    check.start(program, {dataFile("utf8_bom.csv")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0);

    // What the programs refuse, the checker reports instead of waiting on it.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
    // The 30-second wait bounds the test if reading the FIFO ever blocked. The reason follows
    // "cannot read:" on standard output.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    check.start(program, {fifo});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(check.readAllStandardOutput()).contains("fifo.csv: cannot read: not a regular file"));
}

// A pack folder: what it replaces, what is refused and why.
TEST(CsvCheck, PackTellsWhatItReplacesAndWhatIsRefused)
{
    const QString program = QStringLiteral(MIREL_PROGRAM_DIR "/mirel-csv-check");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "mirel-csv-check not built";
    QTemporaryDir dir;
    // A real picture copied from the program folder is accepted as replacing the file of the same
    // name there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREL_PROGRAM_DIR "/kao01.jpg"), dir.filePath("kao01.jpg")));
    // Saves a 1x1 PNG under a .vzp name, with the format named explicitly because the suffix does
    // not tell Qt which writer to use. The checker refuses it for its size.
    QImage(1, 1, QImage::Format_RGB32).save(dir.filePath("ho001.vzp"), "PNG");
    QProcess check;
    // --pack takes the pack folder, then the program folder it is compared against.
    check.start(program, {"--pack", dir.path(), QStringLiteral(MIREL_PROGRAM_DIR)});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 1);
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_TRUE(out.contains("kao01.jpg: replaces the program's kao01.jpg")) << out.toStdString();
    EXPECT_TRUE(out.contains("ho001.vzp: refused: it is 1x1 pixels")) << out.toStdString();
    EXPECT_TRUE(out.contains(": 1 file replaces the program's, 1 refused")) << out.toStdString();
    // Refusals and the summary go to standard output. Nothing may appear on standard error.
    EXPECT_TRUE(check.readAllStandardError().isEmpty());

    // With the refused file gone, only the accepted replacement is left and the exit code drops to
    // 0.
    QFile::remove(dir.filePath("ho001.vzp"));
    check.start(program, {"--pack", dir.path(), QStringLiteral(MIREL_PROGRAM_DIR)});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0);
}

}   // namespace
