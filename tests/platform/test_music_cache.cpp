// Tunes kept rendered in the cache folder: played from there as the
// synthesizer plays them, checked before they play, rendered again when
// damaged, never half read, the folder kept small, and the synthesizer as
// before where the folder cannot be written.

#include "platform/sound/hub.h"
#include "platform/sound/kept_music.h"
#include "platform/sound/music_player.h"
#include "platform/sound/sequence.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

#include <unistd.h>

namespace {

using namespace mirel::sound;

// A fixed SoundFont bank; the tests that synthesize need it installed at this path.
constexpr const char* kBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kOutputRate = 44100;

// Returns null when the file is missing or cannot be read as a sequence. The rate is the
// synthesizer's, since the sequence is timed for the rate it is played at.
std::shared_ptr<const Sequence> tune(const char* name, int rate)
{
    QFile file(QStringLiteral(MIREL_PROGRAM_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    SequenceResult read =
        readSequence(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), rate);
    // The player's start takes shared ownership, so the parsed sequence is moved into a shared
    // pointer.
    return read.sequence ? std::make_shared<const Sequence>(std::move(*read.sequence)) : nullptr;
}

// Every player in these tests gets the same bank, rate and settings, so a tune kept by one matches
// what the next one asks for.
MusicPlayer::Setup setupIn(const QString& folder) { return {QByteArray(kBank), kOutputRate, kSynthSettings, folder}; }

// What a player gave for a piece played from its start to its ring-out, in
// the output's buffers.
struct Played {
    // Interleaved left and right samples, two per frame, as the buffer below is sized.
    std::vector<int16_t> samples;
    int64_t doneAfter = -1;   // output frames written when the end notice came
    int64_t silentAfter = -1;
};

Played play(MusicPlayer& player, const std::shared_ptr<const Sequence>& piece)
{
    constexpr int kFrames = 4096;   // the music output's buffer
    Played out;
    int64_t written = 0;
    // The notices capture out and written by reference and are cleared before this function
    // returns. The token passed to start must come back in the end notice.
    player.setNotices({[&](uint64_t token) {
                           EXPECT_EQ(token, 7u);
                           // The notice comes during render, before written counts that buffer, so
                           // adding kFrames gives the frames through the end of the buffer in
                           // which it came.
                           out.doneAfter = written + kFrames;
                       },
                       [&] { out.silentAfter = written + kFrames; }});
    player.prepare(*piece);
    player.start(piece, 7);
    std::vector<int16_t> buffer(size_t(kFrames) * 2);
    // Stops once the player falls quiet, or after 600 seconds of output (26,460,000 frames at
    // 44100), so a tune that never ends cannot hang the test.
    while (player.sounding() && written < int64_t(600) * kOutputRate) {
        // Zeroed so that each buffer starts from silence.
        std::fill(buffer.begin(), buffer.end(), 0);
        player.render(buffer.data(), kFrames);
        out.samples.insert(out.samples.end(), buffer.begin(), buffer.end());
        written += kFrames;
    }
    player.setNotices({});
    return out;
}

// The sound system's lines, kept while it lives.
class SoundLines {
public:
    // The handler is static because Qt takes a plain function pointer, so one instance should live
    // at a time. The constructor clears lines kept by an earlier one, and the destructor puts the
    // earlier handler back.
    SoundLines()
    {
        std::lock_guard lock(mutex_);
        kept_.clear();
        previous_ = qInstallMessageHandler(&SoundLines::keep);
    }
    ~SoundLines() { qInstallMessageHandler(previous_); }
    QStringList taken() const
    {
        std::lock_guard lock(mutex_);
        return kept_;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // Only the sound category is kept; messages of other categories are dropped while this
        // handler is installed.
        if (QLatin1String(context.category) == QLatin1String("mirel.sound")) {
            // The lock pairs with the one in taken(), so a copy is never made while a line is
            // being added.
            std::lock_guard lock(mutex_);
            kept_ << message;
        }
    }
    static inline std::mutex mutex_;
    static inline QStringList kept_;
    QtMessageHandler previous_ = nullptr;
};

void setAge(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Ages the file by moving its modification time back, which is what the trimming below judges
    // use by.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

QStringList keptFiles(const QString& folder)
{
    // Only the .pcm names, sorted; the hidden .tmp files being written do not match.
    return QDir(folder).entryList({QStringLiteral("*.pcm")}, QDir::Files, QDir::Name);
}

// Keeps `piece` in `folder` the way a first start does: synthesized, kept
// in the background.
void keepByPlaying(const QString& folder, const std::shared_ptr<const Sequence>& piece, Played* synthesized = nullptr)
{
    QString error;
    // Nothing is kept yet, so this player must load the synthesizer, and the tune is kept only
    // after it has played; waitForKeeping waits for the background writing to end.
    auto first = MusicPlayer::create(setupIn(folder), {piece}, error);
    ASSERT_NE(first, nullptr) << error.toStdString();
    EXPECT_TRUE(first->synthesizerLoaded());
    EXPECT_FALSE(first->isKept(*piece));
    const Played played = play(*first, piece);
    first->waitForKeeping();
    EXPECT_TRUE(first->isKept(*piece));
    if (synthesized)
        *synthesized = played;
}

TEST(KeptMusic, PlaysSampleForSampleLikeTheSynthesizerWithoutLoadingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("music"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // An entry used long ago fills the folder: keeping a tune drops it.
    const QString old = folder + QStringLiteral("/00000000000000aa.pcm");
    {
        QFile filler(old);
        // Fills the folder to 1000 bytes under the limit with an entry a day old, so keeping the
        // tune pushes it over and the old entry must go.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly) && filler.resize(kCacheLimit - 1000));
    }
    setAge(old, 86400);

    const auto piece = tune("bgm100.mid", MusicPlayer::synthRate(setupIn(folder)));
    ASSERT_NE(piece, nullptr);
    Played synthesized;
    keepByPlaying(folder, piece, &synthesized);
    EXPECT_FALSE(QFileInfo::exists(old)) << "the oldest entry went to keep the folder under its limit";
    EXPECT_EQ(keptFiles(folder).size(), 1);

    QString error;
    auto later = MusicPlayer::create(setupIn(folder), {piece}, error);
    ASSERT_NE(later, nullptr);
    // Every tune the player is given is kept, so neither the synthesizer nor the bank is loaded.
    EXPECT_FALSE(later->synthesizerLoaded()) << "every tune is kept: no synthesizer, no bank";
    const Played kept = play(*later, piece);
    EXPECT_FALSE(later->synthesizerLoaded());

    EXPECT_EQ(kept.doneAfter, synthesized.doneAfter) << "Done after the same frame";
    EXPECT_GT(synthesized.doneAfter, 0);
    EXPECT_EQ(kept.silentAfter, synthesized.silentAfter) << "the same ring-out";
    ASSERT_EQ(kept.samples.size(), synthesized.samples.size());
    // Every second frame is a synthesizer frame as it is; the frames the
    // interpolator puts between them differ by the rounding of its input
    // to 16 bits: one step at most.
    int worst = 0;
    size_t unequalEven = 0;
    // i indexes interleaved samples, so i / 2 is the frame; frames 0, 2, 4 and so on must match
    // exactly, and every sample may differ by 1 at most.
    for (size_t i = 0; i < kept.samples.size(); ++i) {
        const int d = std::abs(int(kept.samples[i]) - int(synthesized.samples[i]));
        worst = std::max(worst, d);
        if ((i / 2) % 2 == 0 && d != 0)
            ++unequalEven;
    }
    EXPECT_EQ(unequalEven, 0u);
    EXPECT_LE(worst, 1);
    EXPECT_GT(*std::max_element(kept.samples.begin(), kept.samples.end()), 1000) << "it is music, not silence";
}

// ---- faults -------------------------------------------------------------------

struct Damage {
    const char* name;
    std::function<void(QFile&)> apply;
};

// Lets GoogleTest name a parameter by its name in failure messages.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class KeptMusicDamaged : public testing::TestWithParam<Damage> {};

TEST_P(KeptMusicDamaged, IsRenderedAgainWithOneLine)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("music"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto piece = tune("bgm100.mid", MusicPlayer::synthRate(setupIn(folder)));
    ASSERT_NE(piece, nullptr);
    keepByPlaying(folder, piece);
    const QStringList files = keptFiles(folder);
    ASSERT_EQ(files.size(), 1);
    {
        QFile file(folder + QLatin1Char('/') + files[0]);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The file is closed at the end of this scope, before the new player reads it.
        GetParam().apply(file);
    }

    std::unique_ptr<MusicPlayer> again;
    {
        const SoundLines lines;
        QString error;
        again = MusicPlayer::create(setupIn(folder), {piece}, error);
        ASSERT_NE(again, nullptr);
        // Exactly one line, whatever the damage, and it says the tune is rendered again.
        ASSERT_EQ(lines.taken().size(), 1) << lines.taken().join(u'\n').toStdString();
        EXPECT_TRUE(lines.taken()[0].contains(QLatin1String("rendered again")));
    }
    EXPECT_FALSE(again->isKept(*piece));
    EXPECT_TRUE(again->synthesizerLoaded()) << "the damaged tune is synthesized";
    // The damaged file is removed when it is found, not left to be read again.
    EXPECT_TRUE(keptFiles(folder).isEmpty()) << "the damaged file is gone";
    const Played played = play(*again, piece);
    EXPECT_GT(played.doneAfter, 0);
    again->waitForKeeping();
    EXPECT_TRUE(again->isKept(*piece));

    QString error;
    auto later = MusicPlayer::create(setupIn(folder), {piece}, error);
    // A third player finds the tune kept again in full and so needs no synthesizer.
    EXPECT_FALSE(later->synthesizerLoaded()) << "kept again, and whole";
}

INSTANTIATE_TEST_SUITE_P(Faults, KeptMusicDamaged,
                         testing::Values(Damage{"a_flipped_sample",
                                                [](QFile& f) {
                                                    // getChar moves past the byte, so the position is
                                                    // set again before the flipped byte is written over
                                                    // it.
                                                    f.seek(kKeptHeaderSize + 100000);
                                                    char c = 0;
                                                    f.getChar(&c);
                                                    f.seek(kKeptHeaderSize + 100000);
                                                    f.putChar(char(c ^ 0x10));
                                                }},
                                         Damage{"truncated", [](QFile& f) { f.resize(f.size() - 4096); }},
                                         Damage{"a_foreign_file",
                                                [](QFile& f) {
                                                    // Truncated to nothing and then refilled, so the
                                                    // file keeps the name but none of the form.
                                                    f.resize(0);
                                                    f.write(QByteArray(5000, 'x'));
                                                }},
                                         Damage{"a_damaged_header",
                                                [](QFile& f) {
                                                    f.seek(33);   // the frames
                                                    f.putChar(char(0x7F));
                                                }}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A tune being written is never seen under its name: another program
// looking for it finds nothing, then the whole tune.
TEST(KeptMusic, AHalfWrittenTuneIsNotThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only these header fields are set; open compares what it finds against this header and key.
    KeptHeader header;
    header.synthRate = 22050;
    header.outputRate = 44100;
    header.key = 0x1234;
    const std::vector<int16_t> frames(2000, 1234);
    KeptWriter writer(dir.path(), header);
    writer.append(frames.data(), 1000);
    QString damaged;
    // Before finish nothing is under the final name, and damaged stays empty: a missing tune is
    // not a damaged one.
    EXPECT_EQ(KeptTune::open(keptPath(dir.path(), 0x1234), 0x1234, header, damaged), nullptr);
    EXPECT_TRUE(damaged.isEmpty());
    writer.append(frames.data(), 1000);
    ASSERT_NE(writer.finish(), nullptr) << writer.error().toStdString();
    const auto tune = KeptTune::open(keptPath(dir.path(), 0x1234), 0x1234, header, damaged);
    ASSERT_NE(tune, nullptr) << damaged.toStdString();
    EXPECT_EQ(tune->header().frames, 2000);
    std::vector<int16_t> back(4000);
    // Worked: the tune holds 2000 frames, so a read of 1000 from frame 1500 gets 500; those fill
    // 1000 samples, the last at index 999.
    EXPECT_EQ(tune->read(1500, 1000, back.data()), 500);
    EXPECT_EQ(back[999], 1234);
    // The file is named by its key in 16 hex digits, and the hidden temporary file is gone once
    // finish moves it into place.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("0000000000001234.pcm")})
        << "no temporary file is left";
}

TEST(KeptMusic, AFullFolderDropsTheEntriesUsedLongestAgo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Entry {
        const char* name;
        int ageSeconds;
        bool stays;
    };
    const Entry entries[] = {
        {"000000000000000a.pcm", 3 * 3600, false},   // used longest ago
        {"000000000000000b.pcm", 2 * 3600, true},       {"000000000000000c.pcm", 60, true},
        {".000000000000000d-1-0.tmp", 2 * 3600, false},   // left by a program that ended while writing
        {".000000000000000e-1-0.tmp", 10, true},          // being written now
    };
    for (const Entry& e : entries) {
        const QString path = dir.filePath(QLatin1String(e.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1000));
        file.close();
        setAge(path, e.ageSeconds);
    }
    // Worked: the three .pcm entries make 3000 bytes, over 2500, so the oldest, a, goes; the .tmp
    // left two hours ago goes for its age, while the one 10 seconds old stays.
    trimKept(dir.path(), 2500);
    for (const Entry& e : entries)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QLatin1String(e.name))), e.stays) << e.name;
}

// ---- a cache folder that cannot be written ----------------------------------------

class ScopedCacheHome {
public:
    // Points XDG_CACHE_HOME at the given folder while the object lives, so the cache folder is
    // looked for there.
    explicit ScopedCacheHome(const QString& path) : old_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path));
    }
    ~ScopedCacheHome() { qputenv("XDG_CACHE_HOME", old_); }

private:
    QByteArray old_;
};

