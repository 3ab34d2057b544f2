#include "platform/sound/hub.h"

#include "platform/sound/device.h"
#include "platform/sound/log.h"

#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>

namespace mirel::sound {

Q_LOGGING_CATEGORY(lcSound, "mirel.sound")

namespace {

// How long each output stays open after its last sound. The clips' closes
// soon: she speaks alone every few seconds, and while it is open it wakes
// 43 times a second; opened again, it sounds the next clip in its first
// buffer, sooner than a running one would. It still stays open past the
// short pause between one clip's end and the next of the same line. The
// music's stays open over a piece's end and its repeat.
constexpr int kClipsQuietAfterMs = 250;
constexpr int kMusicQuietAfterMs = 1000;

// General MIDI banks, best first: the small bank the program is installed
// with, then the system's default bank.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// MIREL_SOUNDFONT names another bank (for trying one out, and for tests).
QByteArray findSoundFont()
{
    if (qEnvironmentVariableIsSet("MIREL_SOUNDFONT")) {
        const QByteArray path = qgetenv("MIREL_SOUNDFONT");
        return QFileInfo(QFile::decodeName(path)).isReadable() ? path : QByteArray();
    }
    for (const char* path : kSoundFonts)
        if (QFileInfo(QString::fromLatin1(path)).isReadable())
            return QByteArray(path);
    return {};
}

// The program folder's pieces, read at the synthesizer's rate: the
// synthesizer holds only the presets they select (a piece opened later that
// selects others has them added), and when all of them are kept it is not
// loaded at all.
std::vector<std::shared_ptr<const Sequence>> folderTunes(int rate)
{
    std::vector<std::shared_ptr<const Sequence>> tunes;
    const QDir folder = QDir::current();
    for (const QString& name : folder.entryList({QStringLiteral("bgm*.mid")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        SequenceResult read =
            readSequence(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), rate);
        if (read.sequence)
            tunes.push_back(std::make_shared<const Sequence>(std::move(*read.sequence)));
    }
    return tunes;
}

// The user's cache folder for the kept tunes, or empty (after one line)
// when it cannot be made or written: then the synthesizer plays every time.
QString cacheFolder()
{
    const QString folder = keptFolder();
    QString why;
    if (prepareKeptFolder(folder, why))
        return folder;
    sayNothingKept(folder, why);
    return {};
}

}   // namespace

Hub* Hub::s_live = nullptr;

Hub::Hub(QObject* gui) : gui_(gui), voices_([gui](uint64_t token) { post(gui, token); }) {}

std::shared_ptr<Hub> Hub::open(QObject* gui)
{
    if (s_live) {
        qCWarning(lcSound) << "the sound output is open already; this one stays silent";
        return nullptr;
    }
    auto hub = std::make_shared<Hub>(gui);
    QString error;
    if (!hub->output_.start([h = hub.get()] { h->install(); }, error)) {
        qCWarning(lcSound).noquote() << "no sound output:" << error << "- the program runs silently";
        return nullptr;
    }
    const QByteArray soundFont = findSoundFont();
    if (!soundFont.isEmpty()) {
        MusicPlayer::Setup setup{soundFont, hub->rate(), kSynthSettings, cacheFolder()};
        hub->music_ = MusicPlayer::create(setup, folderTunes(MusicPlayer::synthRate(setup)), error);
    }
    if (hub->music_) {
        hub->music_->setNotices({[gui](uint64_t token) { post(gui, token); },
                                 [gui] { QMetaObject::invokeMethod(gui, &Hub::quietLive, Qt::QueuedConnection); }});
        hub->musicOutput_.setRender(&Hub::renderMusic, hub.get());
    } else if (soundFont.isEmpty()) {
        qCWarning(lcSound) << "no General MIDI sound bank (timgm6mb-soundfont); the music stays silent";
    } else {
        qCWarning(lcSound).noquote() << error << "- the music stays silent";
    }
    hub->open_ = true;
    s_live = hub.get();
    // Timers belong to the GUI thread, and this may be a worker.
    QMetaObject::invokeMethod(gui, &Hub::quietLive, Qt::QueuedConnection);
    return hub;
}

void Hub::shutdown()
{
    if (!open_)
        return;
    const auto devices = devices_;
    for (Device* device : devices)
        device->detach();
    devices_.clear();
    musicOutput_.close();
    output_.shutdown();
    voices_.closed();
    music_.reset();
    open_ = false;
    s_live = nullptr;
}

void Hub::install()
{
    voices_.install();
    if (sharedOutput_)
        Mix_HookMusic(&Hub::mixMusic, this);
}

// Some audio drivers (SDL's dummy driver among them) open one output at a
// time. Once one refuses the second, the music is rendered in the clips'
// output, as SDL_mixer's music, and that output stays open while either
// sounds.
void Hub::shareOneOutput()
{
    sharedOutput_ = true;
    if (output_.isOpen())
        Mix_HookMusic(&Hub::mixMusic, this);
}

void Hub::mixMusic(void* data, uint8_t* stream, int bytes)
{
    renderMusic(data, reinterpret_cast<int16_t*>(stream), bytes / 4);
}

namespace {
// The music at the user's loudness (as rendered at 100).
void scaleMusic(int16_t* samples, int count, int percent)
{
    if (percent >= 100)
        return;
    for (int i = 0; i < count; ++i)
        samples[i] = int16_t(samples[i] * percent / 100);
}
}   // namespace

void Hub::setVolume(bool music, int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (music)
        musicVolume_.store(percent, std::memory_order_relaxed);
    else
        voices_.setVolume(percent);
}

// The music's output: the synthesizer renders straight into SDL's buffer.
void Hub::renderMusic(void* data, int16_t* out, int frames)
{
    auto* hub = static_cast<Hub*>(data);
    hub->music_->render(out, frames);
    scaleMusic(out, frames * 2, hub->musicVolume_.load(std::memory_order_relaxed));
}

uint32_t Hub::add(Device* device)
{
    const uint32_t id = nextId_++;
    devices_.insert(id, device);
    return id;
}

bool Hub::wake(const QString& fileName, bool music)
{
    QString error;
    if (music && !sharedOutput_) {
        if (musicOutput_.ensureOpen(rate(), error)) {
            QMetaObject::invokeMethod(
                gui_,
                [] {
                    if (s_live)
                        s_live->musicOutput_.run();
                },
                Qt::QueuedConnection);
            return true;
        }
        if (!output_.isOpen()) {
            warnOnce(fileName, error);
            return false;
        }
        shareOneOutput();   // the clips' output holds the driver's only one
    }
    if (output_.ensureOpen(error))
        return true;
    if (!music && musicOutput_.isOpen()) {
        // The music's output holds the driver's only one: the clips' takes
        // the music over.
        musicOutput_.close();
        shareOneOutput();
        if (output_.ensureOpen(error))
            return true;
    }
    warnOnce(fileName, error);
    return false;
}

void Hub::quietSoon()
{
    const uint64_t check = ++quietChecks_;
    for (const bool music : {false, true})
        QTimer::singleShot(music ? kMusicQuietAfterMs : kClipsQuietAfterMs, gui_, [check, music] {
            if (s_live && s_live->quietChecks_ == check)
                s_live->closeIfQuiet(music);
        });
}

void Hub::quietLive()
{
    if (s_live)
        s_live->quietSoon();
}

void Hub::closeIfQuiet(bool music)
{
    if (music && musicOutput_.isOpen() && !(music_ && music_->sounding()))
        musicOutput_.close();
    const bool musicSounds = sharedOutput_ && music_ && music_->sounding();
    if (output_.isOpen() && !voices_.anyPlaying() && !musicSounds) {
        voices_.closed();
        output_.close();
    }
}

void Hub::startMusic(uint32_t owner, std::shared_ptr<const Sequence> sequence, uint64_t token)
{
    if (musicOwner_ != 0 && musicOwner_ != owner)
        if (Device* other = devices_.value(musicOwner_))
            other->lostStream();
    music_->start(std::move(sequence), token);
    musicOwner_ = owner;
}

void Hub::haltMusic()
{
    music_->halt();
    musicOwner_ = 0;
    quietSoon();
}

void Hub::warnOnce(const QString& fileName, const QString& why)
{
    const QString key = QFileInfo(fileName).absoluteFilePath();
    if (warned_.contains(key))
        return;
    warned_.insert(key);
    qCWarning(lcSound).noquote() << QStringLiteral("cannot play \"%1\" (%2); it stays silent").arg(fileName, why);
}

void Hub::post(QObject* gui, uint64_t token)
{
    if (token != 0)
        QMetaObject::invokeMethod(
            gui, [token] { deliver(token); }, Qt::QueuedConnection);
}

// On the GUI thread: hands a notice from the audio thread to its device, if
// both the system and the device still exist.
void Hub::deliver(uint64_t token)
{
    if (!s_live)
        return;
    if (Device* device = s_live->devices_.value(uint32_t(token >> 32)))
        device->finished(uint32_t(token));
}

}   // namespace mirel::sound
