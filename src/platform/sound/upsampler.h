#pragma once
// Doubles the sample rate of the music: the synthesizer renders at half the
// output rate (half its cost), and a half-band interpolator fills in every
// second frame. Its pass band reaches about 9 kHz at a 44.1 kHz output;
// above that the pieces hold almost nothing (see the README's comparison).

#include <array>
#include <cstdint>

namespace mirel::sound {

class Upsampler {
public:
    // Half the filter length: the output lags the input by this many input frames.
    static constexpr int kTaps = 6;

    // Takes one stereo input frame and writes two output frames (four
    // samples) to `out`.
    void push(float left, float right, int16_t* out);
    void reset();

private:
    // The last 2 * kTaps input frames per channel, oldest first.
    std::array<float, 2 * kTaps> left_{};
    std::array<float, 2 * kTaps> right_{};
};

} // namespace mirel::sound
