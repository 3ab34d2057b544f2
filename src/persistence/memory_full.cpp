// The memory snapshot and the save file (full edition).

#include "core/form1.h"

namespace mirel {

void Form1::memorySave() {}
void Form1::saveToFile() {}
void Form1::loadFromFile() {}
void Form1::Command8_Click() {}

} // namespace mirel
