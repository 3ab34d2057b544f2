// The memory snapshot, the memory-load button and the save file as the
// user reaches them: through the system menu and Command8.

#include "content/menu_labels.h"
#include "content/save_texts.h"
#include "content/sound_tables.h"
#include "content/wardrobe_lookup.h"
#include "forms/form1.h"
#include "persistence/save_file.h"
#include "support/full_edition.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace mirel;
using test::fullForm;

namespace {

namespace label = content::label;

// The nine values the save file carries.
struct Values {
    // The nine fields in the order the save record writes them (mood first, kiseplus2 last). They
    // are held as plain int, so the int16 extremes and out-of-range bytes used below can be built
    // and compared without wrapping.
    int mood, hvalue, affection, power, hiddenparam, outdoor, wardrobesets, kiseplus, kiseplus2;
    // Compares all nine fields one by one, so a single EXPECT_EQ on two Values catches a change in
    // any of them.
    friend bool operator==(const Values&, const Values&) = default;
    // Lets gtest print a failing Values as nine numbers separated by spaces; for example {42, 7,
    // 3, 55, 1, 0, 2, 1, 0} prints as "42 7 3 55 1 0 2 1 0".
    friend std::ostream& operator<<(std::ostream& o, const Values& v)
    {
        return o << v.mood << ' ' << v.hvalue << ' ' << v.affection << ' ' << v.power << ' ' << v.hiddenparam << ' '
                 << v.outdoor << ' ' << v.wardrobesets << ' ' << v.kiseplus << ' ' << v.kiseplus2;
    }
};

// The seven parameters and flags come from GameState, but the two gift flags live on the form, so
// both sources are read to make one Values.
Values valuesOf(test::GameFixture& game)
{
    const GameState& s = game.state();
    return {s.mood,
            s.hvalue,
            s.affection,
            s.power,
            s.hiddenparam,
            s.outdoor,
            s.wardrobesets,
            game.form().kiseplus,
            game.form().kiseplus2};
}

// Writes a Values back into the same two places valuesOf reads from. Each cast narrows the int to
// the field's type, so callers keep every value within int16 or byte range.
void setValues(test::GameFixture& game, const Values& v)
{
    GameState& s = game.state();
    s.mood = int16(v.mood);
    s.hvalue = int16(v.hvalue);
    s.affection = int16(v.affection);
    s.power = int16(v.power);
    s.hiddenparam = int16(v.hiddenparam);
    s.outdoor = byte(v.outdoor);
    s.wardrobesets = byte(v.wardrobesets);
    game.form().kiseplus = byte(v.kiseplus);
    game.form().kiseplus2 = byte(v.kiseplus2);
}

// What one `para` makes of these values at the same moment, in the home
// outfit, with this face: the yardstick for "the values, then para".
Values afterPara(const Values& v, int faceno, const QDateTime& now)
{
    // A second game, started fresh, so its state matches the tested game only in what is set
    // below: the values, the face and the clock.
    test::GameFixture twin;
    twin.startAndOpenMain();
    // `para` runs against this same moment, so any part of it that depends on the clock gives the
    // same result in both games.
    twin.time.setNow(now);
    setValues(twin, v);
    twin.state().faceno = byte(faceno);
    // Exactly one `para`, matching the single one the tested action is expected to run after
    // changing the values.
    twin.form().para();
    return valuesOf(twin);
}

void chooseFromSystemMenu(test::GameFixture& game, QStringView entry)
{
    // Command9 opens the system menu. The entry must be offered before it is selected; if it is
    // not, the ASSERT ends only this helper, and the calling test goes on and fails on its own
    // expectations.
    game.form().Command9_Click();
    ASSERT_TRUE(game.form().List1.items.contains(entry.toString()));
    game.form().List1.select(entry.toString());
    game.form().List1_Click();
}

// A missing or unreadable file reads as an empty array, so here "missing" and "empty" compare
// equal.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate lets a shorter record fully replace a longer one already on disk. A failed open ends
// only this helper.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A program folder of its own: the save file lands there.
class SaveGame : public ::testing::Test {
protected:
    // The pictures are written into the temporary folder first, so a game started in that folder
    // finds its pictures.
    SaveGame() { test::writeTestPictures(QDir(dir.path())); }
    QString savePath() const { return dir.filePath("mirel.dat"); }
    // Removed with everything in it when the test ends, so each test starts with no save file.
    QTemporaryDir dir;
};

TEST(MemorySave, KeepsTheValuesBeforeItsOwnCostAndShowsTheLoadButton)
{
    test::GameFixture game;
    game.startAndOpenMain();
    // hiddenparam, outdoor and wardrobesets are nonzero so the snapshot is shown to carry them.
    // The gift flags are 0 because the slot has no gift fields.
    const Values before{40, 30, 0, 70, 1, 1, 4, 0, 0};
    setValues(game, before);
    // The load button stays hidden until a memory save has been made.
    EXPECT_FALSE(fullForm(game.form()).Command8.visible);

    chooseFromSystemMenu(game, label::kMemorySave);
    const MemorySlot& m = game.state().memoryslot;
    // The slot holds only seven fields. The gift fields are filled with 0 so the slot can be
    // compared as a Values against `before`.
    EXPECT_EQ((Values{m.mood, m.hvalue, m.affection, m.power, m.hiddenparam, m.outdoor, m.wardrobesets, 0, 0}), before);
    EXPECT_EQ(game.state().linetext, content::kMemorySaveLine);
    EXPECT_EQ(game.state().faceno, 12);
    EXPECT_TRUE(fullForm(game.form()).Command8.visible);
    // Worked example: the snapshot keeps mood 40, and the live game is then charged 3 (40 -> 37)
    // and passed through one `para` with face 12. So the snapshot is taken before the cost.
    Values charged = before;
    charged.mood -= 3;
    EXPECT_EQ(valuesOf(game), afterPara(charged, 12, game.time.now()));
}

TEST(MemorySave, TheLoadButtonStaysAcrossARestartButNotIntoTheNextProcess)
{
    {
        test::GameFixture game;
        game.startAndOpenMain();
        chooseFromSystemMenu(game, label::kMemorySave);
        game.form().Command7_Click();   // restart
        EXPECT_TRUE(fullForm(game.form()).Command8.visible);
        // Command7 clears neither the slot nor the button; the slot still holds the mood taken at
        // the snapshot.
        EXPECT_EQ(game.state().memoryslot.mood, 21);
    }
    test::GameFixture next;
    next.startAndOpenMain();
    // A fixture made after the first one is destroyed starts with no snapshot: the button is
    // hidden and the slot is zero.
    EXPECT_FALSE(fullForm(next.form()).Command8.visible);
    EXPECT_EQ(next.state().memoryslot.mood, 0);
}

TEST(MemoryLoad, BringsBackTheSevenValuesInTheHomeOutfitAndLeavesTheRestAlone)
{
    test::GameFixture game;
    game.startAndOpenMain();
    setValues(game, {45, 25, 10, 60, 1, 1, 3, 0, 0});
    chooseFromSystemMenu(game, label::kMemorySave);
    // Copied by value, because the live state is about to be overwritten.
    const MemorySlot slot = game.state().memoryslot;

    // Play on: other values, a gift, another costume and an open menu.
    setValues(game, {90, 70, 30, 20, 0, 0, 5, 1, 1});
    game.state().costume = QStringLiteral("体操服");
    game.state().scene = 3;
    game.state().shotmode = 2;
    game.form().Command9_Click();
    const QStringList openMenu = game.form().List1.items;
    // Empties the music device's log, so only the commands sent by the load are compared below.
    game.device("Form1.MMControl1").takeLog();

    fullForm(game.form()).Command8_Click();
    // The load rewinds the music and plays it again, and sets it to loop.
    EXPECT_EQ(game.device("Form1.MMControl1").takeLog(), (QStringList{"prev", "play"}));
    EXPECT_EQ(game.state().musicloop, 1);
    // The seven values come from the slot, but the gift flags stay at their live 1, 1. Face 1 is
    // given to the yardstick `para`.
    EXPECT_EQ(valuesOf(game), afterPara({slot.mood, slot.hvalue, slot.affection, slot.power, slot.hiddenparam,
                                         slot.outdoor, slot.wardrobesets, 1, 1},
                                        1, game.time.now()));
    EXPECT_EQ(game.form().kiseplus, 1);   // the gifts are not part of the snapshot
    EXPECT_EQ(game.form().kiseplus2, 1);
    // Taken at home, the snapshot brings her back in the home outfit and its picture, whatever she
    // wore when the load button was pressed.
    EXPECT_EQ(game.state().costume, "セーラー服");
    EXPECT_EQ(game.state().scene, 0);
    EXPECT_EQ(game.state().shotmode, 1);
    EXPECT_EQ(game.state().faceno, 1);
    EXPECT_EQ(game.form().Picture1.loadedFile, "ho001.vzp");
    EXPECT_EQ(game.state().linetext, content::kMemoryLoadLine);
    // The caption is the load line followed by two carriage returns.
    EXPECT_EQ(game.form().Label1.caption, QString(content::kMemoryLoadLine.toString() + "\r\r"));
    // No closing steps: the menu stays open and the timer keeps its state.
    EXPECT_EQ(game.form().List1.items, openMenu);
    // The timer's interval and its stopped state are the ones set when the main window opened; the
    // load does not touch them.
    EXPECT_EQ(game.form().Timer1.interval(), 10000);
    EXPECT_FALSE(game.form().Timer1.enabled());
}

// Out of doors at the snapshot, the memory load brings her back out there
// (the picture, the costume, the place); at home at the snapshot she comes
// back in the home outfit, as ever.
TEST(MemoryLoad, OutOfDoorsAtTheSnapshotSheIsBackOutThere)
{
    test::GameFixture game;
    game.startAndOpenMain();
    GameState& s = game.state();
    s.level = 2;
    s.power = 100;
    s.costume = content::wardrobeLabel(1);
    game.form().List1.select("花火を見に行く");
    game.form().List1_Click();
    ASSERT_EQ(s.outdoor, 1);
    // The outing picture at the moment of the snapshot; the load must show this same file again.
    const QString picture = game.form().Picture1.loadedFile;
    chooseFromSystemMenu(game, label::kMemorySave);

    // Going home and changing clothes moves every field the load has to restore: the place, the
    // costume and the picture.
    game.form().List1.select("おうちに帰る");
    game.form().List1_Click();
    game.form().List1.select(content::wardrobeLabel(5));
    game.form().List1_Click();
    ASSERT_EQ(s.outdoor, 0);
    fullForm(game.form()).Command8_Click();
    EXPECT_EQ(s.outdoor, 1);
    EXPECT_EQ(s.costume, content::wardrobeLabel(1));
    EXPECT_EQ(game.form().Picture1.loadedFile, picture);
    // The load also restores the out-of-doors pose and the name of the outing.
    EXPECT_EQ(s.scene, content::Pose::OutOfDoors);
    EXPECT_EQ(s.outing, "花火を見に行く");

    game.form().List1.select("おうちに帰る");
    game.form().List1_Click();
    // A second snapshot, taken at home, replaces the outdoor one. Loading it while out brings her
    // home in the home outfit.
    chooseFromSystemMenu(game, label::kMemorySave);
    game.form().List1.select("花火を見に行く");
    game.form().List1_Click();
    fullForm(game.form()).Command8_Click();
    EXPECT_EQ(s.outdoor, 0);
    EXPECT_EQ(s.costume, "セーラー服");
    EXPECT_EQ(game.form().Picture1.loadedFile, "ho001.vzp");
}

TEST_F(SaveGame, WritesTheValuesOfTheClickByteForByte)
{
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    const Values before{42, 7, 3, 55, 1, 0, 2, 1, 0};
    setValues(game, before);
    chooseFromSystemMenu(game, label::kSave);
    // Each non-negative value is written with a leading space and one trailing space, and the line
    // ends in CR LF. So 42 then 7 becomes " 42  7 ".
    EXPECT_EQ(fileBytes(savePath()), QByteArray(" 42  7  3  55  1  0  2  1  0 \r\n"));
    EXPECT_EQ(game.state().linetext, content::kSaveLine);
    EXPECT_EQ(game.state().faceno, 1);
    Values charged = before;
    // Saving costs 1 mood. The file holds the values from before that cost, and the live game
    // holds the cost plus one `para`.
    charged.mood -= 1;
    EXPECT_EQ(valuesOf(game), afterPara(charged, 1, game.time.now()));

    setValues(game, {10, 20, 30, 40, 0, 1, 0, 0, 1});
    chooseFromSystemMenu(game, label::kSave);
    EXPECT_EQ(fileBytes(savePath()), QByteArray(" 10  20  30  40  0  1  0  0  1 \r\n"));   // only the second
}

TEST_F(SaveGame, AGameSavedClosedAndLoadedGoesOnWithTheSameValuesAndSets)
{
    // wardrobesets 3 and both gift flags set, so the load can be shown to open the costume sets
    // again.
    const Values saved{64, 33, 12, 81, 1, 0, 3, 1, 1};
    {
        test::GameFixture first(dir.path());
        first.startAndOpenMain();
        setValues(first, saved);
        chooseFromSystemMenu(first, label::kSave);
    }
    // A new fixture in the same folder, as if the program had been closed and started again. Only
    // the file carries the values across.
    test::GameFixture next(dir.path());
    next.startAndOpenMain();
    next.state().costume = QStringLiteral("体操服");   // the load brings back the costume saved, at home
    next.state().scene = 3;
    chooseFromSystemMenu(next, label::kLoad);
    EXPECT_EQ(next.state().linetext, content::kLoadLine);
    EXPECT_EQ(next.state().costume, "セーラー服");
    EXPECT_EQ(next.state().scene, 0);
    Values charged = saved;
    charged.mood -= 1;
    // The same yardstick as afterPara, written out in full: the saved values minus the 1-mood
    // cost, with face 1, at the loading game's clock.
    test::GameFixture twin;
    twin.startAndOpenMain();
    twin.time.setNow(next.time.now());
    setValues(twin, charged);
    twin.state().faceno = 1;
    twin.form().para();
    EXPECT_EQ(valuesOf(next), valuesOf(twin));

    // The costume sets are open again.
    next.form().Command3_Click();
    // Both costumes only appear once the loaded set and gift values are back in place.
    EXPECT_TRUE(next.form().List1.items.contains("チャイナ服"));
    EXPECT_TRUE(next.form().List1.items.contains("巫女"));
}

// Out at the fireworks, saved, ended and loaded: she is out there again,
// in the picture, the costume and at the place she was. A companion that
// belongs to another save (or none) leaves her where she is, as the
// numbers alone always did.
TEST_F(SaveGame, ASavedOutingComesBackOnLoad)
{
    // The outing pictures are written into the folder, so both the saving game and the loading
    // game can show them.
    for (const char* picture : {"ho012.vzp", "ho01260.vzp", "ho01261.vzp", "ho002.vzp"})
        test::writePicture(QDir(dir.path()), picture, test::codedPicture({404, 824}, 7));
    {
        test::GameFixture first(dir.path());
        first.startAndOpenMain();
        GameState& s = first.state();
        s.level = 2;
        s.power = 100;
        s.costume = content::wardrobeLabel(1);
        for (const char* row : {"花火を見に行く", "花火を見る"}) {
            first.form().List1.select(QString::fromUtf8(row));
            first.form().List1_Click();
        }
        ASSERT_EQ(s.outdoor, 1);
        chooseFromSystemMenu(first, label::kSave);
        // Saving while out writes a companion file beside the save, with the ".look" suffix.
        ASSERT_TRUE(QFileInfo::exists(savePath() + ".look"));
    }
    // Before each load she is put in another costume at home. Any change the load makes to her
    // place or look therefore shows.
    const auto loadInto = [&](test::GameFixture& next) {
        next.startAndOpenMain();
        next.state().costume = QStringLiteral("体操服");
        next.state().scene = 0;
        chooseFromSystemMenu(next, label::kLoad);
    };
    {
        test::GameFixture next(dir.path());
        loadInto(next);
        EXPECT_EQ(next.state().outdoor, 1);
        EXPECT_EQ(next.state().costume, content::wardrobeLabel(1));
        // The picture of the last row chosen (watching the fireworks), not the picture of setting
        // out.
        EXPECT_EQ(next.form().Picture1.loadedFile, "ho01261.vzp");
        EXPECT_EQ(next.state().scene, content::Pose::OutOfDoors);
        EXPECT_EQ(next.state().outing, "花火を見に行く");
        next.state().level = 2;
        fullForm(next.form()).Command5_Click();
        // Back at the place, the action menu offers that place's rows again.
        EXPECT_EQ(next.form().List1.items, (QStringList{"花火を見る", "おうちに帰る"}));
    }
    // The numbers edited by hand: the companion is another save's.
    writeFile(savePath(), " 50  50  50  50  0  1  0  0  0 \r\n");
    {
        test::GameFixture next(dir.path());
        loadInto(next);
        // The hand-edited numbers still load (outdoor comes back as 1), but the companion's record
        // no longer matches them, so the costume and scene are left as they were.
        EXPECT_EQ(next.state().linetext, content::kLoadLine);
        EXPECT_EQ(next.state().outdoor, 1);
        EXPECT_EQ(next.state().costume, "体操服");
        EXPECT_EQ(next.state().scene, 0);
    }
}

TEST_F(SaveGame, ABadOrMissingFileChangesNothingAndSaysSo)
{
    struct Case {
        const char* name;
        // Each case leaves the game's values as before, seen through one `para`, and she says the
        // load failed.
        const char* bytes;   // nullptr: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"eight fields", " 50  50  50  50  0  0  0  1 \r\n"},
        {"not a number", " 50  50  fifty  50  0  0  0  1  1 \r\n"},
        {"a byte out of range", " 50  50  50  50  0  0  0  1  300 \r\n"},
        {"garbage", "\x89PNG\r\n\x1a\n\0\0"},
    };
    const Values before{30, 20, 0, 90, 0, 1, 2, 0, 0};
    for (const Case& c : cases) {
        // Removed first, so the "missing" case does not find the file left by the previous case.
        QFile::remove(savePath());
        if (c.bytes)
            writeFile(savePath(), c.bytes);
        test::GameFixture game(dir.path());
        game.startAndOpenMain();
        setValues(game, before);
        chooseFromSystemMenu(game, label::kLoad);
        EXPECT_EQ(game.state().linetext, content::kLoadFailedLine) << c.name;
        // No cost is charged: the result equals `before` passed through one `para`, with whatever
        // face she ended up with.
        EXPECT_EQ(valuesOf(game), afterPara(before, game.state().faceno, game.time.now())) << c.name;
    }
}

// A hand-edited save may hold the extremes of every field: the parameters
// come out clamped by `para` (never wrapped through 16 bits), the flags and
// sets as written.
TEST_F(SaveGame, ExtremeValuesAreClampedNeverWrapped)
{
    // The int16 limits. They are put straight into the file, since the menu could never produce
    // them.
    constexpr int lo = -32768, hi = 32767;
    // clang-format off
    const Values cases[] = {
        {hi, hi, hi, hi, hi, 255, 255, 255, 255}, {lo, lo, lo, lo, lo, 0, 0, 0, 0},
        {lo, 50, 50, 50, 0, 0, 0, 0, 0},          {hi, 50, 90, 50, 0, 0, 0, 0, 0},
        {50, lo, 50, hi, 0, 1, 3, 1, 0},          {50, hi, lo, 50, 1, 0, 0, 0, 1},
        {50, 50, hi, lo, 0, 0, 0, 0, 0},
    };
    // clang-format on
    // A parameter at an extreme ends at the nearer end of 0..100.
    const auto expected = [](int loaded, int got) {
        // Worked example: mood 32767 must come out as 100, and -32768 as 0. Any other loaded value
        // only has to land somewhere in 0..100.
        if (loaded == hi)
            return got == 100;
        if (loaded == lo)
            return got == 0;
        return got >= 0 && got <= 100;
    };
    for (const Values& v : cases) {
        // The extreme values are written through the real formatter, not through setValues, so
        // they reach the game only by way of the load.
        writeFile(savePath(), formatSaveRecord({int16(v.mood), int16(v.hvalue), int16(v.affection), int16(v.power),
                                                int16(v.hiddenparam), byte(v.outdoor), byte(v.wardrobesets),
                                                byte(v.kiseplus), byte(v.kiseplus2)}));
        test::GameFixture game(dir.path());
        game.startAndOpenMain();
        chooseFromSystemMenu(game, label::kLoad);
        // If the load fails, the values below would be the starting ones, so the case stops here.
        ASSERT_EQ(game.state().linetext, content::kLoadLine) << v;
        const Values got = valuesOf(game);
        EXPECT_PRED2(expected, v.mood, got.mood) << v << " -> " << got;
        EXPECT_PRED2(expected, v.hvalue, got.hvalue) << v << " -> " << got;
        EXPECT_PRED2(expected, v.affection, got.affection) << v << " -> " << got;
        EXPECT_PRED2(expected, v.power, got.power) << v << " -> " << got;
        // `para` sets both costume-set flags to 1 once affection is above 80.
        const bool opened = got.affection > 80;
        // The four parameters are set to 0 on both sides, so only the five flags and sets are
        // compared. For example, affection 32767 clamps to 100, which is above 80, so both gifts
        // become 1.
        EXPECT_EQ((Values{0, 0, 0, 0, got.hiddenparam, got.outdoor, got.wardrobesets, got.kiseplus, got.kiseplus2}),
                  (Values{0, 0, 0, 0, v.hiddenparam, v.outdoor, v.wardrobesets, opened ? 1 : v.kiseplus,
                          opened ? 1 : v.kiseplus2}));
    }
}

// "ロード" only reads: not even a probe file comes and goes in the folder.
TEST_F(SaveGame, LoadingWritesNothing)
{
    writeFile(savePath(), " 50  50  50  50  0  0  0  0  0 \r\n");
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    const timespec old[2] = {{946684800, 0}, {946684800, 0}};   // 2000-01-01
    // Moves the folder's modification time back. Creating or removing any entry in a folder
    // updates that time, so an unchanged time after the load shows nothing came and went.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), old, 0), 0);
    chooseFromSystemMenu(game, label::kLoad);
    EXPECT_EQ(game.state().linetext, content::kLoadLine);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &after), 0);
    // A changed time would mean that some file in the folder was created, removed or renamed
    // during the load.
    EXPECT_EQ(after.st_mtim.tv_sec, 946684800) << "the program folder was written";
}

