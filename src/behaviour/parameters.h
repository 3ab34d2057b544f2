#pragma once
// The per-turn parameter rules and the panel that shows the parameters.

#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "platform/clock.h"
#include "platform/controls.h"

#include <optional>

namespace mirel {

// The panel: the four values and their gauges.
struct ParameterPanel {
    Label& Label2;   // mood
    Label& Label4;   // hvalue
    Label& Label5;   // affection
    Label& Label6;   // power
    LineShape& Line1;
    LineShape& Line2;
    LineShape& Line3;
    LineShape& Line4;
};

class Parameters {
public:
    Parameters(GameState& state, MainWindowFields& fields, const Clock& clock)
        : state_(state), fields_(fields), clock_(clock)
    {
    }

    // The window that has the panel shows the parameters there.
    void showOn(ParameterPanel panel) { panel_.emplace(panel); }

    // Drifts by pose, face, costume and affection, the clamps, the panel,
    // the stage and the costume-set unlock.
    void para();

private:
    GameState& state_;
    MainWindowFields& fields_;
    const Clock& clock_;
    std::optional<ParameterPanel> panel_;   // none: a window without the panel
};

}   // namespace mirel
