#include "platform/sdl_sound.h"

#include "platform/logging.h"

#include "../../tools/music/midi_length.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QSet>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// How a device behaves
// --------------------
// "Open"  reads the file named by FileName (relative to the current
//         directory) and loads it; on an open device it first closes it, so
//         it reopens on the current FileName. A file that cannot be read or
//         played (for MIDI: anything but a well-formed Standard MIDI File)
//         leaves the device closed and silent; the first failure for a file
//         is reported once on stderr, later ones are not.
// "close" stops and releases. A sequencer device stops the music stream only
//         when its own piece is in it.
// "stop"  pauses at the current position.
// "play"  starts at the current position and returns at once. At the end of
//         the piece it does nothing ("prev" first).
// "prev"  stops and goes back to the start. A MIDI piece cannot be rewound in
//         SDL_mixer, so it is loaded afresh before it plays again: a spare
//         copy, loaded while the piece plays, lets that happen at once.
//
// Loading a MIDI piece builds a FluidSynth synthesizer with the whole sound
// bank, which takes a tenth of a second; it happens on a worker thread, so
// that "Open" returns at once and the window that opened it shows without
// waiting. A "play" that comes before the load has finished starts the piece
// as soon as it is loaded; "stop", "prev", "close" or "Open" before then
// call that start off (the piece stays at its start). Another piece taking
// the music stream first waits for that start, so that it still takes the
// stream over as it would have.
//
// Done is raised only when playback started by "play" runs to its end by
// itself. Playback interrupted by "close", "stop", "prev", "Open" or by
// another sequencer device taking the music stream never raises it: every
// command moves the device to a new generation, and a notice from an older
// generation is dropped. The Notify, Wait and Shareable properties are
// accepted and change nothing.
//
// The end of a MIDI piece
// -----------------------
// FluidSynth reports the end of a piece seconds after its last note (its
// player waits for the voices and its own buffers to run out), which would
// leave a long silence before a repeat. The length of the piece (up to its
// last End-of-Track, through the tempo map) is read from the file itself,
// and the frames of music actually mixed are counted in the mixer's
// post-mix hook; when the count reaches the length, Done is queued to the
// GUI thread. Counting mixed frames rather than wall-clock time keeps the
// end on the last note even when the output runs slower or faster than the
// clock. The ring-out of the last notes plays on after Done until the next
// command; a repeat ("prev", "play") cuts it. For a file whose length cannot
// be read (an empty piece), SDL_mixer's own end notice raises Done.

namespace mirel {
namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kNotifySuccessful = 1; // the notify code of a playback that ran to its end

// General MIDI banks, best first: the small bank the program is installed
// with, then the system's default bank.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// What the audio thread shares with the GUI thread, guarded by `mutex`.
// SDL_mixer calls the hooks below with its audio lock held, so the lock order
// is SDL's lock, then `mutex`: the GUI thread never calls into SDL_mixer
// while it holds `mutex`.
struct AudioShared {
    std::mutex mutex;
    QObject* gui = nullptr;
    int bytesPerFrame = 4;
    quint64 musicToken = 0;    // the piece in the music stream; 0 = none
    bool counting = false;     // its frames are being mixed
    qint64 musicFrames = 0;    // frames mixed since it started
    qint64 musicEndFrames = 0; // its length; 0 = unknown
    bool endPosted = false;
    std::vector<quint64> channelTokens; // the clip on each channel; 0 = none
};

AudioShared* g_shared = nullptr; // set while the hooks are installed

void postFinished(AudioShared& s, quint64 token);

void SDLCALL onMusicFinished()
{
    if (AudioShared* s = g_shared) {
        std::lock_guard lock(s->mutex);
        postFinished(*s, s->musicToken);
    }
}

void SDLCALL onChannelFinished(int channel)
{
    if (AudioShared* s = g_shared) {
        std::lock_guard lock(s->mutex);
        if (channel >= 0 && size_t(channel) < s->channelTokens.size())
            postFinished(*s, s->channelTokens[size_t(channel)]);
    }
}

void SDLCALL onPostMix(void*, Uint8*, int bytes)
{
    if (AudioShared* s = g_shared) {
        std::lock_guard lock(s->mutex);
        if (!s->counting)
            return;
        s->musicFrames += bytes / s->bytesPerFrame;
        if (s->musicEndFrames > 0 && !s->endPosted && s->musicFrames >= s->musicEndFrames) {
            s->endPosted = true;
            postFinished(*s, s->musicToken);
        }
    }
}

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

// Without a sound card ALSA writes its own lines on stderr while SDL tries to
// open the output; SDL's error already says why in one. The handler is
// swapped only while the output opens, and only if ALSA is loaded.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void setAlsaErrorHandler(AlsaErrorHandler handler)
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    using Setter = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<Setter>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(handler);
    dlclose(alsa);
}

