// Her mouth while she speaks: for every face, the mouth half open and open.
#pragma once

#include <QString>

namespace art {

// Writes "kaoNN_mouth1.png" (half open) and "kaoNN_mouth2.png" (open) for
// every face picture "kaoNN.jpg" already in `outDir`, and their "@2x" twins:
// the mouth's part of the face picture with the talking mouth drawn in, its
// top left corner on the face picture in the PNG text key "place" ("x,y").
int renderMouths(const QString& srcDir, const QString& outDir);

// A review sheet: each face beside it with its mouth half open and open.
int mouthSheet(const QString& programDir, const QString& outPath);

}   // namespace art
