// Touches: a mouse press on her picture.

#include "core/form1.h"

namespace mirel {

void Form1::Picture2_mousedown(int /*button*/, int /*x*/, int /*y*/) {}

} // namespace mirel
