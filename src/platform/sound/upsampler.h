#pragma once
// Doubles the sample rate of the music: the synthesizer renders at half the
// output rate (half its cost), and a half-band interpolator fills in every
// second frame. Its pass band reaches about 9 kHz at a 44.1 kHz output;
// above that the pieces hold almost nothing (see the comparison in docs/performance.md).

#include <array>
#include <cstdint>
#include <vector>

namespace mirel::sound {

class Upsampler {
public:
    // Half the filter length: the output lags the input by this many input frames.
    static constexpr int kTaps = 6;

    // Takes `frames` stereo input frames (one array per channel) and writes
    // twice as many interleaved 16-bit stereo frames to `out`.
    void process(const float* left, const float* right, int frames, int16_t* out);
    void reset();
    // A sample of the synthesizer (full scale ±1) as 16 bits, as the
    // output gets it.
    static int16_t toSample(float v);

private:
    static constexpr int kHistory = 2 * kTaps - 1;
    void channel(const float* in, int frames, std::vector<float>& line, int16_t* out);

    // Per channel: the last kHistory input frames, then the block at hand.
    std::vector<float> left_ = std::vector<float>(kHistory, 0.0f);
    std::vector<float> right_ = std::vector<float>(kHistory, 0.0f);
};

}   // namespace mirel::sound
