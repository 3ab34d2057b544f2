// The on/off switches of the system menu.

#include "core/form1.h"

namespace mirel {

void Form1::toggleVoice() {}
void Form1::toggleMusic() {}
void Form1::toggleUserLines() {}
void Form1::toggleSlowLines() {}

} // namespace mirel
