// Checks the committed voice clips and conversation files as they land in the
// program directory: every clip the voice table names is there and is a
// playable, audible 16-bit mono PCM WAV; the conversation files decode from
// the Windows Japanese code page into well-formed records.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

QString programFile(const QString& name) { return QDir(QStringLiteral(MIREL_PROGRAM_DIR)).filePath(name); }

std::optional<QByteArray> readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// ---------------------------------------------------------------- voice clips

struct Clip {
    int voiceno;
    const char* file;
};

// The clips the voice procedure plays, by clip number (48 in all).
// clang-format off
const std::vector<Clip> kClips = {
    {0, "mirel00.wav"},   {1, "mirel01.wav"},   {2, "mirel02n.wav"},  {3, "mirel03.wav"},
    {4, "mirel04.wav"},   {5, "mirel05.wav"},   {6, "mirel06.wav"},   {7, "mirel07.wav"},
    {8, "mirel08.wav"},   {10, "mirel10.wav"},  {11, "mirel11.wav"},  {12, "mirel12.wav"},
    {13, "mirel13.wav"},  {14, "mirel14.wav"},  {15, "mirel15.wav"},  {16, "mirel16.wav"},
    {17, "mirel17.wav"},  {18, "mirel18.wav"},  {19, "mirel19.wav"},  {20, "mirel20.wav"},
    {21, "mirel21.wav"},  {22, "mirel22.wav"},  {23, "mirel23.wav"},  {24, "mirel24.wav"},
    {25, "mirel25.wav"},  {26, "mirel261.wav"}, {27, "mirel262.wav"}, {28, "mirel263.wav"},
    {31, "mirel31.wav"},  {32, "mirel32.wav"},  {33, "mirel33.wav"},  {34, "mirel34.wav"},
    {35, "mirel35.wav"},  {36, "mirel36.wav"},  {37, "mirel37.wav"},  {41, "mirel41.wav"},
    {42, "mirel42.wav"},  {43, "mirel43.wav"},  {44, "mirel44.wav"},  {45, "mirel45.wav"},
    {46, "mirel46.wav"},  {51, "mirel51.wav"},  {52, "mirel52.wav"},  {53, "mirel53.wav"},
    {54, "mirel54.wav"},  {55, "mirel55.wav"},  {56, "mirel56.wav"},  {92, "mirel02f.wav"},
};
// clang-format on

void PrintTo(const Clip& c, std::ostream* os) { *os << c.file; }

uint32_t le32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return uint16_t(p[0] | (p[1] << 8));
}

struct WavInfo {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks; returns an error text, or an empty string when the
// file is a complete RIFF/WAVE with a "fmt " chunk before its "data" chunk.
std::string parseWav(const QByteArray& b, WavInfo& out)
{
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return "not RIFF/WAVE";
    if (le32(b, 4) != uint32_t(b.size() - 8))
        return "RIFF size does not match the file size";
    bool haveFmt = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const uint32_t size = le32(b, at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(size) > b.size())
            return "chunk '" + id.toStdString() + "' runs past the end";
        if (id == "fmt ") {
            if (size < 16)
                return "fmt chunk too short";
            out.format = le16(b, body);
            out.channels = le16(b, body + 2);
            out.rate = le32(b, body + 4);
            out.byteRate = le32(b, body + 8);
            out.blockAlign = le16(b, body + 12);
            out.bits = le16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt)
                return "data chunk before fmt chunk";
            if (size % 2 != 0)
                return "odd data size for 16-bit samples";
            out.samples.resize(size / 2);
            for (uint32_t i = 0; i < size / 2; ++i)
                out.samples[i] = int16_t(le16(b, body + 2 * i));
            return {};
        }
        at = body + size + (size & 1);   // chunks are padded to even sizes
    }
    return "no data chunk";
}

class VoiceClip : public ::testing::TestWithParam<Clip> {};

TEST_P(VoiceClip, IsAudibleMono16BitPcm)
{
    const Clip clip = GetParam();
    const auto bytes = readAll(programFile(clip.file));
    ASSERT_TRUE(bytes) << clip.file << " (clip " << clip.voiceno << ") is missing";

    WavInfo wav;
    const std::string error = parseWav(*bytes, wav);
    ASSERT_EQ(error, "") << clip.file;
    EXPECT_EQ(wav.format, 1) << "not PCM";
    EXPECT_EQ(wav.channels, 1) << "not mono";
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_GE(wav.rate, 8000u);
    EXPECT_LE(wav.rate, 48000u);
    EXPECT_EQ(wav.byteRate, wav.rate * 2);

    // A short utterance: at least a third of a second, at most a few seconds.
    ASSERT_GT(wav.rate, 0u);
    const double seconds = double(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, 0.33);
    EXPECT_LE(seconds, 3.0);

    int peak = 0;
    size_t atFullScale = 0;
    for (int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(int(s)));
        if (s == 32767 || s == -32768)
            ++atFullScale;
    }
    EXPECT_GE(peak, 32768 / 4) << "clip is (nearly) silent";
    EXPECT_LE(atFullScale, 2u) << "clip is clipped";
}