struct Unwritable {
    const char* name;
    // Builds the fault under the given cache home; the test asserts it returned true.
    std::function<bool(const QString& home)> make;   // false: not possible here
};

void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.name; }

class KeptMusicUnwritable : public testing::TestWithParam<Unwritable> {};

TEST_P(KeptMusicUnwritable, TheSynthesizerPlaysAsBeforeWithOneLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(GetParam().make(home));
    const ScopedCacheHome cacheHome(home);
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    // SDL's dummy driver lets the sound hub open without an audio device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(MIREL_PROGRAM_DIR));   // where the tunes are

    std::shared_ptr<Hub> hub;
    QStringList said;
    {
        const SoundLines lines;
        hub = Hub::open(qApp);
        said = lines.taken();
    }
    // Restored before the assertions, since a failing ASSERT returns at once and would leave them
    // changed for the next test.
    QDir::setCurrent(previous);
    qputenv("SDL_AUDIODRIVER", driver);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->music(), nullptr);
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].contains(QLatin1String("cannot be kept"))) << said[0].toStdString();
    // Without a usable cache the music is synthesized as before.
    EXPECT_TRUE(hub->music()->synthesizerLoaded());

    const auto piece = tune("bgm100.mid", hub->musicRate());
    ASSERT_NE(piece, nullptr);
    hub->prepareMusic(*piece);
    hub->startMusic(1, piece, 5);
    EXPECT_TRUE(hub->music()->sounding());
    hub->haltMusic();
    hub->music()->waitForKeeping();
    // Nothing could be written, so after the keeping ends the tune is still not kept.
    EXPECT_FALSE(hub->music()->isKept(*piece));
    hub->shutdown();
}

