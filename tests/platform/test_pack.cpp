// The user's pack: which of its files stand in for the program's, which are
// refused and why, and that the loaders read what it says.

#include "platform/controls.h"
#include "platform/cursor_file.h"
#include "platform/pack.h"
#include "support/cursors.h"
#include "support/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace mirel;

namespace {

using State = PackVerdict::State;

// Filled by captureMessages and cleared just before it is installed, so its count covers only the
// loads between install and restore.
QStringList g_warnings;

// Keeps only warnings whose category starts with "mirel."; a message without a category counts as
// "default", so Qt's own warnings never reach the count.
void captureMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "default");
    if (type == QtWarningMsg && category.startsWith("mirel."))
        g_warnings << text;
}

// Appends v little-endian in `bytes` bytes, low byte first: v = 0x5622 with bytes = 2 appends 0x22
// then 0x56.
void le(QByteArray& b, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

// A minimal WAV: a 16-byte fmt chunk and a data chunk of dataBytes zeros. With the defaults, the
// byte rate is 22050·1·16/8 = 44100 and the block align is 2. The RIFF size is 4 + 8 + 16 + 8 + 4
// = 40, so the whole file is 48 bytes.
QByteArray wav(int format, int bits, int channels = 1, int rate = 22050, int dataBytes = 4)
{
    QByteArray fmt;
    le(fmt, quint32(format), 2);
    le(fmt, quint32(channels), 2);
    le(fmt, quint32(rate), 4);
    le(fmt, quint32(rate * channels * bits / 8), 4);
    le(fmt, quint32(channels * bits / 8), 2);
    le(fmt, quint32(bits), 2);
    QByteArray b = "RIFF";
    le(b, quint32(4 + 8 + fmt.size() + 8 + dataBytes), 4);
    b += "WAVEfmt ";
    le(b, quint32(fmt.size()), 4);
    b += fmt + "data";
    le(b, quint32(dataBytes), 4);
    b += QByteArray(dataBytes, '\0');
    return b;
}

// One track that only ends.
const QByteArray kTune = QByteArray::fromHex("4d546864000000060000000100604d54726b0000000400ff2f00");

// The PNG bytes of test::codedPicture. The loader test below reads the tag back from a pixel's
// blue channel to tell whose picture was read.
QByteArray png(QSize size, int tag)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    test::codedPicture(size, tag).save(&buffer, "PNG");
    return bytes;
}

// A square magenta cursor of the given side with its hotspot at (1, 1); its side is what the
// pack's size check compares.
QByteArray cursor(int side)
{
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::magenta);
    return test::cursorBytes(img, QPoint(1, 1));
}

// An ASSERT here returns only from this helper, so a failed open does not stop the calling test by
// itself.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A program folder with one file of each kind, and a pack beside it.
class PackTest : public ::testing::Test {
protected:
    // The program folder holds ho001.vzp 20x30 with its 40x60 twin, kao01.jpg 10x8 with its 20x16
    // twin, a 32x32 cursor, two 16-bit PCM clips, a tune and mirel.dat. The pack folder starts
    // empty.
    PackTest()
    {
        QDir(root.path()).mkdir("program");
        QDir(root.path()).mkdir("pack");
        write(program("ho001.vzp"), png({20, 30}, 1));
        write(program("ho001@2x.vzp"), png({40, 60}, 2));
        write(program("kao01.jpg"), png({10, 8}, 3));
        write(program("kao01@2x.jpg"), png({20, 16}, 4));
        write(program("yubi.cur"), cursor(32));
        write(program("mirel00.wav"), wav(1, 16));
        write(program("mirel01.wav"), wav(1, 16));
        write(program("bgm01.mid"), kTune);
        write(program("mirel.dat"), " 1 ");
    }
    // The pack set with setPack is global; clearing it here keeps it out of the next test.
    ~PackTest() override { setPack(nullptr); }

    QString program(const QString& name) const { return root.filePath("program/" + name); }
    QString packed(const QString& name) const { return root.filePath("pack/" + name); }

    QTemporaryDir root;
};

