// The photo session: from the cardigan's action menu through the event
// window's shots, with its own tune, and back home.

#include "content/photo_session.h"
#include "content/sound_tables.h"
#include "content/wardrobe_lookup.h"
#include "events/outing_game.h"
#include "forms/form1.h"
#include "support/full_edition.h"

#include <gtest/gtest.h>

using namespace mirel;
using test::fullForm;
using test::OutingGame;

namespace {

// Collects the label of each entry in content::kPhotoShots, in table order; the tests expect this
// list, plus the back entry, as the event window's choices.
QStringList shotLabels()
{
    QStringList labels;
    for (const content::PhotoShot& shot : content::kPhotoShots)
        labels << shot.label.toString();
    return labels;
}

// Checks only that the file was loaded and that some play occurred on Form2's MMControl3, not that
// this play followed that load.
bool musicPlayed(const QStringList& log, const char* file)
{
    return log.contains(QStringLiteral("Form2.MMControl3: FileName=%1").arg(file)) &&
           log.contains("Form2.MMControl3: play");
}

// Chooses a shot; tells whether the picture was striped for the moment
// before the shot's picture comes.
bool pickShot(OutingGame& game, QStringView label)
{
    // Selects and clicks in the same order as a user would; List1_Click reads the current
    // selection.
    game.form2()->List1.select(label.toString());
    game.form2()->List1_Click();
    // The picture is read before any time passes, so a wipe would still show black at (400, 2).
    const bool striped = game.form2()->Picture.image.pixel(400, 2) == qRgb(0, 0, 0);
    game.time.advance(100);   // the wipe's moment
    return striped;
}

TEST(PhotoSession, OfferedInTheCardiganFromStageOneAtHome)
{
    struct Case {
        const char* name;
        int costume, level, outdoor;
        bool offered;
    };
    // Each case varies one condition from the "cardigan, stage 1" baseline; only the two cardigan
    // cases at home with a stage of 1 or more expect the entry.
    for (const Case c : {Case{"cardigan, stage 1", 8, 1, 0, true}, Case{"cardigan, stage 5", 8, 5, 0, true},
                         Case{"stage 0", 8, 0, 0, false}, Case{"out of doors", 8, 3, 1, false},
                         Case{"sailor uniform", 2, 3, 0, false}}) {
        SCOPED_TRACE(c.name);
        OutingGame game;
        game.state().costume = content::wardrobeLabel(c.costume);
        game.state().level = static_cast<byte>(c.level);
        game.state().outdoor = static_cast<byte>(c.outdoor);
        // Command5 opens the action menu whose items fill Form1's List1.
        fullForm(game.form1()).Command5_Click();
        EXPECT_EQ(game.form1().List1.items.contains(content::kPhotoSessionLabel.toString()), c.offered);
    }
}

TEST(PhotoSession, ShotsWithTheirOwnTuneThenHomeAsAfterAnOuting)
{
    OutingGame game;
    GameState& s = game.state();
    // Taken before the choice, so the checks below measure the session's own changes, for example
    // power dropping by exactly 1.
    const int16 affection = s.affection, power = s.power;
    game.choose(content::kPhotoSessionLabel);

    Form2* form2 = game.form2();
    ASSERT_NE(form2, nullptr);
    EXPECT_TRUE(form2->visible);
    EXPECT_EQ(s.eventno, content::kPhotoSessionEvent);
    EXPECT_EQ(s.affection, affection + content::kPhotoSessionAffection);
    EXPECT_EQ(s.power, power - 1);
    EXPECT_EQ(qBlue(form2->Picture.image.pixel(400, 300)), 63);
    // The greeting is one of several; the test finds whichever line was shown and then checks that
    // line's own voice clip.
    const auto greeting = std::find_if(content::kPhotoGreetings.begin(), content::kPhotoGreetings.end(),
                                       [&](const content::Say& g) { return g.line == form2->eventline; });
    ASSERT_NE(greeting, content::kPhotoGreetings.end());
    EXPECT_EQ(form2->List1.items, shotLabels() << "戻る");
    form2->describe();
    EXPECT_EQ(form2->Picture.accessibleDescription, "写真を撮りに行く") << "what a screen reader hears of the view";
    // The later checks rely on take() returning only what was logged since the previous take, so
    // each shot sees its own sounds.
    QStringList log = game.sound.take();
    EXPECT_TRUE(musicPlayed(log, "bgm01.mid"));
    EXPECT_TRUE(log.contains("Form2.MMControl2: FileName=" + content::voiceFile(greeting->voice, true)))
        << "the greeting's own clip";

    // Every shot, the first one (chosen in event 13) too: no stripes, then
    // the tune, the pose and an empty list until the shutter.
    for (int i = 0; i < int(content::kPhotoShots.size()); ++i) {
        const content::PhotoShot& shot = content::kPhotoShots[i];
        SCOPED_TRACE(shot.label.toString().toStdString());
        const bool first = i == 0;
        const int mood = s.mood;
        EXPECT_FALSE(pickShot(game, shot.label)) << "a shot is not a change of place";
        log = game.sound.take();
        EXPECT_EQ(s.musicno, content::kPhotoSessionMusic);
        // Only i == 0 expects bgm02 to load; for later shots the tune must keep playing without
        // being loaded again.
        EXPECT_EQ(musicPlayed(log, "bgm02.mid"), first) << "the tune starts with the first shot and plays on";
        EXPECT_TRUE(log.contains("Form2.MMControl2: FileName=mirel04.wav"));
        EXPECT_EQ(s.eventno, content::kPhotoShootEvent);
        // Each shot's picture has its own coded pixel, 64 + i: the third shot (i = 2) expects code
        // 66.
        EXPECT_EQ(form2->Picture.image.pixel(400, 2), test::codedPixel(400, 2, 64 + i));
        EXPECT_EQ(form2->eventline, shot.poseLine);
        EXPECT_TRUE(form2->List1.items.isEmpty());

        // The after-shutter line, the mood bump and the refilled list appear only once kShutterMs
        // has passed.
        game.time.advance(content::kShutterMs);
        // The after-shutter line is one of two, so either is accepted.
        EXPECT_TRUE(form2->eventline == shot.afterShutter[0].line || form2->eventline == shot.afterShutter[1].line);
        EXPECT_EQ(s.linetext, form2->eventline);
        EXPECT_EQ(s.mood, mood + content::kPerShot.mood);
        EXPECT_EQ(form2->List1.items, shotLabels() << "戻る");
    }

    // Leaving returns to the main window, resets musicno and ineventwindow, and loads the home
    // tune bgm152.mid.
    game.goBack();
    log = game.sound.take();
    EXPECT_FALSE(form2->visible);
    EXPECT_TRUE(game.form1().visible);
    EXPECT_EQ(s.musicno, 0);
    EXPECT_EQ(s.ineventwindow, 0);
    EXPECT_TRUE(log.contains("Form1.MMControl1: FileName=bgm152.mid"));
    EXPECT_EQ(s.linetext, "えへへっ♪");
}

TEST(PhotoSession, TheFirstShotIsUnstripedAndAShutterStillToComeIsDroppedOnTheWayHome)
{
    OutingGame game;
    game.choose(content::kPhotoSessionLabel);
    Form2* form2 = game.form2();
    form2->List1.select(content::kPhotoShots[0].label.toString());
    form2->List1_Click();
    EXPECT_NE(form2->Picture.image.pixel(400, 2), qRgb(0, 0, 0)) << "not striped";
    game.time.advance(100);

    // Closed within the shutter delay, so a shutter is still pending.
    form2->closeBox();   // before the shutter
    // Twice the delay is enough for a pending shutter to fire; linetext must still be the
    // homecoming line, not an after-shutter line.
    game.time.advance(content::kShutterMs * 2);
    EXPECT_FALSE(form2->visible);
    EXPECT_EQ(game.state().linetext, "えへへっ♪");
    EXPECT_EQ(game.state().musicno, 0);
}

}   // namespace
