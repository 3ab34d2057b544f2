// The menu buttons: each fills the command list with the entries the
// present state allows, in its own colours, and pauses the idle timer.

#include "content/menu_labels.h"
#include "content/wardrobe_lookup.h"
#include "core/edition.h"
#include "core/form1.h"
#include "menus/wardrobe_menu.h"

namespace mirel {

namespace {

namespace label = content::label;

// True when the costume worn is entry `entry`'s wardrobe label, compared as strings.
bool isCostume(const QString& costume, int entry) { return costume == content::wardrobeLabel(entry); }

// A linear search over the given scene numbers; the month tests below use it too.
bool inScenes(int scene, std::initializer_list<int> scenes)
{
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// The full edition's wardrobe gates, entry by entry (index 0 is entry 1).
bool fullWardrobeOffers(int entry, const GameState& s, byte kiseplus, byte kiseplus2)
{
    // The state's fields are read once into ints; `home` means outdoor is 0.
    const int level = s.level, mood = s.mood, hv = s.hvalue, aff = s.affection, sets = s.wardrobesets;
    const bool home = s.outdoor == 0;
    // Entries 2, 4 and 5 are always offered, and any entry outside 1..38 falls to default and is
    // refused. Entries 25 to 27 need kiseplus2 equal to 1 and entries 30 to 32 need kiseplus equal
    // to 1, so any other value of those bytes hides them.
    switch (entry) {
    case 1: return level >= 4;
    case 2: return true;
    case 3: return level >= 1 && aff >= 5;
    case 4: return true;
    case 5: return true;
    case 6: return hv >= 10 && sets >= 1;
    case 7: return hv >= 50 && sets >= 3;
    case 8: return home;
    case 9: return hv >= 5;
    case 10: return mood >= 30;
    case 11: return hv >= 10;
    case 12: return level >= 1 && home;
    case 13: return level >= 1 && aff >= 2;
    case 14: return hv >= 50;
    case 15: return level >= 2 && aff >= 10;
    case 16: return hv >= 15;
    case 17: return sets >= 5 && level >= 1 && hv >= 60;
    case 18: return mood >= 95;
    case 19: return home && mood >= 30;
    case 20: return hv >= 10 && sets >= 1;
    case 21: return level >= 1 && hv >= 70;
    case 22: return level >= 2 && hv >= 80;
    case 23: return sets >= 3 && level >= 2;
    case 24: return level >= 1 && aff >= 3;
    case 25: return kiseplus2 == 1 && home;
    case 26: return kiseplus2 == 1 && level >= 1;
    case 27: return kiseplus2 == 1 && level >= 2;
    case 28: return level >= 1 && aff >= 5;
    case 29: return level >= 1 && mood >= 90;
    case 30: return kiseplus == 1;
    case 31: return kiseplus == 1 && level >= 2;
    case 32: return level >= 1 && mood >= 80 && home && kiseplus == 1;
    case 33: return level >= 1 && mood >= 75;
    case 34: return level >= 1 && aff >= 100 && sets >= 10;
    case 35: return level >= 2 && aff >= 50;
    case 36: return level >= 2 && aff >= 100;
    case 37: return level >= 2 && aff >= 20;
    case 38: return level >= 2 && aff >= 20 && home;
    default: return false;
    }
}

} // namespace

// The platonic edition's wardrobe follows the calendar and the clock: the
// entries in the order they are tested (a label may come twice).
QList<int> platonicWardrobeEntries(const QDateTime& now)
{
    const int hour = now.time().hour();
    const int day = now.date().day();
    const int month = now.date().month();
    // Qt numbers Monday 1 through Sunday 7, and `% 7 + 1` turns Sunday 7 into 1, Monday 1 into 2
    // and Saturday 6 into 7, so weekday 6 is Friday.
    const int weekday = now.date().dayOfWeek() % 7 + 1;   // 1 = Sunday
    // Both hour bounds are inclusive, so at hour 8 entries 3, 8 and 24 are all offered.
    auto hours = [hour](int from, int to) { return hour >= from && hour <= to; };
    auto months = [month](std::initializer_list<int> ms) { return inScenes(month, ms); };
    QList<int> entries;
    // The order of the calls below is the order of the list, and entry 2 always comes first, so
    // the list is never empty.
    auto offer = [&entries](bool when, int entry) {
        if (when)
            entries.append(entry);
    };
    offer(true, 2);
    offer(hours(0, 8), 3);
    offer(hours(8, 12), 8);
    offer(hours(10, 15), 11);
    offer(hours(14, 17), 16);
    offer(hours(12, 18), 19);
    offer(hours(2, 7), 21);
    offer(hours(20, 23), 3);
    offer(hours(19, 23), 24);
    offer(hours(0, 8), 24);
    offer(day == 6 || day == 16 || day == 26, 34);
    offer(weekday == 1, 28);
    offer(weekday == 2 || weekday == 6, 5);
    offer(weekday == 3, 26);
    offer(weekday == 4, 30);
    offer(weekday == 5, 20);
    offer(weekday == 6, 22);
    offer(weekday == 7, 17);
    offer(months({1, 2}), 25);
    offer(months({2, 3}), 23);
    offer(months({3, 4}), 12);
    offer(months({4, 5}), 18);
    offer(months({5, 6}), 9);
    offer(months({6, 7, 8}), 7);
    offer(months({7, 8}) && hour < 16, 15);
    offer(months({8, 9}) && hour >= 16, 29);
    offer(months({9, 10}), 6);
    offer(months({10, 11}), 14);
    offer(months({11, 12}), 27);
    offer(months({12, 1}), 33);
    offer(months({12, 1}), 32);
    offer(months({4, 5, 6}), 10);
    offer(months({7, 8, 9}), 31);
    offer(months({7, 8, 9}), 13);
    // Entry 4 is offered from October through March by two tests with disjoint month sets.
    offer(months({10, 11, 12}), 4);
    offer(months({1, 2, 3}), 4);
    return entries;
}

// The common opening of a menu button. `opened` is false when scene 9
// blocks the menu: then only `menumode` has changed.
void Form1::openMenu(int mode, bool blockedInScene9, Color back, Color fore, bool& opened)
{
    // menumode is stored before the scene-9 check, so even a blocked menu changes the mode.
    state_.menumode = static_cast<int16>(mode);
    // Only a caller passing blockedInScene9 can be refused. Then Timer1 keeps running and the list
    // keeps its entries and colours.
    opened = !(blockedInScene9 && state_.scene == 9);
    if (!opened)
        return;
    Timer1.setEnabled(false);
    List1.clear();
    List1.backColor = back;
    List1.foreColor = fore;
}

void Form1::Command2_Click()
{
    // Raised on every click, before any gate and in any scene.
    state_.mood += 1;
    bool opened = false;
    // This menu is not blocked in scene 9; that scene gets the friends' talk entries instead.
    openMenu(1, false, {192, 255, 192}, {0, 128, 0}, opened);
    const int scene = state_.scene;
    if (scene == 9) {
        if (yuzuha == 1)
            List1.addItem(label::kTalkYuzuha.toString());
        if (nanae == 1)
            List1.addItem(label::kTalkNanae.toString());
        return;
    }
    // Takes the base name up to the first dot, so "notes.v2.txt" gives "notes"; with no file
    // chosen the default base is used. The dispatch compares entry text against this same MyPos.
    MyPos = File1.fileName.isEmpty() ? label::kDefaultFileBase.toString() : File1.fileName.section('.', 0, 0);
    const QString& costume = state_.costume;
    auto offer = [this](bool when, QStringView entry) {
        if (when)
            List1.addItem(entry.toString());
    };
    // Each offer appends in turn, so the list order is fixed. This entry is the text that
    // actionCodeFor maps to 13.
    offer(inScenes(scene, {0, 7}), QString(MyPos + label::kFileSuffix.toString()));
    offer((isCostume(costume, 25) || isCostume(costume, 31) || isCostume(costume, 27)) && inScenes(scene, {0, 1, 3, 7}),
          label::kFortune);
    offer(inScenes(scene, {0, 3, 7}), label::kDailyTalk);
    offer((isCostume(costume, 5) || isCostume(costume, 6) || isCostume(costume, 16)) && inScenes(scene, {0, 3, 7}),
          label::kPlay);
    offer(inScenes(scene, {0, 3}), label::kPraise);
    // Love needs level 4 in scene 0 but no level at all in scene 7.
    offer((state_.level >= 4 && scene == 0) || scene == 7, label::kLove);
    // kFullEdition is tested at run time here; the scene must also be non-negative and not 7.
    offer(kFullEdition && scene >= 0 && scene != 7, label::kSecretTalk);
    offer(inScenes(scene, {0, 3}), label::kQuarrel);
    offer(inScenes(scene, {0, 7}), label::kSerious);
    offer(inScenes(scene, {0, 3}), label::kAdvice);
}

void Form1::Command3_Click()
{
    bool opened = false;
    openMenu(2, true, {244, 151, 214}, {255, 255, 255}, opened);
    if (!opened)
        return;
    // Entries are tested from 1 to 38, so the list follows entry order.
    if constexpr (kFullEdition) {
        for (int entry = 1; entry <= 38; ++entry)
            if (fullWardrobeOffers(entry, state_, kiseplus, kiseplus2))
                List1.addItem(content::wardrobeLabel(entry));
    } else {
        // The platonic list depends only on the clock's present time, not on the state.
        for (int entry : platonicWardrobeEntries(ports_.clock.now()))
            List1.addItem(content::wardrobeLabel(entry));
    }
}

void Form1::Command5_Click()
{
    bool opened = false;
    openMenu(3, true, {173, 176, 241}, {255, 255, 255}, opened);
    if (!opened)
        return;
    // The colour variant is the only possible entry, offered for entry 12's costume at level 1 or
    // above; otherwise the list stays empty.
    if (isCostume(state_.costume, 12) && state_.level >= 1)
        List1.addItem(label::kColourVariant.toString());
}

void Form1::Command6_Click()
{
    bool opened = false;
    openMenu(4, false, {255, 255, 192}, {128, 64, 0}, opened);
    // Set to entry 1's label on every click, even when the list ends up holding only the way back.
    state_.gatecostume = content::wardrobeLabel(1);
    const int scene = state_.scene;
    // While a friend visits, the way back is the only entry.
    if (scene == 9 && (yuzuha == 1 || nanae == 1)) {
        List1.addItem(label::kBack.toString());
        return;
    }
    // Outings need entry 16's costume in scene 0, or scene 7. The dog walk also needs mood 60 and
    // lunch needs affection 1.
    const bool outingReady = (isCostume(state_.costume, 16) && scene == 0) || scene == 7;
    if (outingReady && state_.mood >= 60)
        List1.addItem(label::kDogWalk.toString());
    if (outingReady && state_.affection >= 1)
        List1.addItem(label::kLunch.toString());
    // Scene 9 with no friend visiting also offers only the way back, since outingReady is false
    // there. The two visits are offered in every other scene.
    if (scene == 9) {
        List1.addItem(label::kBack.toString());
        return;
    }
    List1.addItem(label::kVisitYuzuha.toString());
    List1.addItem(label::kVisitNanae.toString());
}

void Form1::Command9_Click()
{
    bool opened = false;
    openMenu(99, true, {255, 255, 255}, {0, 0, 0}, opened);
    if (!opened)
        return;
    // Adds the label for value 0 or value 1, and nothing for any other value.
    auto offerSwitch = [this](byte value, QStringView whenZero, QStringView whenOne) {
        if (value == 0)
            List1.addItem(whenZero.toString());
        else if (value == 1)
            List1.addItem(whenOne.toString());
    };
    if constexpr (kFullEdition) {
        List1.addItem(label::kMemorySave.toString());
        List1.addItem(label::kSave.toString());
        List1.addItem(label::kLoad.toString());
    }
    // com2 chooses the user-lines entry; the other three switches come from the state.
    offerSwitch(com2, label::kUserLinesOn, label::kUserLinesOff);
    offerSwitch(state_.voiceoff, label::kVoiceOff, label::kVoiceOn);
    offerSwitch(state_.musicoff, label::kMusicOff, label::kMusicOn);
    offerSwitch(state_.slowlines, label::kSlowLines, label::kSlowLinesOff);
    // Always last; the dispatch closes the menu on it without a reaction.
    List1.addItem(label::kJustPause.toString());
}

} // namespace mirel