INSTANTIATE_TEST_SUITE_P(Faults, KeptMusicUnwritable,
                         testing::Values(Unwritable{"a_file_where_the_folder_goes",
                                                    [](const QString& home) {
                                                        QFile file(home);
                                                        // A plain file stands where the cache folder should
                                                        // be made.
                                                        return file.open(QIODevice::WriteOnly);
                                                    }},
                                         Unwritable{"a_read_only_folder",
                                                    [](const QString& home) {
                                                        // The music folder is made under the cache home, in
                                                        // a folder named after the application.
                                                        const QString program = home + QLatin1Char('/') +
                                                                                QCoreApplication::applicationName();
                                                        QDir().mkpath(program);
                                                        // File permissions do not hold back the superuser,
                                                        // so for root the music folder is instead a link
                                                        // into /proc.
                                                        if (geteuid() != 0) {
                                                            QDir().mkpath(program + QStringLiteral("/music"));
                                                            return QFile::setPermissions(
                                                                program + QStringLiteral("/music"),
                                                                QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                                                        }
                                                        // The superuser writes any folder, but not this one.
                                                        return QFile::link(QStringLiteral("/proc/self/fdinfo"),
                                                                           program + QStringLiteral("/music"));
                                                    }}),
                         [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

}   // namespace
