// Her mouth's openings read from a clip's loudness: quiet, half and loud
// parts, the sample formats a pack clip may have, and bytes that are no
// clip the reader knows.

#include "platform/voice_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace mirel;

namespace {

// Little-endian: the low `bytes` bytes of `v`, lowest first; v = 0x1234 with bytes 2 gives 0x34,
// 0x12.
void put(QByteArray& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// A clip of `parts`, each a tone of an amplitude (0..1) for `ms`, at 8 kHz,
// in the given format (tag 1 PCM, 3 float).
QByteArray clip(const std::vector<std::pair<double, int>>& parts, int bits = 16, int channels = 1, int tag = 1)
{
    // Each part gives rate * ms / 1000 samples, so 100 ms is 800 samples.
    const int rate = 8000;
    QByteArray data;
    // `n` runs on across parts, so the sine continues without a phase jump.
    int n = 0;
    for (const auto& [amplitude, ms] : parts)
        for (int i = 0; i < rate * ms / 1000; ++i, ++n) {
            const double v = amplitude * std::sin(2 * 3.14159265 * 440 * n / rate);
            for (int c = 0; c < channels; ++c) {
                // Tag 3 always writes the 4-byte float pattern of v, whatever `bits` says.
                if (tag == 3) {
                    const float f = float(v);
                    std::uint32_t u;
                    std::memcpy(&u, &f, 4);
                    put(data, u, 4);
                } else if (bits == 8) {
                    // Unsigned 8-bit centred on 128: v = 0 gives 128, v = 1 gives 255, v = -1
                    // gives 1.
                    put(data, std::uint32_t(std::lround(128 + v * 127)), 1);
                } else {
                    // Full scale is 2^(bits-1) - 1, so 32767 at 16 bits; the int32 cast keeps
                    // two's complement and `put` takes the low bits / 8 bytes.
                    const double scale = std::pow(2.0, bits - 1) - 1;
                    put(data, std::uint32_t(std::int32_t(std::lround(v * scale))), bits / 8);
                }
            }
        }
    QByteArray wav("RIFF");
    put(wav, std::uint32_t(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    put(wav, 16, 4);
    put(wav, tag, 2);
    put(wav, channels, 2);
    put(wav, rate, 4);
    // Byte rate; 16-bit stereo gives 8000 * 2 * 16 / 8 = 32000.
    put(wav, rate * channels * bits / 8, 4);
    put(wav, channels * bits / 8, 2);
    put(wav, bits, 2);
    wav.append("data");
    put(wav, std::uint32_t(data.size()), 4);
    return wav + data;
}

using O = MouthOpening;

TEST(VoiceLevels, QuietHalfAndLoudPartsGiveClosedHalfAndOpen)
{
    // 100 ms each, read in steps of 50 ms.
    const auto openings = voiceOpenings(clip({{0, 100}, {0.3, 100}, {0.9, 100}, {0.001, 100}}), 50);
    // Two 50 ms steps per 100 ms part; the 0.001 part is too faint to open the mouth.
    EXPECT_EQ(openings,
              (std::vector<O>{O::Closed, O::Closed, O::Half, O::Half, O::Open, O::Open, O::Closed, O::Closed}));
}

TEST(VoiceLevels, EveryKnownSampleFormatReadsAlike)
{
    struct Case {
        int bits, channels, tag;
    };
    const std::vector<O> expected{O::Closed, O::Half, O::Open};
    for (const Case c : {Case{8, 1, 1}, Case{16, 2, 1}, Case{24, 1, 1}, Case{32, 1, 1}, Case{32, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.channels << " channels, tag " << c.tag);
        EXPECT_EQ(voiceOpenings(clip({{0, 50}, {0.3, 50}, {0.9, 50}}, c.bits, c.channels, c.tag), 50), expected);
    }
}

TEST(VoiceLevels, SilenceKeepsTheMouthShut)
{
    for (const O o : voiceOpenings(clip({{0, 500}}), 33))
        EXPECT_EQ(o, O::Closed);
    // 500 ms in 33 ms steps is 15 whole steps and a partial one, and the partial step counts too.
    EXPECT_EQ(voiceOpenings(clip({{0, 500}}), 33).size(), 16u);
}

TEST(VoiceLevels, BytesThatAreNoClipTheReaderKnowsGiveNothing)
{
    QByteArray alaw = clip({{0.5, 100}});
    // Byte 20 is the format tag's low byte: 12 bytes of RIFF header plus the 8-byte fmt chunk
    // header.
    alaw[20] = 6;   // A-law
    // Thirty bytes end inside the fmt chunk, before any data.
    QByteArray cut = clip({{0.5, 100}}).left(30);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("RIFF....WAVE"), QByteArray(200, 'x'), alaw, cut})
        EXPECT_TRUE(voiceOpenings(bytes, 33).empty());
    EXPECT_TRUE(voiceOpeningsOfFile(QStringLiteral("/nonexistent/clip.wav"), 33).empty());
}

}   // namespace
