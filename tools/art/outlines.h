// Her outline on every body picture: an alpha mask of her figure without
// the backdrop ("ho001_outline.png" beside "ho001.vzp", and its twin
// "ho001_outline@2x.png"), for the desktop mode's shaped window.
#pragma once
#include <QString>

namespace art {

// The name of the outline of the body picture `file` at `scale` (1 or 2).
QString outlineName(const QString& file, int scale);

// Writes the outline of every body picture of her figure into programDir;
// returns 0, or throws std::runtime_error.
int renderOutlines(const QString& srcDir, const QString& programDir);

}   // namespace art
