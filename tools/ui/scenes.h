// The large pictures: the two opening pictures, the main window's backdrop
// and the programs' emblems.
#pragma once

#include <QImage>

namespace ui {

enum class Edition { Full, Platonic };

QImage paintTitle(Edition edition);  // 640 x 476
QImage paintBackdrop();              // 765 x 586, full edition's main window
QImage paintEmblem(Edition edition); // 256 x 256, transparent around the heart

}  // namespace ui
