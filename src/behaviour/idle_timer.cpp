// The idle timer: she blinks, and speaks when she is left alone.

#include "core/form1.h"

namespace mirel {

void Form1::Timer1_Timer() {}

} // namespace mirel
