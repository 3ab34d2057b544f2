#include "platform/sound/upsampler.h"

#include <algorithm>
#include <cmath>

namespace mirel::sound {
namespace {

// The odd phase of a windowed-sinc half-band filter: sinc(k + 1/2) under a
// Hann window, scaled so that a steady level passes unchanged.
struct Coefficients {
    std::array<float, Upsampler::kTaps> c{};
    Coefficients()
    {
        constexpr int n = Upsampler::kTaps;
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            const double t = k + 0.5;
            const double sinc = std::sin(M_PI * t) / (M_PI * t);
            const double window = 0.5 + 0.5 * std::cos(M_PI * t / n);
            c[size_t(k)] = float(sinc * window);
            sum += 2 * sinc * window;
        }
        for (float& v : c)
            v = float(v / sum);
    }
};

const Coefficients kFilter;

}   // namespace

int16_t Upsampler::toSample(float v)
{
    const float scaled = std::clamp(v * 32768.0f, -32768.0f, 32767.0f);
    return int16_t(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

void Upsampler::process(const float* left, const float* right, int frames, int16_t* out)
{
    channel(left, frames, left_, out);
    channel(right, frames, right_, out + 1);
}

// Output frame 2i is input frame i (kTaps - 1 frames late), frame 2i + 1
// lies halfway between it and the next.
void Upsampler::channel(const float* in, int frames, std::vector<float>& line, int16_t* out)
{
    line.resize(size_t(kHistory));
    line.insert(line.end(), in, in + frames);
    const auto& c = kFilter.c;
    for (int i = 0; i < frames; ++i) {
        const float* x = line.data() + i;   // the window of 2 * kTaps frames
        float between = 0;
        for (int k = 0; k < kTaps; ++k)
            between += c[size_t(k)] * (x[kTaps - 1 - k] + x[kTaps + k]);
        out[4 * i] = toSample(x[kTaps - 1]);
        out[4 * i + 2] = toSample(between);
    }
    line.erase(line.begin(), line.end() - kHistory);
}

void Upsampler::reset()
{
    left_.assign(size_t(kHistory), 0.0f);
    right_.assign(size_t(kHistory), 0.0f);
}

}   // namespace mirel::sound
