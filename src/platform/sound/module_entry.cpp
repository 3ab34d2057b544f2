// The entry of the sound module (mirel-sound.so beside the programs). The
// programs load it after their first window is up, so that SDL, SDL_mixer,
// FluidSynth and the libraries they pull in cost nothing before it. Its
// declaration, which the loader casts to, is in platform/sound_module.h.

#include "platform/sdl_sound.h"
#include "platform/sound_module.h"

#include <SDL.h>

extern "C" __attribute__((visibility("default"))) mirel::SoundSystem* mirel_open_sound_system(QObject* guiContext)
{
    mirel::SoundSystem* system = mirel::openSdlSoundSystem(guiContext).release();
    // SDL keeps its error text in storage per thread that only its own
    // threads free at their end; the worker that calls this is not SDL's.
    SDL_TLSCleanup();
    return system;
}
