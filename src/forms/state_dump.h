#pragma once
// The whole observable state of a program as JSON: the game state under its
// field names, the main window's own fields, the windows, every control
// model and the pictures last loaded. The scenario driver prints it.

#include "forms/program.h"

#include <QJsonObject>

namespace mirel {

QJsonObject dumpProgram(Program& program);

// The edition's own part of the dump (state_dump_full.cpp: the record's two
// further fields and the event window; the platonic edition has none).
void addEditionDump(Program& program, QJsonObject& dump);

}   // namespace mirel