TEST_F(PackTest, TakesWhatFitsAndRefusesTheRestSayingWhy)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;   // makes the pack file at the path
        State state;
        const char* reason;   // a part of the reason
    };
    // Turns fixed bytes into a maker that writes them at the pack path.
    const auto bytes = [](QByteArray b) { return [b](const QString& path) { write(path, b); }; };
    // kao01.jpg in the pack becomes a symlink to this regular file outside the pack, and the case
    // expects it Used.
    const QString outside = root.filePath("outside.png");
    write(outside, png({10, 8}, 9));
    // A clip need not match the one it replaces: mirel00.wav as float, 32-bit stereo at 44100 Hz
    // is Used. mirel.dat exists in the program folder yet is refused as no program name.
    const Case cases[] = {
        {"ho001.vzp", bytes(png({20, 30}, 11)), State::Used, ""},
        {"ho001@2x.vzp", bytes(png({40, 60}, 12)), State::Used, ""},
        {"kao01.jpg",
         [&](const QString& p) { ASSERT_EQ(::symlink(QFile::encodeName(outside), QFile::encodeName(p)), 0); },
         State::Used, ""},
        {"yubi.cur", bytes(cursor(32)), State::Used, ""},
        {"mirel00.wav", bytes(wav(3, 32, 2, 44100)), State::Used, ""},
        {"bgm01.mid", bytes(kTune), State::Used, ""},
        {"mirel01.wav", bytes(wav(2, 4)), State::Refused, "coded in a way the sound system does not play"},
        {"nothing.wav", bytes(wav(1, 16)), State::Refused, "not the name of one of the program's"},
        {"mirel.dat", bytes(" 2 "), State::Refused, "not the name of one of the program's"},
        {"kao01@2x.jpg", bytes(png({20, 16}, 13)), State::Used, ""},
        {"stray.txt", bytes("hello"), State::Refused, "not the name of one of the program's"},
    };
    for (const Case& c : cases)
        c.make(packed(c.name));

    const Pack pack(root.filePath("program"), root.filePath("pack"));
    for (const Case& c : cases) {
        const PackVerdict v = pack.judge(c.name);
        EXPECT_EQ(v.state, c.state) << c.name << ": " << v.reason.toStdString();
        EXPECT_TRUE(v.reason.contains(c.reason)) << c.name << ": " << v.reason.toStdString();
    }
    // A name with no pack file is Absent, and survey gives one verdict per pack file, here 11.
    EXPECT_EQ(pack.judge("kao02.jpg").state, State::Absent);
    EXPECT_EQ(pack.survey().size(), std::size(cases));
}

