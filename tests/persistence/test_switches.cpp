// The four switches of the system menu: what each entry tells the devices,
// its line, face and mood cost, and where the switch then acts.

#include "behaviour/behaviour_support.h"
#include "content/menu_labels.h"
#include "content/switch_lines.h"
#include "forms/form1.h"

#include <gtest/gtest.h>

using namespace mirel;
using test::Params;

namespace {

namespace label = content::label;

enum class Switch { Voice, Music, UserLines, SlowLines };

// One table row: which switch, its value before the click, the menu label picked, and the expected
// results: the line shown, the commands each device logged, and the label the next system menu
// offers. For example, "VoiceOff" starts at 0, picks the voice-off label, expects MMControl2 to
// log only "close", and expects the voice-on label next.
struct SwitchRow {
    const char* name;
    Switch which;
    QStringView entry;   // the label offered while the switch is `from`
    // Value written into the switch before the entry is picked; afterwards the test expects 1 -
    // from.
    int from;
    QStringView line;
    QStringList voiceLog;    // MMControl2
    QStringList musicLog;    // MMControl1
    QStringView nextEntry;   // what the next system menu offers
};

// Lets gtest name a failing row by its name instead of printing its raw bytes.
void PrintTo(const SwitchRow& row, std::ostream* os) { *os << row.name; }

const SwitchRow kRows[] = {
    {"VoiceOff", Switch::Voice, label::kVoiceOff, 0, content::kVoiceSwitchLine, {"close"}, {}, label::kVoiceOn},
    {"VoiceOn", Switch::Voice, label::kVoiceOn, 1, content::kVoiceSwitchLine, {}, {}, label::kVoiceOff},
    {"MusicOff", Switch::Music, label::kMusicOff, 0, content::kMusicSwitchLine, {}, {"close"}, label::kMusicOn},
    {"MusicOn",
     Switch::Music,
     label::kMusicOn,
     1,
     content::kMusicSwitchLine,
     {},
     {"FileName=bgm152.mid", "Open", "stop", "play"},
     label::kMusicOff},
    {"UserLinesOn",
     Switch::UserLines,
     label::kUserLinesOn,
     0,
     content::kUserLineSwitchLine,
     {},
     {},
     label::kUserLinesOff},
    {"UserLinesOff",
     Switch::UserLines,
     label::kUserLinesOff,
     1,
     content::kUserLineSwitchLine,
     {},
     {},
     label::kUserLinesOn},
    {"SlowLines", Switch::SlowLines, label::kSlowLines, 0, content::kSlowLineSwitchLine, {}, {}, label::kSlowLinesOff},
    {"SlowLinesOff",
     Switch::SlowLines,
     label::kSlowLinesOff,
     1,
     content::kSlowLineSwitchLine,
     {},
     {},
     label::kSlowLines},
    // Both labels of a pair toggle: a stale label still flips the switch.
    {"StaleVoiceOnLabelTurnsVoiceOff",
     Switch::Voice,
     label::kVoiceOn,
     0,
     content::kVoiceSwitchLine,
     {"close"},
     {},
     label::kVoiceOn},
};

// Returns a reference so the test can both preset the switch and read it back after the click.
// Three switches live in the game state; UserLines lives in the form's com2.
byte& switchOf(test::GameFixture& game, Switch which)
{
    switch (which) {
    case Switch::Voice: return game.state().voiceoff;
    case Switch::Music: return game.state().musicoff;
    case Switch::UserLines: return game.form().com2;
    // SlowLines falls through to the return below, which also serves any value outside the enum.
    case Switch::SlowLines: break;
    }
    return game.state().slowlines;
}

class Switches : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(Switches, EntryTogglesTellsTheDevicesAndCostsAMoodPoint)
{
    const SwitchRow& row = GetParam();
    test::GameFixture game;
    game.startAndOpenMain();
    const QDateTime now = game.time.now();
    byte& value = switchOf(game, row.which);
    value = static_cast<byte>(row.from);
    // When music starts as off, MMControl1 is closed first, as if the music had already been
    // stopped.
    if (row.which == Switch::Music && row.from == 1)
        game.device("Form1.MMControl1").command(DeviceCommand::Close);
    // Empties MMControl1's log, so only the commands caused by the entry are compared at 117.
    game.device("Form1.MMControl1").takeLog();
    // A known mood of 40 lets the one-point drop be checked exactly.
    game.state().mood = 40;
    // afterPara then computes the expected parameters from this snapshot: mood one lower, the
    // other three unchanged, at time now.
    const Params before = test::paramsOf(game.state());

