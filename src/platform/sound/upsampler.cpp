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

int16_t toSample(float v)
{
    return int16_t(std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
}

// The value halfway between the two middle frames of `x`.
float between(const std::array<float, 2 * Upsampler::kTaps>& x)
{
    constexpr int n = Upsampler::kTaps;
    float sum = 0;
    for (int k = 0; k < n; ++k)
        sum += kFilter.c[size_t(k)] * (x[size_t(n - 1 - k)] + x[size_t(n + k)]);
    return sum;
}

} // namespace

void Upsampler::push(float left, float right, int16_t* out)
{
    std::copy(left_.begin() + 1, left_.end(), left_.begin());
    std::copy(right_.begin() + 1, right_.end(), right_.begin());
    left_.back() = left;
    right_.back() = right;
    constexpr size_t middle = kTaps - 1;
    out[0] = toSample(left_[middle]);
    out[1] = toSample(right_[middle]);
    out[2] = toSample(between(left_));
    out[3] = toSample(between(right_));
}

void Upsampler::reset()
{
    left_.fill(0);
    right_.fill(0);
}

} // namespace mirel::sound
