#pragma once
// A started game for touch tests: her pictures as plain colours in a program
// directory of the test's own, mood 50, and the clock on a second whose
// draw gives 3 (of 4) and 2 (of 3).

#include "behaviour/behaviour_support.h"
#include "behaviour/touch_frames.h"
#include "content/action_entries.h"
#include "forms/form1.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirel::test {

inline QString programDirWithPictures(const QTemporaryDir& dir)
{
    QStringList bodies{"ho001.vzp", "ho000.vzp", "ho022.vzp"};
    for (const content::ActionEntry& row : content::kActionEntries)
        if (!row.picture.isEmpty() && !bodies.contains(row.picture.toString()))
            bodies << row.picture.toString();
    for (const QString& body : bodies)
        writeSolidPicture(dir.filePath(body), {400, 820}, QColor(250, 250, 250));
    for (int n = 0; n <= 30; ++n)
        writeSolidPicture(dir.filePath(QStringLiteral("kao%1.jpg").arg(n, 2, 10, QChar('0'))), {185, 145},
                          QColor(0, 8 * n, 0));
    return dir.path();
}

class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        game.startAndOpenMain();
        game.time.setNow(now);
        s().mood = 50;
        s().hvalue = 30;
        s().power = 50;
    }
    GameState& s() { return game.state(); }
    // She shows this body picture (by name: the touch looks its places up).
    void showPicture(QStringView picture) { f().Picture1.loadedFile = picture.toString(); }
    // Presses the view where it shows picture pixel p in the middle shot,
    // scrolled by (viewx, viewy); false when p is not in the view then.
    bool pressOn(content::PicturePoint p, int viewx, int viewy)
    {
        s().viewx = static_cast<int16>(viewx);
        s().viewy = static_cast<int16>(viewy);
        const ViewPoint v = viewPointShowing(p, viewx, viewy);
        if (v.x < 0 || v.y < 0 || v.x >= f().Picture2.geometry.width() || v.y >= f().Picture2.geometry.height())
            return false;
        f().Picture2_mousedown(kLeftButton, v.x, v.y);
        return true;
    }
    Form1& f() { return game.form(); }
    QStringList clips() { return clipsPlayed(game.device("Form1.MMControl2").takeLog()); }
    // Parameters after para for a touch that changed them by these amounts.
    Params expected(Params before, int mood, int hvalue, int power)
    {
        return afterPara(s(), {before.mood + mood, before.hvalue + hvalue, before.affection, before.power + power},
                         now);
    }

    const QDateTime now = whenDrawGives(3, 2, kTurnHour);
    QTemporaryDir dir;
    GameFixture game{programDirWithPictures(dir)};
};

}   // namespace mirel::test