// What does not fit the file it would replace, or is no file to read at all.
TEST_F(PackTest, RefusesWhatDoesNotFitOrIsNoPlainFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;   // empty: made below
        const char* reason;
    };
    const Case cases[] = {
        {"ho001.vzp", png({21, 30}, 1), "it is 21x30 pixels, the picture it replaces 20x30"},
        {"ho001@2x.vzp", png({40, 60}, 1), "only beside its picture ho001.vzp"},   // its picture is refused
        {"kao01.jpg", "not a picture", "not a picture the program reads"},
        {"yubi.cur", cursor(16), "it is 16x16 pixels, the cursor it replaces 32x32"},
        {"mirel00.wav", "RIFF....WAVE", "no format chunk"},
        {"mirel01.wav", wav(1, 16).left(46), "data chunk is cut short"},
        {"bgm01.mid", "MThd", "not a MIDI file"},
    };
    for (const Case& c : cases)
        write(packed(c.name), c.bytes);
    const Pack pack(root.filePath("program"), root.filePath("pack"));
    for (const Case& c : cases) {
        const PackVerdict v = pack.judge(c.name);
        EXPECT_EQ(v.state, State::Refused) << c.name;
        EXPECT_TRUE(v.reason.contains(c.reason)) << c.name << ": " << v.reason.toStdString();
    }

    // Never waited on, never read beyond the cap.
    QDir(packed("")).removeRecursively();
    QDir(root.path()).mkdir("pack");
    ASSERT_EQ(::mkfifo(QFile::encodeName(packed("mirel00.wav")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(packed("bgm01.mid")).constData()), 0);
    ASSERT_EQ(::symlink("../program", QFile::encodeName(packed("kao01.jpg")).constData()), 0);
    ASSERT_EQ(::symlink("missing", QFile::encodeName(packed("yubi.cur")).constData()), 0);
    {
        QFile big(packed("ho001.vzp"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // resize sets a 64 MiB length without writing the data, so only the size check, not the
        // content, can refuse it.
        ASSERT_TRUE(big.resize(64 * 1024 * 1024));   // sparse
    }
    const Pack special(root.filePath("program"), root.filePath("pack"));
    for (const char* name : {"mirel00.wav", "bgm01.mid", "kao01.jpg"})
        EXPECT_TRUE(special.judge(name).reason.contains("not a regular file")) << name;
    EXPECT_TRUE(special.judge("yubi.cur").reason.contains("cannot be opened"))
        << special.judge("yubi.cur").reason.toStdString();
    EXPECT_TRUE(special.judge("ho001.vzp").reason.contains("larger than"))
        << special.judge("ho001.vzp").reason.toStdString();
    // A name climbing out of the pack folder is refused, not resolved to the program's file.
    EXPECT_EQ(special.judge("../program/ho001.vzp").state, State::Refused);
}

// Loaders read what the pack says; a refusal is named once on stderr and
// the program's own file is read.
TEST_F(PackTest, PictureBoxesReadThePackAndItsTwinsOrEnlargeThePackPicture)
{
    write(packed("ho001.vzp"), png({20, 30}, 11));   // no twin in the pack
    write(packed("kao01.jpg"), png({10, 8}, 13));
    write(packed("kao01@2x.jpg"), png({20, 16}, 14));
    // An 8x8 cursor against the program's 32x32 is refused; the loader then falls back to the
    // program's file and warns.
    write(packed("yubi.cur"), cursor(8));   // refused
    setPack(std::make_shared<Pack>(root.filePath("program"), root.filePath("pack")));

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    PictureBox box("p", {0, 0, 20, 30});
    box.folder = root.filePath("program");
    box.density = 2;
    ASSERT_TRUE(box.loadPicture("ho001.vzp"));
    // Tag 11 in blue is the pack picture; the program's own would show 1.
    EXPECT_EQ(qBlue(box.picture.pixel(5, 5)), 11);
    EXPECT_EQ(box.finePicture.size(), QSize(40, 60));
    EXPECT_EQ(qBlue(box.finePicture.pixel(5, 5)), 11);   // the pack picture enlarged, not the program's twin
    ASSERT_TRUE(box.loadPicture("kao01.jpg"));
    EXPECT_EQ(qBlue(box.picture.pixel(1, 1)), 13);
    EXPECT_EQ(qBlue(box.finePicture.pixel(1, 1)), 14);

    // Loading twice checks that the refusal is warned about once, not on every load.
    for (int i = 0; i < 2; ++i) {
        const auto hand = loadCursor(program("yubi.cur"));
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->pixmap().size(), QSize(32, 32));   // the program's own
    }
    // Restored before the asserts, so a failing count does not leave the handler installed for
    // later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join('\n').toStdString();
    EXPECT_TRUE(g_warnings[0].contains(packed("yubi.cur"))) << g_warnings[0].toStdString();
    EXPECT_TRUE(g_warnings[0].contains("the cursor it replaces 32x32")) << g_warnings[0].toStdString();

    // Files of other folders are never the pack's.
    EXPECT_EQ(programFile(root.filePath("ho001.vzp")), root.filePath("ho001.vzp"));
    EXPECT_EQ(programFile(program("mirel00.wav")), program("mirel00.wav"));
    // The twin is looked up in the pack when the pack has one. At density 1 there is no twin name
    // and the result is empty.
    EXPECT_EQ(programTwin(program("kao01.jpg"), 2), packed("kao01@2x.jpg"));
    EXPECT_EQ(programTwin(program("mirel00.wav"), 1), QString());
    // With no pack set, programFile returns its argument and programTwin gives the program
    // folder's @2x name.
    setPack(nullptr);
    EXPECT_EQ(programFile(program("ho001.vzp")), program("ho001.vzp"));
    EXPECT_EQ(programTwin(program("ho001.vzp"), 2), program("ho001@2x.vzp"));
}

// clipProblem and tuneProblem return an empty string for a file the sound system plays, else a
// reason. PCM at 8 and 16 bits passes, 12 bits does not; zero channels, a 10 Hz rate and an empty
// data chunk are each named.
TEST(PackSound, ClipsAndTunesTheSoundSystemPlays)
{
    EXPECT_EQ(clipProblem(wav(1, 16)), QString());
    EXPECT_EQ(clipProblem(wav(1, 8, 2, 8000)), QString());
    EXPECT_EQ(clipProblem(wav(7, 8)), QString());
    EXPECT_TRUE(clipProblem(wav(1, 12)).contains("format 1, 12 bits"));
    EXPECT_TRUE(clipProblem(wav(1, 16, 0)).contains("0 channels"));
    EXPECT_TRUE(clipProblem(wav(1, 16, 1, 10)).contains("sample rate"));
    EXPECT_TRUE(clipProblem(wav(1, 16, 1, 22050, 0)).contains("no sound data"));
    EXPECT_TRUE(clipProblem(kTune).contains("not a WAV file"));
    EXPECT_EQ(tuneProblem(kTune), QString());
    EXPECT_FALSE(tuneProblem(wav(1, 16)).isEmpty());
}

}   // namespace
