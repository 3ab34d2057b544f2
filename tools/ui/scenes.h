// The large pictures: the two opening pictures, the main window's backdrop
// and the programs' emblems. The sizes are logical pixels; `scale` draws the
// same picture at that many device pixels a logical pixel (2: twice the
// density, for screens with a device pixel ratio of 2), with the ratio set on
// the returned image.
#pragma once

#include <QImage>

namespace ui {

enum class Edition { Full, Platonic };

QImage paintTitle(Edition edition, int scale = 1);   // 640 x 476
QImage paintBackdrop(int scale = 1);                 // 765 x 586, full edition's main window
QImage paintEmblem(Edition edition);                 // 256 x 256, transparent around the heart

}   // namespace ui
