#pragma once
// Helpers for the tests of her own reactions: the hour their turns are
// pinned from (support/draw_pin.h), telling what `para` makes of the raw
// parameters a handler left, and small synthetic picture files (cursor
// files: support/cursors.h; the clips a device played: support/sound_log.h).

#include "core/game_state.h"
#include "support/cursors.h"
#include "support/draw_pin.h"
#include "support/game_fixture.h"
#include "support/sound_log.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <ostream>

namespace mirel::test {

// The hour the turns of these tests are pinned from.
inline const QTime kTurnHour{12, 0};

struct Params {
    int mood, hvalue, affection, power;
    friend bool operator==(const Params&, const Params&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Params& p)
    {
        return os << "{mood " << p.mood << ", hvalue " << p.hvalue << ", affection " << p.affection << ", power "
                  << p.power << "}";
    }
};

inline Params paramsOf(const GameState& s) { return {s.mood, s.hvalue, s.affection, s.power}; }

// The parameters after `para`, when a handler left `raw` with the pose, face
// and costume of `after` at the moment `now`. A handler's own changes are
// checked by comparing its result with this.
inline Params afterPara(const GameState& after, Params raw, const QDateTime& now)
{
    GameFixture reference;
    reference.startAndOpenMain();
    reference.time.setNow(now);
    GameState& s = reference.state();
    s.scene = after.scene;
    s.faceno = after.faceno;
    s.costume = after.costume;
    s.mood = static_cast<int16>(raw.mood);
    s.hvalue = static_cast<int16>(raw.hvalue);
    s.affection = static_cast<int16>(raw.affection);
    s.power = static_cast<int16>(raw.power);
    reference.form().para();
    return paramsOf(s);
}

// A picture file of one colour (PNG inside, whatever the name says: the
// programs tell the type from the content).
inline void writeSolidPicture(const QString& path, QSize size, QColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    img.save(path, "PNG");
}

}   // namespace mirel::test
