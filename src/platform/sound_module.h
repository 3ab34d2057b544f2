#pragma once
// The sound system as a module loaded at run time: the programs start
// without SDL, SDL_mixer and FluidSynth and load them (with the sound bank)
// once their first window is up.

#include "platform/sound_device.h"

#include <QObject>
#include <QString>
#include <memory>

// The module's one entry: openSdlSoundSystem, on a worker thread that ends
// after it. Returns nullptr when there is no output. The module defines it
// (platform/sound/module_entry.cpp) against this declaration, so the
// compiler holds the two to one type; the loader finds it by the name below
// and calls it as this type.
extern "C" __attribute__((visibility("default"))) mirel::SoundSystem* mirel_open_sound_system(QObject* guiContext);

namespace mirel {

// The module's file, beside the programs.
inline constexpr const char* kSoundModuleFile = "mirel-sound.so";

using OpenSoundModule = decltype(&mirel_open_sound_system);
inline constexpr const char* kSoundModuleEntry = "mirel_open_sound_system";

// Loads the module from `directory` and opens its sound system; nullptr,
// after one warning line, when the module or the output is missing. The
// module stays loaded for the life of the process.
std::unique_ptr<SoundSystem> openSoundModule(const QString& directory, QObject* guiContext);

}   // namespace mirel
