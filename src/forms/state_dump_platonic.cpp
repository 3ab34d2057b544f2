#include "forms/state_dump.h"

namespace mirel {

// The platonic edition's record and windows are all in the shared dump.
void addEditionDump(Program& /*program*/, QJsonObject& /*dump*/) {}

}   // namespace mirel