// Two saves, then the latest is damaged: "ロード" brings back the one
// before it and she says so.
TEST_F(SaveGame, ADamagedSaveLoadsTheEarlierOneAndSaysSo)
{
    const Values first{64, 33, 12, 81, 1, 0, 3, 1, 1};
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    // The first save. The second save below moves it aside, and the load is expected to fall back
    // to it.
    setValues(game, first);
    chooseFromSystemMenu(game, label::kSave);
    setValues(game, {10, 20, 30, 40, 0, 1, 0, 0, 0});
    chooseFromSystemMenu(game, label::kSave);
    // The latest save is cut short after the two saves, so only the earlier one still reads.
    writeFile(savePath(), " 10  20  3");   // cut short

    setValues(game, {50, 50, 50, 50, 0, 0, 0, 0, 0});
    // Empties the voice device's log, so only what the load plays is checked below.
    game.device("Form1.MMControl2").takeLog();
    chooseFromSystemMenu(game, label::kLoad);
    EXPECT_EQ(game.state().linetext, content::kEarlierSaveLoadedLine);
    EXPECT_EQ(game.state().faceno, content::kEarlierSaveLoadedFace);
    EXPECT_TRUE(game.device("Form1.MMControl2")
                    .takeLog()
                    .contains("FileName=" + content::voiceFile(content::kEarlierSaveLoadedVoice, true)));
    Values charged = first;
    charged.mood -= 1;
    // The values are those of the first save, charged the 1-mood cost, seen through `para` with
    // the fallback face.
    EXPECT_EQ(valuesOf(game), afterPara(charged, content::kEarlierSaveLoadedFace, game.time.now()));
    EXPECT_EQ(fileBytes(savePath()), QByteArray(" 10  20  3"));   // the damaged save is still there
}

