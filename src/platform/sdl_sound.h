#pragma once
// The sound system on SDL_mixer: "sequencer" devices play MIDI through the
// one music stream (FluidSynth with the General MIDI bank), "waveaudio"
// devices play WAV clips, each device on a mixing channel of its own.
//
// Everything a device does, and its `done` callback, happens on the thread
// of `guiContext`; SDL_mixer's audio-thread notices are queued to it.

#include "platform/sound_device.h"

#include <QObject>
#include <memory>

namespace mirel {

// Opens the audio output. Returns nullptr, after one warning line on stderr
// (logging category "mirel.sound"), when no output can be opened; the caller
// then uses SilentSoundSystem. Only one system can be open at a time.
// Destroying the system closes the output; devices that outlive it go silent.
// `guiContext` must outlive the system.
std::unique_ptr<SoundSystem> openSdlSoundSystem(QObject* guiContext);

} // namespace mirel
