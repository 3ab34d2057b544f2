#pragma once
// How wide her mouth opens while a voice clip plays: the clip's loudness,
// read once, one step per frame of motion.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace mirel {

// The mouth's shapes, from shut to wide.
enum class MouthOpening : std::uint8_t { Closed, Half, Open };

// One opening per `frameMs` of the clip: closed where it is quiet (below a
// tenth of its loudest frame, or nearly silent), half, or open (above half
// of its loudest). Empty for bytes that are not a PCM or float WAV file the
// reader knows (8, 16, 24 or 32 bits, any number of channels).
std::vector<MouthOpening> voiceOpenings(const QByteArray& wav, int frameMs);
// The same from a file; empty when it cannot be read.
std::vector<MouthOpening> voiceOpeningsOfFile(const QString& path, int frameMs);

}   // namespace mirel
