// The special menu's own entries: things to do together, and the present.

#include "events/special_times.h"

#include "content/action_entries.h"
#include "content/special_entries.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/speak.h"
#include "core/time_of_day.h"

namespace mirel {

namespace {

// An entry is offered only while she is awake and every gate holds: level and affection at least
// their minimums, power within minPower..maxPower, place matching unless kAnywhere, costume equal
// to gatecostume when asked, the present still unopened (hiddenparam 1) when asked, and evening
// when asked.
bool gateHolds(const content::SpecialGate& g, const GameState& s, const QDateTime& now)
{
    return s.scene != content::Pose::Asleep && s.level >= g.minLevel && s.affection >= g.minAffection &&
           s.power >= g.minPower && s.power <= g.maxPower &&
           (g.outdoor == content::kAnywhere || s.outdoor == g.outdoor) &&
           (!g.inGateCostume || s.costume == s.gatecostume) && (!g.present || s.hiddenparam == 1) &&
           (!g.evening || isEvening(now));
}

// First entry in table order with this code; nullptr for any other code, so specialEntry then does
// nothing.
const content::SpecialEntry* entryWithCode(int code)
{
    for (const content::SpecialEntry& e : content::kSpecialEntries)
        if (e.code == code)
            return &e;
    return nullptr;
}

}   // namespace

QStringList SpecialTimes::entriesOf(int group) const
{
    QStringList entries;
    for (const content::SpecialEntry& e : content::kSpecialEntries)
        if (e.group == group && gateHolds(e.gate, state_, clock_.now()))
            entries.append(e.label.toString());
    return entries;
}

void SpecialTimes::specialRows(int& actioncode)
{
    // No match leaves actioncode as it was; if two entries shared a label, the later one in the
    // table would win.
    for (const content::SpecialEntry& e : content::kSpecialEntries)
        if (List1.text == e.label)
            actioncode = e.code;
}

void SpecialTimes::specialEntry(int actioncode)
{
    const content::SpecialEntry* e = entryWithCode(actioncode);
    if (!e)
        return;
    // One line picked from the entry's own lines with a 0-based draw over sayCount entries.
    speak(state_, reactions_, e->says[drawIndex(clock_, e->sayCount())]);
    apply(state_, e->change);
    if (e->code == content::kNapCode) {
        const int costume = content::costumeNumber(state_.costume);
        // Without a costume the current picture stays; otherwise the nap picture is loaded in the
        // colour of the file already shown.
        if (costume != content::Costume::None)
            Picture1.loadPicture(content::keepingColour(content::napPicture(costume), Picture1.loadedFile));
        state_.scene = content::Pose::Asleep;
    }
    // Clearing hiddenparam hides every present-gated entry until praise entry 5 sets it to 1
    // again.
    if (e->gate.present)
        state_.hiddenparam = 0;   // the present is opened
}

}   // namespace mirel
