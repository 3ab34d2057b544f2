/*
 * Defines the window facts tests check: a string, stage 0, 265x553.
 */
#include "core/window_facts.h"

namespace mirel::test {

const WindowFacts kWindowFacts{"オープニング", 0, QSize(265, 553)};

} // namespace mirel::test
