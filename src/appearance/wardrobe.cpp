// Costume changes and her comment on the new outfit.

#include "core/form1.h"

namespace mirel {

void Form1::wardrobeRows(int& /*actioncode*/) {}
void Form1::actionRows(int& /*actioncode*/) {}
void Form1::costumeComment() {}

} // namespace mirel
