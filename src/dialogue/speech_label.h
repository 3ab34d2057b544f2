#pragma once
// How a speech line is shown: shared by the main window and the event window.

#include "core/game_state.h"
#include "platform/controls.h"

#include <QString>

namespace mirel {

struct SpeechStyle {
    double fontSize;
    Color color;
};

// Font size and colour of a line of `length` UTF-16 units.
SpeechStyle speechStyle(qsizetype length);
// The line with a carriage return after each of its first two full-width
// spaces (and always exactly two carriage returns).
QString speechCaption(const QString& line);

// The main window's speech label.
class SpeechLabel {
public:
    SpeechLabel(const GameState& state, Label& label) : state_(state), Label1(label) {}
    void serihu();   // shows `linetext`

private:
    const GameState& state_;
    Label& Label1;
};

}   // namespace mirel
