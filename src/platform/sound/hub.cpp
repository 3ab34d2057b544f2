#include "platform/sound/hub.h"

#include "platform/sound/device.h"
#include "platform/sound/log.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace mirel::sound {

Q_LOGGING_CATEGORY(lcSound, "mirel.sound")

namespace {

// How long the output stays open after the last sound: long enough that the
// clips and the repeats of a conversation do not reopen it each time.
constexpr int kQuietAfterMs = 1000;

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

} // namespace

Hub* Hub::s_live = nullptr;

Hub::Hub(QObject* gui)
    : gui_(gui), voices_([gui](uint64_t token) { post(gui, token); })
{
}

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
    if (!soundFont.isEmpty())
        hub->music_ = MusicEngine::create(soundFont, hub->rate(), kSynthSettings, error);
    if (hub->music_) {
        hub->music_->setNotices({[gui](uint64_t token) { post(gui, token); },
                                 [gui] { QMetaObject::invokeMethod(gui, &Hub::quietLive, Qt::QueuedConnection); }});
        // The hook is set under SDL_mixer's lock, after the engine exists.
        Mix_HookMusic(&Hub::mixMusic, hub.get());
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
    output_.shutdown();
    voices_.closed();
    music_.reset();
    open_ = false;
    s_live = nullptr;
}

void Hub::install()
{
    voices_.install();
    if (music_)
        Mix_HookMusic(&Hub::mixMusic, this);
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
} // namespace

void Hub::setVolume(bool music, int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (music)
        musicVolume_.store(percent, std::memory_order_relaxed);
    else
        voices_.setVolume(percent);
}

// The music stream: the synthesizer renders straight into SDL_mixer's
// buffer, before the clips are mixed on top of it.
void Hub::mixMusic(void* data, uint8_t* stream, int bytes)
{
    auto* hub = static_cast<Hub*>(data);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (channels == 2) {
        auto* out = reinterpret_cast<int16_t*>(stream);
        hub->music_->render(out, bytes / 4);
        scaleMusic(out, bytes / 2, hub->musicVolume_.load(std::memory_order_relaxed));
        return;
    }
    // An output that would not take stereo: the left and right music go to
    // its first two channels (a mono output gets the left one).
    const int frames = bytes / (2 * channels);
    thread_local std::vector<int16_t> stereo;
    stereo.assign(size_t(frames) * 2, 0);
    hub->music_->render(stereo.data(), frames);
    scaleMusic(stereo.data(), frames * 2, hub->musicVolume_.load(std::memory_order_relaxed));
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < std::min(channels, 2); ++c)
            out[i * channels + c] = stereo[size_t(i) * 2 + size_t(c)];
}

uint32_t Hub::add(Device* device)
{
    const uint32_t id = nextId_++;
    devices_.insert(id, device);
    return id;
}

bool Hub::wake(const QString& fileName)
{
    QString error;
    if (output_.ensureOpen(error))
        return true;
    warnOnce(fileName, error);
    return false;
}

void Hub::quietSoon()
{
    const uint64_t check = ++quietChecks_;
    QTimer::singleShot(kQuietAfterMs, gui_, [check] {
        if (s_live && s_live->quietChecks_ == check)
            s_live->closeIfQuiet();
    });
}

void Hub::quietLive()
{
    if (s_live)
        s_live->quietSoon();
}

void Hub::closeIfQuiet()
{
    if (!output_.isOpen() || voices_.anyPlaying() || (music_ && music_->sounding()))
        return;
    voices_.closed();
    output_.close();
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
        QMetaObject::invokeMethod(gui, [token] { deliver(token); }, Qt::QueuedConnection);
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

} // namespace mirel::sound