TEST_F(SaveGame, AFailedWriteKeepsTheOldSaveAndSaysSo)
{
    // A folder under the save's name makes the write fail without any permission setting.
    ASSERT_TRUE(QDir(dir.path()).mkdir("mirel.dat"));   // nothing can be written under that name
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    const Values before{50, 10, 0, 80, 0, 0, 0, 0, 0};
    setValues(game, before);
    chooseFromSystemMenu(game, label::kSave);
    EXPECT_EQ(game.state().linetext, content::kSaveFailedLine);
    EXPECT_EQ(valuesOf(game), afterPara(before, game.state().faceno, game.time.now()));   // no cost
    // The folder is still there: the failed save neither replaced nor removed it.
    EXPECT_TRUE(QFileInfo(savePath()).isDir());
}

TEST(SaveGameElsewhere, AProgramFolderThatCannotBeWrittenSavesToTheUserDataFolder)
{
    // Test mode sends the writable locations to a separate test folder, so the user's real data
    // folder is never touched.
    QStandardPaths::setTestModeEnabled(true);
    const QString userFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/mirel.dat";
    // Removes a file left by an earlier run, so the bytes read below can only come from this save.
    QFile::remove(userFile);
    {
        test::GameFixture game(QStringLiteral("/proc"));   // nobody may create files there
        game.startAndOpenMain();
        setValues(game, {77, 5, 4, 33, 0, 0, 1, 0, 1});
        chooseFromSystemMenu(game, label::kSave);
        EXPECT_EQ(game.state().linetext, content::kSaveLine);
        // The record lands in the user data folder, in the same format the program folder would
        // have.
        EXPECT_EQ(fileBytes(userFile), QByteArray(" 77  5  4  33  0  0  1  0  1 \r\n"));

        setValues(game, {1, 1, 1, 1, 0, 0, 0, 0, 0});
        chooseFromSystemMenu(game, label::kLoad);
        EXPECT_EQ(game.state().linetext, content::kLoadLine);
        // The load finds the save in the user data folder too: hvalue and the second gift come
        // back.
        EXPECT_EQ(game.state().hvalue, 5);
        EXPECT_EQ(game.form().kiseplus2, 1);
    }
    // Cleans up, and turns test mode off again so later tests see the normal locations.
    QFile::remove(userFile);
    QStandardPaths::setTestModeEnabled(false);
}

}   // namespace
