/*
 * Turns a WAV file's bytes into one mouth opening per step of time: it walks the RIFF chunks for
 * the format and the data, measures each step's root-mean-square loudness over all channels, and
 * grades every step against the loudest one. Anything it cannot read gives an empty list rather
 * than an error.
 */
#include "platform/voice_levels.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirel {

namespace {

// Reads `bytes` bytes little-endian, the last byte most significant: the bytes 0x34 0x12 with 2
// give 0x1234.
std::uint32_t le(const char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

struct Format {
    int tag = 0, channels = 0, rate = 0, bits = 0;
};

// One sample, -1..1.
double sampleAt(const char* p, const Format& f)
{
    switch (f.bits) {
    case 8: return (static_cast<unsigned char>(*p) - 128) / 128.0;
    case 16: return static_cast<std::int16_t>(le(p, 2)) / 32768.0;
    // The 24 bits are shifted to the top of a 32-bit value so the sample's sign bit lands on bit
    // 31, then scaled as a 32-bit sample.
    case 24: return static_cast<std::int32_t>(le(p, 3) << 8) / 2147483648.0;
    case 32:
        // Tag 3 is IEEE float; a non-finite value reads as silence and others are clamped to
        // -1..1.
        if (f.tag == 3) {
            float v;
            const std::uint32_t bits = le(p, 4);
            std::memcpy(&v, &bits, 4);
            return std::isfinite(v) ? std::clamp(double(v), -1.0, 1.0) : 0.0;
        }
        return static_cast<std::int32_t>(le(p, 4)) / 2147483648.0;
    default: return 0;
    }
}

}   // namespace

std::vector<MouthOpening> voiceOpenings(const QByteArray& wav, int frameMs)
{
    const char* d = wav.constData();
    const qsizetype n = wav.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0 || frameMs <= 0)
        return {};
    Format f;
    const char* data = nullptr;
    qsizetype dataSize = 0;
    for (qsizetype at = 12; at + 8 <= n;) {
        // Each chunk is a four-byte id and a four-byte little-endian size; a size running past the
        // end is cut to the bytes actually there.
        const qsizetype size = le(d + at + 4, 4);
        const qsizetype body = at + 8;
        const qsizetype avail = std::min<qsizetype>(size, n - body);
        if (std::memcmp(d + at, "fmt ", 4) == 0 && avail >= 16) {
            f.tag = int(le(d + body, 2));
            f.channels = int(le(d + body + 2, 2));
            f.rate = int(le(d + body + 4, 4));
            f.bits = int(le(d + body + 14, 2));
            if (f.tag == 0xFFFE && avail >= 26)
                f.tag = int(le(d + body + 24, 2));   // the extensible format's sub-format
        } else if (std::memcmp(d + at, "data", 4) == 0) {
            data = d + body;
            dataSize = avail;
            break;
        }
        // Chunk bodies are padded to an even length, so a chunk of size 5 moves `at` on by 8 + 5 +
        // 1.
        at = body + size + (size & 1);
    }
    const bool known =
        (f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) || (f.tag == 3 && f.bits == 32);
    if (!data || !known || f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000)
        return {};
    // One sample frame holds every channel, so 16-bit stereo is 2 * 2 = 4 bytes; a trailing
    // partial frame is dropped by the division.
    const int frameBytes = f.bits / 8 * f.channels;
    const qsizetype samples = dataSize / frameBytes;
    // Samples per step: at 44100 Hz and 40 ms, 44100 * 40 / 1000 = 1764; at least one, so the loop
    // always moves on.
    const qsizetype perStep = std::max<qsizetype>(1, qsizetype(f.rate) * frameMs / 1000);
    std::vector<double> loudness;
    for (qsizetype start = 0; start < samples; start += perStep) {
        const qsizetype end = std::min(samples, start + perStep);
        double sum = 0;
        for (qsizetype i = start; i < end; ++i)
            for (int c = 0; c < f.channels; ++c) {
                const double v = sampleAt(data + i * frameBytes + c * (f.bits / 8), f);
                sum += v * v;
            }
        // The last step may be shorter, so the mean divides by the samples it actually read.
        loudness.push_back(std::sqrt(sum / double((end - start) * f.channels)));
    }
    const double loudest = loudness.empty() ? 0 : *std::max_element(loudness.begin(), loudness.end());
    constexpr double kNearlySilent = 0.01;   // -40 dB of full scale
    std::vector<MouthOpening> openings;
    openings.reserve(loudness.size());
    for (const double l : loudness) {
        // With the loudest step at 0.4, a step under 0.04 is closed, one above 0.2 is open and the
        // rest are half; the absolute floor keeps a clip of near silence closed throughout.
        if (l < kNearlySilent || l < loudest * 0.1)
            openings.push_back(MouthOpening::Closed);
        else
            openings.push_back(l > loudest * 0.5 ? MouthOpening::Open : MouthOpening::Half);
    }
    return openings;
}

std::vector<MouthOpening> voiceOpeningsOfFile(const QString& path, int frameMs)
{
    QFile file(path);
    // Files over 16 MiB are refused before being read whole.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return {};
    return voiceOpenings(file.readAll(), frameMs);
}

}   // namespace mirel
