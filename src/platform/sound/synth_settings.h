#pragma once
// How the one synthesizer of the music is set up. The values are the
// cheapest that still sound like the pieces did when every piece had a
// synthesizer of its own at full settings: the comparison (level and
// spectrum per octave band, and the render cost) is in docs/performance.md and is
// made again by bench/synth_compare.

namespace mirel::sound {

struct SynthSettings {
    // At half the output rate, brought up by the engine's interpolator.
    bool halfRate = true;
    int polyphony = 96;      // the pieces hold up to 66 voices at once
    int interpolation = 1;   // linear: the pieces stay below the bank's sample rates
    bool reverb = false;
    bool chorus = false;
    // Output level: the old music stream at half volume (SDL_mixer set
    // FluidSynth's gain to 1.2 times its music volume, 64 of 128).
    double gain = 0.6;
    // Read the samples of an instrument when a piece first selects it (the
    // whole bank only: a bank cut to the pieces' presets is read at once).
    bool dynamicSamples = true;
};

inline constexpr SynthSettings kSynthSettings{};

}   // namespace mirel::sound