// A loaded MIDI piece, or why it could not be loaded (SDL's error text is
// kept per thread, so it travels with the result).
struct LoadedMusic {
    Mix_Music* music = nullptr;
    QString error;
};

// Builds a synthesizer for the piece. Loads run one at a time, on whatever
// thread calls this.
LoadedMusic loadMidi(const QByteArray& bytes)
{
    static std::mutex loading;
    std::lock_guard lock(loading);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    LoadedMusic loaded;
    loaded.music = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (!loaded.music)
        loaded.error = QString::fromUtf8(Mix_GetError());
    return loaded;
}

// A synthesizer holds megabytes in many small blocks; once freed, they go
// back to the system instead of staying in the heap.
void freeMusic(Mix_Music* music)
{
    if (!music)
        return;
    Mix_FreeMusic(music);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

class SdlDevice;

// The open output: SDL audio, SDL_mixer, the hooks, the channels and the one
// music stream. Shared by the system and its devices, so that a device that
// outlives the system finds it closed instead of dangling.
class Mixer {
public:
    static std::shared_ptr<Mixer> open(QObject* gui);
    ~Mixer() { shutdown(); }
    void shutdown();

    bool isOpen() const { return open_; }
    bool canPlayMidi() const { return midi_; }
    int rate() const { return rate_; }
    QObject* gui() const { return shared_.gui; }

    quint32 add(SdlDevice* device);
    void remove(quint32 id) { devices_.remove(id); }

    int takeChannel();
    void releaseChannel(int channel);
    void setChannelToken(int channel, quint64 token);

    quint32 musicOwner() const { return musicOwner_; }
    // `asked` orders the starts: see nextStart.
    bool startMusic(quint32 owner, Mix_Music* music, qint64 endFrames, quint64 token, quint64 asked);
    quint64 nextStart() { return ++starts_; }
    void pauseMusic();
    void resumeMusic(quint64 token);
    void haltMusic();
    void disarmMusic();

    void warnOnce(const QString& fileName, const QString& why);

    // Runs on the GUI thread: hands a notice from the audio thread to its
    // device, if both the output and the device still exist.
    static void deliver(quint64 token);
    // Runs on the GUI thread: load `serial` of the device has finished.
    static void deliverLoaded(quint32 id, quint64 serial);

private:
    static Mixer* s_live;
    static quint32 s_nextId;

    AudioShared shared_;
    bool open_ = false;
    bool midi_ = false;
    int rate_ = kRate;
    QHash<quint32, SdlDevice*> devices_;
    std::vector<int> freeChannels_;
    int channelsUsed_ = 0;
    quint32 musicOwner_ = 0;
    quint64 starts_ = 0; // "play" commands that started music, in order
    QSet<QString> warned_;
};

Mixer* Mixer::s_live = nullptr;
quint32 Mixer::s_nextId = 1;

void postFinished(AudioShared& s, quint64 token)
{
    if (token != 0)
        QMetaObject::invokeMethod(s.gui, [token] { Mixer::deliver(token); }, Qt::QueuedConnection);
}

class SdlDevice final : public SoundDevice {
public:
    SdlDevice(std::shared_ptr<Mixer> mixer, const QString& name)
        : mixer_(std::move(mixer)), name_(name)
    {
        if (mixer_->isOpen())
            id_ = mixer_->add(this);
    }

    ~SdlDevice() override
    {
        if (!mixer_->isOpen())
            return;
        release();
        mixer_->releaseChannel(channel_);
        mixer_->remove(id_);
    }

    void setNotify(bool) override {}
    void setWait(bool) override {}
    void setShareable(bool) override {}
    void setDeviceType(const QString& type) override { deviceType_ = type; }
    void setFileName(const QString& fileName) override { fileName_ = fileName; }

    void command(const QString& name) override
    {
        if (!mixer_->isOpen())
            return;
        if (name == QLatin1String("Open"))
            open();
        else if (name == QLatin1String("close"))
            release();
        else if (name == QLatin1String("stop"))
            stop();
        else if (name == QLatin1String("play"))
            play();
        else if (name == QLatin1String("prev"))
            prev();
    }

    // The output is closing: let go of everything while SDL_mixer still runs.
    void detach()
    {
        release();
        channel_ = -1;
    }

    // Another device has started its piece in the music stream.
    void lostStream()
    {
        bump();
        if (state_ == State::Playing || state_ == State::Paused)
            state_ = State::AtStart; // a MIDI piece cannot resume once it has left the stream
    }

    // A load has finished (its result follows at once): if it is the
    // piece's, a start that waited for it happens now.
    void loadFinished(quint64 serial)
    {
        if (serial == loadingSerial_ && loading_.valid())
            settle();
    }

    // Waits for the piece being loaded, if any, and makes a start that
    // waited for it happen.
    void settle()
    {
        if (!loading_.valid())
            return;
        const LoadedMusic loaded = loading_.get();
        if (!loaded.music) {
            mixer_->warnOnce(fileName_, loaded.error);
            startWhenLoaded_ = false;
            release();
            return;
        }
        music_ = loaded.music;
        if (startWhenLoaded_) {
            startWhenLoaded_ = false;
            startMidi();
        }
    }

    // The start waits for the load; it was asked for as start number `asked`.
    bool startsWhenLoaded(quint64 before) const { return startWhenLoaded_ && startAsked_ < before; }
    bool loadDone() const
    {
        return loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // A notice from the audio thread, on the GUI thread.
    void finished(quint32 generation)
    {
        if (generation != generation_ || state_ != State::Playing)
            return;
        bump();
        state_ = State::AtEnd;
        if (kind_ == Kind::Wave)
            mixer_->setChannelToken(channel_, 0);
        else if (mixer_->musicOwner() == id_)
            mixer_->disarmMusic();
        const auto notify = done; // the handler may destroy this device
        if (notify)
            notify(kNotifySuccessful);
    }

private:
    enum class Kind { None, Wave, Midi };
    enum class State { Closed, AtStart, Playing, Paused, AtEnd };

    quint64 token() const { return (quint64(id_) << 32) | generation_; }
    void bump() { generation_ = generation_ == 0xFFFFFFFFu ? 1 : generation_ + 1; }

    Kind kindToOpen() const
    {
        if (deviceType_.compare(QLatin1String("sequencer"), Qt::CaseInsensitive) == 0)
            return Kind::Midi;
        if (deviceType_.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) == 0)
            return Kind::Wave;
        if (!deviceType_.isEmpty())
            return Kind::None;
        // No device type: chosen by the file's extension.
        const QString suffix = QFileInfo(fileName_).suffix().toLower();
        return suffix == QLatin1String("mid") || suffix == QLatin1String("midi")
                       || suffix == QLatin1String("rmi")
                   ? Kind::Midi
                   : Kind::Wave;
    }

    // Loads the piece on a worker thread; `loadFinished` follows on the GUI
    // thread with the serial number of the load.
    std::future<LoadedMusic> loadInBackground(quint64 serial)
    {
        return std::async(std::launch::async, [bytes = midiBytes_, gui = mixer_->gui(), id = id_, serial] {
            LoadedMusic loaded = loadMidi(bytes);
            // SDL keeps its error text in storage per thread that only its
            // own threads free at their end; this one is not SDL's.
            SDL_TLSCleanup();
            QMetaObject::invokeMethod(
                gui, [id, serial] { Mixer::deliverLoaded(id, serial); }, Qt::QueuedConnection);
            return loaded;
        });
    }

    void open()
    {
        release();
        kind_ = kindToOpen();
        if (fileName_.isEmpty())
            return;
        if (kind_ == Kind::None) {
            mixer_->warnOnce(fileName_, QStringLiteral("unknown device type \"%1\"").arg(deviceType_));
            return;
        }
        if (kind_ == Kind::Midi && !mixer_->canPlayMidi())
            return; // said once when the output was opened
        QFile file(fileName_);
        if (!file.open(QIODevice::ReadOnly)) {
            mixer_->warnOnce(fileName_, file.errorString());
            return;
        }
        const QByteArray bytes = file.readAll();
        if (kind_ == Kind::Wave) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
            chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
            if (!chunk_) {
                mixer_->warnOnce(fileName_, QString::fromUtf8(Mix_GetError()));
                return;
            }
            if (channel_ < 0)
                channel_ = mixer_->takeChannel();
        } else {
            // Only well-formed files go to FluidSynth: it would take a broken
            // one, report its end at once and complain on every repeat.
            const std::span data(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            if (const auto parsed = music::smf::read(data); !parsed.file) {
                mixer_->warnOnce(fileName_, QStringLiteral("not a Standard MIDI File: %1")
                                                .arg(QString::fromStdString(parsed.error)));
                return;
            }
            midiBytes_ = bytes;
            loadingSerial_ = ++loadSerials_;
            loading_ = loadInBackground(loadingSerial_);
            const auto ms = music::midiLengthMs(data);
            endFrames_ = ms && *ms > 0 ? *ms * mixer_->rate() / 1000 : 0;
            musicUsed_ = false;
        }
        state_ = State::AtStart;
    }

    // "close": stops and releases; the channel stays with the device.
    void release()
    {
        bump();
        if (chunk_) {
            mixer_->setChannelToken(channel_, 0);
            Mix_HaltChannel(channel_);
            Mix_FreeChunk(chunk_);
            chunk_ = nullptr;
        }
        startWhenLoaded_ = false;
        if (loading_.valid())
            freeMusic(loading_.get().music);
        if (spareLoading_.valid())
            freeMusic(spareLoading_.get().music);
        if (music_) {
            if (mixer_->musicOwner() == id_)
                mixer_->haltMusic();
            freeMusic(music_);
            music_ = nullptr;
        }
        midiBytes_.clear();
        endFrames_ = 0;
        state_ = State::Closed;
    }

    void stop()
    {
        if (state_ != State::Playing)
            return;
        bump();
        if (startWhenLoaded_) {
            startWhenLoaded_ = false;
            state_ = State::AtStart;
            return;
        }
        if (kind_ == Kind::Wave) {
            mixer_->setChannelToken(channel_, 0);
            Mix_Pause(channel_);
        } else if (mixer_->musicOwner() == id_) {
            mixer_->pauseMusic();
        }
        state_ = State::Paused;
    }

    void prev()
    {
        if (state_ == State::Closed || state_ == State::AtStart)
            return;
        bump();
        startWhenLoaded_ = false;
        if (kind_ == Kind::Wave) {
            mixer_->setChannelToken(channel_, 0);
            Mix_HaltChannel(channel_);
        } else if (mixer_->musicOwner() == id_) {
            mixer_->haltMusic();
        }
        state_ = State::AtStart;
    }

    void play()
    {
        if (state_ == State::AtStart)
            start();
        else if (state_ == State::Paused)
            resume();
    }

    void start()
    {
        bump();
        if (kind_ == Kind::Wave) {
            mixer_->setChannelToken(channel_, token());
            if (Mix_PlayChannel(channel_, chunk_, 0) < 0) {
                mixer_->setChannelToken(channel_, 0);
                mixer_->warnOnce(fileName_, QString::fromUtf8(Mix_GetError()));
                return;
            }
            state_ = State::Playing;
            return;
        }
        startAsked_ = mixer_->nextStart();
        if (loading_.valid() && !loadDone()) {
            // Playing from now on; the sound follows the load.
            startWhenLoaded_ = true;
            state_ = State::Playing;
        } else {
            settle();
            if (state_ != State::Closed)
                startMidi();
        }
    }

    // Puts the piece in the music stream, under the present generation.
    void startMidi()
    {
        // Back at the start: a piece that has played is replaced by a fresh
        // load, the spare one (waiting for it if it is still loading). The
        // old one leaves the stream when the new one starts and is freed
        // after it.
        Mix_Music* old = nullptr;
        if (musicUsed_) {
            old = music_;
            const LoadedMusic fresh = spareLoading_.valid() ? spareLoading_.get() : loadMidi(midiBytes_);
            music_ = fresh.music;
            musicUsed_ = false;
            if (!music_) {
                music_ = old;
                mixer_->warnOnce(fileName_, fresh.error);
                release();
                return;
            }
        }
        const bool started = mixer_->startMusic(id_, music_, endFrames_, token(), startAsked_);
        freeMusic(old); // stops it too, if it is still in the stream
        if (!started) {
            mixer_->warnOnce(fileName_, QString::fromUtf8(Mix_GetError()));
            state_ = State::AtStart;
            return;
        }
        musicUsed_ = true;
        // The spare copy for the next start, loaded while this one plays.
        if (!spareLoading_.valid())
            spareLoading_ = loadInBackground(++loadSerials_);
        state_ = State::Playing;
    }

    void resume()
    {
        if (kind_ == Kind::Midi && mixer_->musicOwner() != id_) {
            state_ = State::AtStart;
            start();
            return;
        }
        bump();
        if (kind_ == Kind::Wave) {
            mixer_->setChannelToken(channel_, token());
            Mix_Resume(channel_);
            if (!Mix_Playing(channel_)) { // it ran out just as it was stopped
                mixer_->setChannelToken(channel_, 0);
                state_ = State::AtEnd;
                return;
            }
        } else {
            mixer_->resumeMusic(token());
        }
        state_ = State::Playing;
    }

    std::shared_ptr<Mixer> mixer_;
    QString name_;
    quint32 id_ = 0;
    quint32 generation_ = 1;
    QString deviceType_;
    QString fileName_;
    Kind kind_ = Kind::None;
    State state_ = State::Closed;
    // waveaudio
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
    // sequencer
    QByteArray midiBytes_; // kept while the piece is loaded: it may read from them
    Mix_Music* music_ = nullptr;
    std::future<LoadedMusic> loading_;      // music_, while it loads
    std::future<LoadedMusic> spareLoading_; // a fresh copy of the same piece, never played
    bool startWhenLoaded_ = false;          // "play" came while music_ was loading
    quint64 loadSerials_ = 0;
    quint64 loadingSerial_ = 0;             // the serial number of loading_
    quint64 startAsked_ = 0;                // the order of the last "play" that started music
    bool musicUsed_ = false; // has been in the stream: load afresh before it starts again
    qint64 endFrames_ = 0;
};

std::shared_ptr<Mixer> Mixer::open(QObject* gui)
{
    if (s_live) {
        qCWarning(lcSound) << "the sound output is open already; this one stays silent";
        return nullptr;
    }
    // Without this hint SDL takes over SIGINT and SIGTERM and the program
    // could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCWarning(lcSound).noquote() << "no sound output:" << SDL_GetError() << "- the program runs silently";
        return nullptr;
    }
    // The bank must be named before the output opens: afterwards a wrong
    // path plays silence without a word.
    const QByteArray soundFont = findSoundFont();
    if (!soundFont.isEmpty())
        Mix_SetSoundFonts(soundFont.constData());
    Mix_Init(MIX_INIT_MID);
    setAlsaErrorHandler(quietAlsa);
    const bool opened = Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) == 0;
    setAlsaErrorHandler(nullptr);
    if (!opened) {
        qCWarning(lcSound).noquote() << "no sound output:" << Mix_GetError() << "- the program runs silently";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    auto mixer = std::make_shared<Mixer>();
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&rate, &format, &channels);
    mixer->rate_ = rate;
    mixer->shared_.gui = gui;
    mixer->shared_.bytesPerFrame = channels * int(SDL_AUDIO_BITSIZE(format)) / 8;
    mixer->shared_.channelTokens.assign(size_t(Mix_AllocateChannels(-1)), 0);
    mixer->midi_ = !soundFont.isEmpty() && Mix_HasMusicDecoder("MIDI");
    if (!mixer->midi_)
        qCWarning(lcSound) << "no General MIDI sound bank (timgm6mb-soundfont); the music stays silent";
    // Dense MIDI at full scale clips; half scale leaves headroom.
    Mix_VolumeMusic(MIX_MAX_VOLUME / 2);

    g_shared = &mixer->shared_;
    Mix_ChannelFinished(onChannelFinished);
    Mix_HookMusicFinished(onMusicFinished);
    Mix_SetPostMix(onPostMix, nullptr);
    mixer->open_ = true;
    s_live = mixer.get();
    return mixer;
}

