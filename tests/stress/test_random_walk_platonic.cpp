// The platonic edition's walk: the common inputs and invariants alone.

#include "stress/random_walk.h"

namespace mirel::test {

std::unique_ptr<Walk> editionWalk(unsigned seed, QString dir) { return std::make_unique<Walk>(seed, std::move(dir)); }

}   // namespace mirel::test
