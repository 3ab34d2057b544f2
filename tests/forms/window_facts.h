#pragma once
// The values in which the editions' windows differ where a test common to
// both editions checks them, defined once per edition
// (test_startup_full.cpp, test_startup_platonic.cpp).

#include <QSize>

namespace mirel::test {

struct WindowFacts {
    const char* openingCaption;   // the opening window's caption
    int startStage;               // the stage the main window starts at
    QSize view;                   // the main window's view (Picture2)
    const char* tabStops;         // the main window's Tab stops, from the first focus on
};

extern const WindowFacts kWindowFacts;

}   // namespace mirel::test
