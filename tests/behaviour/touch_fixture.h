#pragma once
// A started game for touch tests: her pictures as plain colours in a program
// directory of the test's own, mood 50, and the clock on a second whose
// draw gives 3 (of 4) and 2 (of 3).

#include "behaviour/behaviour_support.h"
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

} // namespace mirel::test
