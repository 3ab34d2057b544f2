#include "core/window_facts.h"

namespace mirel::test {

// The platonic 50/50 is stage 2.
const WindowFacts kWindowFacts{"タイトル", 2, QSize(265, 545)};

} // namespace mirel::test
