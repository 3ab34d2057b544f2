// The settings window and the tray menu's entries against a whole program:
// the loudness and the settings are applied at once and kept, the start at
// login is the entry on the disk, and the tray's switches and end are the
// system menu's and the exit button's own.

#include "forms/settings_form.h"
#include "forms/tray.h"
#include "content/menu_labels.h"
#include "support/game_fixture.h"
#include "support/scenario_run.h"

#include "platform/form_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QSlider>
#include <QKeyEvent>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
namespace label = content::label;

namespace {

class SettingsFormTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    RecordingSoundSystem sound;
    UserSettings settings{home.filePath("mirel/mirel.conf")};
    Autostart autostart{home.path(), {"mirel", "ミレルっち", "/usr/lib/mirel/mirel"}};
    std::vector<bool> inFront;
    SettingsForm form{settings, autostart, sound, [this](bool on) { inFront.push_back(on); }};
};

TEST_F(SettingsFormTest, EachChangeActsAtOnceAndIsKept)
{
    form.open();
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(form.caption, "設定");
    EXPECT_EQ(form.Slider1.value(), 100);
    EXPECT_EQ(form.Label3.caption, "100%");

    form.Slider1.setValue(40);
    form.Slider2.setValue(0);
    form.Check1.setChecked(true);
    form.Check2.setChecked(true);
    EXPECT_EQ(sound.voiceVolume, 40);
    EXPECT_EQ(sound.musicVolume, 0);
    EXPECT_EQ(form.Label3.caption, "40%");
    EXPECT_EQ(form.Label4.caption, "0%");
    EXPECT_EQ(inFront, std::vector<bool>{true});
    EXPECT_TRUE(QFile::exists(home.filePath("autostart/mirel.desktop")));

    // The next start reads them back and sets the sound system as it was.
    settings.sync();
    UserSettings again(home.filePath("mirel/mirel.conf"));
    RecordingSoundSystem nextSound;
    SettingsForm next(again, autostart, nextSound);
    next.applyVolumes();
    EXPECT_EQ(nextSound.voiceVolume, 40);
    EXPECT_EQ(nextSound.musicVolume, 0);
    next.open();
    EXPECT_TRUE(next.Check1.checked());
    EXPECT_TRUE(next.Check2.checked());

    form.Check2.setChecked(false);
    EXPECT_FALSE(QFile::exists(home.filePath("autostart/mirel.desktop")));
    form.buttonClick("Command1");
    EXPECT_FALSE(form.visible);
}

void pressEscape(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
}

// Escape closes the settings window as its close button does, from
// whichever of its controls has the keys; her own window takes no Escape.
TEST_F(SettingsFormTest, EscapeClosesIt)
{
    form.open();
    FormView view(form, [&view] { view.refresh(); });
    view.refresh();
    ASSERT_TRUE(view.isVisible());
    for (QWidget* target : {static_cast<QWidget*>(&view), static_cast<QWidget*>(view.findChild<QSlider*>())}) {
        ASSERT_NE(target, nullptr);
        form.open();
        view.refresh();
        pressEscape(target);
        EXPECT_FALSE(form.visible);
        EXPECT_FALSE(view.isVisible());
    }

    test::GameFixture game;
    game.startAndOpenMain();
    FormView main(game.form(), [&main] { main.refresh(); });
    pressEscape(&main);
    EXPECT_TRUE(game.form().visible);
}

TEST_F(SettingsFormTest, OpeningShowsWhatIsOnTheDiskNow)
{
    form.open();
    EXPECT_FALSE(form.Check2.checked());
    form.close();
    ASSERT_TRUE(autostart.setEnabled(true));   // written by another copy of the program
    form.open();
    EXPECT_TRUE(form.Check2.checked());
    EXPECT_TRUE(inFront.empty());   // reading changes nothing
    EXPECT_EQ(sound.voiceVolume, 100);
}

