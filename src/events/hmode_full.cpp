// The hand-over from the main window to the event window (full edition).

#include "core/form1.h"

namespace mirel {

void Form1::hmode()
{
    state_.ineventwindow = 1;   // the idle timer stands still meanwhile
    MMControl1->command(QStringLiteral("close"));
    visible = false;
    if (createEventWindow)
        createEventWindow();   // discards the old one, loads and shows a new one
}

} // namespace mirel
