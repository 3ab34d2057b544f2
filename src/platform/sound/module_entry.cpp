// The entry of the sound module (mirel-sound.so beside the programs). The
// programs load it after their first window is up, so that SDL, SDL_mixer,
// FluidSynth and the libraries they pull in cost nothing before it.

#include "platform/sdl_sound.h"
#include "platform/sound_module.h"

extern "C" __attribute__((visibility("default"))) mirel::SoundSystem* mirel_open_sound_system(QObject* guiContext)
{
    return mirel::openSdlSoundSystem(guiContext).release();
}
