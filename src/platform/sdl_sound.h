#pragma once
// The sound system on SDL: "sequencer" devices play MIDI through one
// FluidSynth synthesizer with the General MIDI bank, "waveaudio" devices
// play WAV clips through SDL_mixer, each device on a mixing channel of its
// own. The parts live in platform/sound/.
//
// Everything a device does, and its `done` callback, happens on the thread
// of `guiContext`; notices from the audio thread are queued to it.

#include "platform/sound_device.h"

#include <QObject>
#include <memory>

namespace mirel {

// Opens the audio output and loads the sound bank (any thread may do this;
// the devices are then used on the GUI thread). Returns nullptr, after one
// warning line on stderr (logging category "mirel.sound"), when no output
// can be opened; the caller then uses SilentSoundSystem. Only one system
// can be open at a time. Destroying the system closes the output; devices
// that outlive it go silent. `guiContext` must outlive the system.
std::unique_ptr<SoundSystem> openSdlSoundSystem(QObject* guiContext);

}   // namespace mirel
