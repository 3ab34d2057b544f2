// The friends' visits (full edition).

#include "core/form1.h"

namespace mirel {

void Form1::friendRows(int& /*actioncode*/) {}
void Form1::friendTalk(int /*actioncode*/) {}

} // namespace mirel
