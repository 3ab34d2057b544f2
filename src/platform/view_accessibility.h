#pragma once
// The program's windows as a screen reader finds them.

namespace mirel {

// Shows the program's windows to a screen reader as windows, and only
// those on the screen (every view installs it as it is made).
void installAccessibility();

}   // namespace mirel
