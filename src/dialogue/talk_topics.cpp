// The talk topics: each draws an entry of its line pool and answers with
// its line, face, voice and parameter changes.

#include "core/form1.h"

namespace mirel {

void Form1::talkTopic(int /*actioncode*/) {}

} // namespace mirel
