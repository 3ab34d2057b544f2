// One composed picture drawn at each density the programs read: its document
// parsed once and drawn at 1× and 2× from the vectors, a seated figure's
// lower pass over the rows from its cut down, and the picture's crop.
#pragma once
#include "composer.h"

#include <QImage>
#include <QString>
#include <functional>

namespace art {

// What lies under the drawing: white for the body pictures (they are JPEG
// files), nothing for her outline.
enum class Ground { White, Clear };

// `document(lowerPass)` gives the composed document to draw; `keep(image,
// scale)` gets each density's picture. Throws std::runtime_error when a
// document does not parse.
void drawAtEachDensity(const Composer& composer, const Composer::Output& output, Ground ground,
                       const std::function<QString(bool lowerPass)>& document,
                       const std::function<void(const QImage&, int scale)>& keep);

}   // namespace art