    // Opens the system menu before the pick, as a player would.
    game.form().Command9_Click();
    game.form().List1.select(row.entry.toString());
    game.form().List1_Click();

    // value is a reference into the live state, so this reads the switch after the click: 0
    // becomes 1 and 1 becomes 0.
    EXPECT_EQ(value, 1 - row.from);
    EXPECT_EQ(game.state().linetext, row.line);
    EXPECT_EQ(game.state().faceno, 1);
    EXPECT_EQ(game.device("Form1.MMControl2").takeLog(), row.voiceLog);
    EXPECT_EQ(game.device("Form1.MMControl1").takeLog(), row.musicLog);
    EXPECT_EQ(test::paramsOf(game.state()),
              test::afterPara(game.state(), {before.mood - 1, before.hvalue, before.affection, before.power}, now));
    EXPECT_TRUE(game.form().List1.items.isEmpty());
    EXPECT_EQ(game.form().Timer1.interval(), 8000);

    // Reopening the menu must offer the label for the flipped state. For example, after voice-off
    // it offers voice-on.
    game.form().Command9_Click();
    EXPECT_TRUE(game.form().List1.items.contains(row.nextEntry.toString()));
}

INSTANTIATE_TEST_SUITE_P(Table, Switches, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Switches, VoiceOffSilencesLaterReactionsAndVoiceOnBringsThemBack)
{
    test::GameFixture game;
    game.startAndOpenMain();
    Form1& f = game.form();
    f.List1.select(label::kVoiceOff.toString());
    f.List1_Click();
    // Drops the "close" logged by switching the voice off, so the next check sees only what the
    // touch caused.
    game.device("Form1.MMControl2").takeLog();

    f.Picture2_mousedown(kLeftButton, 200, 300);   // a touch plays clip 8 when the voice is on
    EXPECT_TRUE(game.device("Form1.MMControl2").takeLog().isEmpty());

    f.List1.select(label::kVoiceOn.toString());
    f.List1_Click();
    EXPECT_TRUE(game.device("Form1.MMControl2").takeLog().isEmpty()) << "no sound at the switch itself";
    // The line is cleared and mood fixed at 50 before the second touch, which is then expected to
    // play exactly mirel08.wav.
    game.state().linetext.clear();
    game.state().mood = 50;
    f.Picture2_mousedown(kLeftButton, 200, 300);
    EXPECT_EQ(test::clipsPlayed(game.device("Form1.MMControl2").takeLog()), QStringList{"mirel08.wav"});
}

TEST(Switches, MusicOffStaysOffThroughItsRepeatAndSwitchesSurviveARestart)
{
    test::GameFixture game;
    game.startAndOpenMain();
    Form1& f = game.form();
    // The entries are picked from List1 directly, without Command9_Click opening the menu first.
    for (QStringView entry : {label::kMusicOff, label::kVoiceOff, label::kUserLinesOn, label::kSlowLines}) {
        f.List1.select(entry.toString());
        f.List1_Click();
    }
    f.Command7_Click();
    const GameState& s = game.state();
    // Comparing arrays reports all four values in one failure message.
    EXPECT_EQ((std::array<int, 4>{s.musicoff, s.voiceoff, f.com2, s.slowlines}), (std::array<int, 4>{1, 1, 1, 1}));

    // A fresh program starts with every switch at 0.
    test::GameFixture fresh;
    fresh.startAndOpenMain();
    const GameState& t = fresh.state();
    EXPECT_EQ((std::array<int, 4>{t.musicoff, t.voiceoff, fresh.form().com2, t.slowlines}),
              (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Switches, JustPausingOnlyClosesTheMenu)
{
    test::GameFixture game;
    game.startAndOpenMain();
    Form1& f = game.form();
    f.Command9_Click();
    GameState& s = game.state();
    s.mood = 33;   // para would move it
    // Line and caption are saved so the test can show that the pause entry leaves both untouched.
    const QString line = s.linetext;
    const QString caption = f.Label1.caption;
    f.List1.select(label::kJustPause.toString());
    f.List1_Click();
    EXPECT_EQ(s.mood, 33);
    EXPECT_EQ(s.linetext, line);
    EXPECT_EQ(f.Label1.caption, caption);
    EXPECT_TRUE(f.List1.items.isEmpty());
    // The menu closes but Timer1 keeps running at 8000 ms.
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_EQ(f.Timer1.interval(), 8000);
}

}   // namespace
