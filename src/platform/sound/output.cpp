#include "platform/sound/output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace mirel::sound {
namespace {

constexpr int kRate = 44100;
// 23 ms at 44.1 kHz: a clip starts within one buffer of its "play".
constexpr int kChunkFrames = 1024;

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

}   // namespace

bool Output::start(Install install, QString& error)
{
    install_ = std::move(install);
    // Without this hint SDL takes over SIGINT and SIGTERM and the program
    // could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    started_ = true;
    if (!openDevice(error)) {
        shutdown();
        return false;
    }
    return true;
}

bool Output::ensureOpen(QString& error)
{
    if (open_)
        return true;
    if (!started_) {
        error = QStringLiteral("the output is shut down");
        return false;
    }
    return openDevice(error);
}

bool Output::openDevice(QString& error)
{
    setAlsaErrorHandler(quietAlsa);
    const bool opened = Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) == 0;
    setAlsaErrorHandler(nullptr);
    if (!opened) {
        error = QString::fromUtf8(Mix_GetError());
        return false;
    }
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&rate, &format, &channels);
    rate_ = rate;
    open_ = true;
    if (install_)
        install_();
    return true;
}

void Output::close()
{
    if (!open_)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    open_ = false;
}

LongServerLatency::LongServerLatency()
{
    if (std::getenv(kVariable))
        return;
    set_ = setenv(kVariable, kMusicLatencyMs, 1) == 0;
}

LongServerLatency::~LongServerLatency()
{
    if (set_)
        unsetenv(kVariable);
}

bool MusicOutput::ensureOpen(int rate, QString& error)
{
    if (device_ != 0)
        return true;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kFrames;
    want.callback = &MusicOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    setAlsaErrorHandler(quietAlsa);
    // No changes allowed: SDL converts to whatever the device takes.
    {
        const LongServerLatency musicMayLag;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    setAlsaErrorHandler(nullptr);
    if (device_ == 0) {
        error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    return true;
}

void MusicOutput::run()
{
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
}

void MusicOutput::close()
{
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void MusicOutput::callback(void* data, uint8_t* stream, int bytes)
{
    auto* self = static_cast<MusicOutput*>(data);
    // SDL hands the callback a buffer of whatever was there before.
    std::memset(stream, 0, size_t(bytes));
    if (self->render_)
        self->render_(self->data_, reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void Output::shutdown()
{
    close();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

}   // namespace mirel::sound
