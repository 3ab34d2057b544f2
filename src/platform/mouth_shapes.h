#pragma once
// Her mouth while she speaks: for each face picture "kaoNN.jpg" the art
// tool draws the mouth half open ("kaoNN_mouth1.png") and open
// ("kaoNN_mouth2.png"), each a small picture of the mouth's part of the
// face, with its place on the face picture in its text key "place" ("x,y"),
// and their twins at twice the density.

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace mirel {

struct MouthShapes {
    QImage half, open;           // in the face's pixels
    QImage fineHalf, fineOpen;   // at the density asked for (null at 1)
    QPoint place;                // top left corner on the face picture
};

// The file name of face `face`'s mouth shape (1 half open, 2 open).
QString mouthFile(const QString& face, int shape);

// The mouth shapes of the face picture `face` (a file name in `folder`),
// read through the user's pack: none when either is missing, the two
// differ in size or place, or the face comes from the pack and its shapes
// do not (a mouth drawn for another face is never pasted onto it).
std::optional<MouthShapes> loadMouthShapes(const QString& folder, const QString& face, int density);

}   // namespace mirel
