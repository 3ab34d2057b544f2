#pragma once
// The main window's part for a room tested alone: it records, in order,
// each reaction the room asks for, with the state it asked in (what the
// window would have shown or played).

#include "core/game_state.h"
#include "core/reactions.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace mirel::test {

class RecordingReactions : public Reactions {
public:
    explicit RecordingReactions(const GameState& state) : state_(state) {}

    void serihu() override { asked << QStringLiteral("serihu ") + state_.linetext; }
    void face() override { asked << QStringLiteral("face %1").arg(state_.faceno); }
    void camera() override { asked << QStringLiteral("camera"); }
    void voice() override { asked << QStringLiteral("voice %1").arg(state_.voiceno); }
    void music() override { asked << QStringLiteral("music %1").arg(state_.musicno); }
    void para() override { asked << QStringLiteral("para"); }

    // What the room asked for since the last `take`.
    QStringList take() { return std::exchange(asked, {}); }

    QStringList asked;

private:
    const GameState& state_;
};

}   // namespace mirel::test
