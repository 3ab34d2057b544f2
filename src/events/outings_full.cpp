// The outings in the event window (full edition).

#include "core/form1.h"

namespace mirel {

void Form1::outingRows() {}

} // namespace mirel