void Mixer::shutdown()
{
    if (!open_)
        return;
    const auto devices = devices_;
    for (SdlDevice* device : devices)
        device->detach();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    g_shared = nullptr;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    devices_.clear();
    open_ = false;
    s_live = nullptr;
}

quint32 Mixer::add(SdlDevice* device)
{
    const quint32 id = s_nextId++;
    devices_.insert(id, device);
    return id;
}

int Mixer::takeChannel()
{
    if (!freeChannels_.empty()) {
        const int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    const int channel = channelsUsed_++;
    int count = Mix_AllocateChannels(-1);
    if (channel >= count)
        count = Mix_AllocateChannels(channel + 4);
    std::lock_guard lock(shared_.mutex);
    shared_.channelTokens.resize(size_t(count), 0);
    return channel;
}

void Mixer::releaseChannel(int channel)
{
    if (channel >= 0)
        freeChannels_.push_back(channel);
}

void Mixer::setChannelToken(int channel, quint64 token)
{
    std::lock_guard lock(shared_.mutex);
    if (channel >= 0 && size_t(channel) < shared_.channelTokens.size())
        shared_.channelTokens[size_t(channel)] = token;
}

bool Mixer::startMusic(quint32 owner, Mix_Music* music, qint64 endFrames, quint64 token, quint64 asked)
{
    // A piece that was asked to play earlier and waits for its load starts
    // first, so that this one takes the stream from it as it would have.
    const auto devices = devices_;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        if (it.key() != owner && it.value()->startsWhenLoaded(asked))
            it.value()->settle();
    if (musicOwner_ != 0 && musicOwner_ != owner)
        if (SdlDevice* other = devices_.value(musicOwner_))
            other->lostStream();
    disarmMusic();
    musicOwner_ = 0;
    if (Mix_PlayMusic(music, 0) != 0)
        return false;
    if (Mix_PausedMusic())
        Mix_ResumeMusic();
    // Armed after the piece is in the stream: a mix that slips in between
    // is not counted, which can only make Done late by one buffer, never early.
    std::lock_guard lock(shared_.mutex);
    shared_.musicToken = token;
    shared_.counting = true;
    shared_.musicFrames = 0;
    shared_.musicEndFrames = endFrames;
    shared_.endPosted = false;
    musicOwner_ = owner;
    return true;
}

void Mixer::pauseMusic()
{
    {
        std::lock_guard lock(shared_.mutex);
        shared_.musicToken = 0;
        shared_.counting = false;
    }
    Mix_PauseMusic();
}

void Mixer::resumeMusic(quint64 token)
{
    Mix_ResumeMusic();
    std::lock_guard lock(shared_.mutex);
    shared_.musicToken = token;
    shared_.counting = true;
}

void Mixer::haltMusic()
{
    disarmMusic();
    Mix_HaltMusic();
    musicOwner_ = 0;
}

void Mixer::disarmMusic()
{
    std::lock_guard lock(shared_.mutex);
    shared_.musicToken = 0;
    shared_.counting = false;
}

void Mixer::warnOnce(const QString& fileName, const QString& why)
{
    const QString key = QFileInfo(fileName).absoluteFilePath();
    if (warned_.contains(key))
        return;
    warned_.insert(key);
    qCWarning(lcSound).noquote() << QStringLiteral("cannot play \"%1\" (%2); it stays silent").arg(fileName, why);
}

void Mixer::deliverLoaded(quint32 id, quint64 serial)
{
    if (!s_live)
        return;
    if (SdlDevice* device = s_live->devices_.value(id))
        device->loadFinished(serial);
}

void Mixer::deliver(quint64 token)
{
    if (!s_live)
        return;
    if (SdlDevice* device = s_live->devices_.value(quint32(token >> 32)))
        device->finished(quint32(token));
}

class SdlSoundSystem final : public SoundSystem {
public:
    explicit SdlSoundSystem(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
    ~SdlSoundSystem() override { mixer_->shutdown(); }

    std::unique_ptr<SoundDevice> createDevice(const QString& name) override
    {
        return std::make_unique<SdlDevice>(mixer_, name);
    }

private:
    std::shared_ptr<Mixer> mixer_;
};

} // namespace

std::unique_ptr<SoundSystem> openSdlSoundSystem(QObject* guiContext)
{
    auto mixer = Mixer::open(guiContext);
    if (!mixer)
        return nullptr;
    return std::make_unique<SdlSoundSystem>(std::move(mixer));
}

} // namespace mirel