INSTANTIATE_TEST_SUITE_P(AllClips, VoiceClip, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<Clip>& info) {
                             return "voice" + std::to_string(info.param.voiceno);
                         });

TEST(VoiceClips, ProgramDirectoryHoldsNoStrayClipNames)
{
    // A clip saved under a near-miss name (mirel02.wav, mirel26.wav ...) would
    // never be played; every mirel*.wav beside the programs must be in the table.
    QSet<QString> expected;
    for (const Clip& c : kClips)
        expected.insert(QString::fromLatin1(c.file));
    ASSERT_EQ(expected.size(), 48);
    const QStringList present =
        QDir(QStringLiteral(MIREL_PROGRAM_DIR)).entryList({QStringLiteral("mirel*.wav")}, QDir::Files);
    for (const QString& name : present)
        EXPECT_TRUE(expected.contains(name)) << name.toStdString();
}

// ------------------------------------------------------- conversation files

// Decodes Windows Japanese code page text with the C library's converter.
std::optional<QString> decodeCp932(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(size_t(bytes.size()) * 3 + 4, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* dst = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return QString::fromStdString(out);
}

struct Record {
    QString text;
    int code;
};

struct ConversationFile {
    const char* name;
    int records;    // number of records the file holds
    bool inOrder;   // name begins with 【: spoken in file order
};

const std::vector<ConversationFile> kConversationFiles = {
    {"【説明】.csv", 36, true},
    {"ミレルのひとりごと.csv", 21, false},
};

void PrintTo(const ConversationFile& f, std::ostream* os) { *os << f.name; }

class ConversationFileTest : public ::testing::TestWithParam<ConversationFile> {};

TEST_P(ConversationFileTest, DecodesIntoWellFormedRecords)
{
    const ConversationFile cf = GetParam();
    const QString name = QString::fromUtf8(cf.name);
    const auto bytes = readAll(programFile(name));
    ASSERT_TRUE(bytes) << cf.name << " is missing";
    EXPECT_EQ(name.startsWith(QChar(0x3010)), cf.inOrder);

    const auto text = decodeCp932(*bytes);
    ASSERT_TRUE(text) << cf.name << " is not valid CP932";

    // Windows line ends throughout, the last record included.
    EXPECT_TRUE(text->endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text->count(QLatin1Char('\n')), text->count(QStringLiteral("\r\n")));
    EXPECT_EQ(text->count(QLatin1Char('\r')), text->count(QStringLiteral("\r\n")));

    // One record a line: the text in double quotes, a comma, a decimal code.
    static const QRegularExpression recordLine(QStringLiteral("^\"([^\"]*)\",([0-9]+)$"));
    std::vector<Record> records;
    const QStringList lines = text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const auto m = recordLine.match(line);
        ASSERT_TRUE(m.hasMatch()) << "malformed record: " << line.toStdString();
        records.push_back({m.captured(1), m.captured(2).toInt()});
    }
    EXPECT_EQ(int(records.size()), cf.records);
    EXPECT_LE(records.size(), 101u);   // the reader keeps no more

    int reserved = 0;
    for (const Record& r : records) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_FALSE(r.text.trimmed().isEmpty());
        EXPECT_FALSE(r.text.contains(QLatin1Char(',')));   // safe even if read unquoted
        EXPECT_GE(r.code, 0);
        EXPECT_LE(r.code, 113);
        // Fits the speech label: a short line, broken at most twice.
        EXPECT_LE(r.text.size(), 60);
        EXPECT_LE(r.text.count(QChar(0x3000)), 2);
        if (r.code >= 91)
            ++reserved;
    }
    EXPECT_GE(reserved, 3) << "a few lines should come with a voice";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ConversationFileTest, ::testing::ValuesIn(kConversationFiles),
                         [](const ::testing::TestParamInfo<ConversationFile>& info) {
                             return info.param.inOrder ? std::string("Explanation") : std::string("Monologue");
                         });

TEST(ConversationFiles, Cp932DecoderRejectsBrokenText)
{
    // A lone lead byte must not slip through as some other character.
    EXPECT_FALSE(decodeCp932(QByteArray("\"\x82\",1\r\n", 7)));
    const auto ok = decodeCp932(QByteArray("\"\x82\xa0\",1\r\n", 8));
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, QString::fromUtf8("\"あ\",1\r\n"));
}

}   // namespace
