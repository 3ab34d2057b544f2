#pragma once
// The full edition's tests reach its own handlers and sections through the
// main window the program made for it.

#include "forms/form1_full.h"

namespace mirel::test {

inline Form1Full& fullForm(Form1& form) { return static_cast<Form1Full&>(form); }

}   // namespace mirel::test