// The tray's switches against the same clicks by hand on a twin program.
TEST(TraySwitches, AreTheSystemMenusOwnEntries)
{
    struct Case {
        const char* what;
        QStringView off, on;
    } cases[] = {{"voice", label::kVoiceOff, label::kVoiceOn}, {"music", label::kMusicOff, label::kMusicOn}};
    for (const Case& c : cases) {
        test::GameFixture byTray, byHand;
        byTray.startAndOpenMain();
        byHand.startAndOpenMain();
        for (QStringView entry : {c.off, c.on}) {
            ASSERT_TRUE(chooseSystemSwitch(byTray.form(), c.off, c.on)) << c.what;
            byHand.form().buttonClick("Command9");
            ASSERT_TRUE(byHand.form().List1.items.contains(entry.toString()));
            byHand.form().List1.select(entry.toString());
            byHand.form().listClick("List1");

            const GameState& t = byTray.state();
            const GameState& h = byHand.state();
            EXPECT_EQ(t.voiceoff, h.voiceoff) << c.what;
            EXPECT_EQ(t.musicoff, h.musicoff) << c.what;
            EXPECT_EQ(t.linetext, h.linetext) << c.what;
            EXPECT_EQ(t.faceno, h.faceno) << c.what;
            EXPECT_EQ(t.mood, h.mood) << c.what;
            EXPECT_EQ(t.menumode, h.menumode) << c.what;
            EXPECT_EQ(byTray.form().Label1.caption, byHand.form().Label1.caption) << c.what;
            EXPECT_EQ(byTray.form().List1.items, byHand.form().List1.items) << c.what;
            EXPECT_EQ(byTray.form().Timer1.interval(), byHand.form().Timer1.interval()) << c.what;
            for (const char* device : {"Form1.MMControl1", "Form1.MMControl2"})
                EXPECT_EQ(byTray.device(device).takeLog(), byHand.device(device).takeLog()) << c.what << device;
        }
    }
}

TEST(TraySwitches, DoNothingWhileHerWindowDoesNotShow)
{
    test::GameFixture game;
    game.program().start();   // the opening window only
    EXPECT_FALSE(chooseSystemSwitch(game.form(), label::kVoiceOff, label::kVoiceOn));
    EXPECT_EQ(game.state().voiceoff, 0);
    EXPECT_EQ(game.state().menumode, 0);
}

TEST(TrayQuit, AsksTheExitQuestionAsTheExitButtonDoes)
{
    test::GameFixture game;
    game.startAndOpenMain();
    game.questions.push(false);
    askToQuit(game.program(), game.questions);
    EXPECT_EQ(game.state().faceno, 14);   // the exit button's face and clip, then the question
    EXPECT_EQ(game.state().voiceno, 42);
    EXPECT_EQ(game.quitCalls, 0);
    game.questions.push(true);
    askToQuit(game.program(), game.questions);
    EXPECT_EQ(game.quitCalls, 1);

    // Before her window shows, the same question alone.
    test::GameFixture opening;
    opening.program().start();
    opening.questions.push(true);
    askToQuit(opening.program(), opening.questions);
    EXPECT_EQ(opening.quitCalls, 1);
    EXPECT_NE(opening.state().voiceno, 42);
}

TEST(ScenarioComforts, SettingsAndTrayEntriesByScript)
{
    const test::ScriptRun run = test::runScript(QStringLiteral(
        "start\nclick Form3\ndump\nsettings open\nset Slider1 35\nset Slider2 120\nset Check1 1\nset Check2 1\ndump\n"
        "settings close\nset Slider1 10\ntray voice\ndump\n"));
    ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
    ASSERT_EQ(run.dumps.size(), 3);
    EXPECT_FALSE(run.dumps[0].contains("settings"));   // the dump is as before until the window opens
    const QJsonObject s = run.dumps[1]["settings"].toObject();
    EXPECT_TRUE(s["visible"].toBool());
    EXPECT_EQ(s["voiceVolume"].toInt(), 35);
    EXPECT_EQ(s["soundVoiceVolume"].toInt(), 35);
    EXPECT_EQ(s["musicVolume"].toInt(), 100);
    EXPECT_TRUE(s["stayInFront"].toBool());
    EXPECT_TRUE(s["startAtLogin"].toBool());
    const QJsonObject last = run.dumps[2];
    EXPECT_EQ(last["settings"]["voiceVolume"].toInt(), 35);   // the closed window took nothing
    EXPECT_TRUE(run.notes.contains("not shown"));
    EXPECT_EQ(last["state"]["voiceoff"].toInt(), 1);
    EXPECT_EQ(last["devices"]["Form1.MMControl2"]["log"].toArray(), QJsonArray{"close"});

    for (const char* bad : {"set Slider4 5", "set Check1 2", "tray dance", "settings"}) {
        const test::ScriptRun wrong =
            test::runScript(QStringLiteral("start\nclick Form3\nsettings open\n") + bad + '\n');
        EXPECT_EQ(wrong.rc, 2) << bad;
    }
}

}   // namespace
