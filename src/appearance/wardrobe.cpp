// Costume changes and her comment on the new outfit.

#include "appearance/wardrobe.h"

#include "content/menu_labels.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/edition.h"

#include <algorithm>
#include <array>

namespace mirel {

namespace {

// What a comment rule sees: the picks, and the state as it is when the rule
// is tested.
struct Seen {
    int r;
    const GameState& s;
    int wearing;   // wardrobe entry of `costume`, 0 for none

    bool is(int entry) const { return wearing == entry; }
    bool scene(std::initializer_list<int> scenes) const
    {
        return std::find(scenes.begin(), scenes.end(), s.scene) != scenes.end();
    }
    bool oddOutfit() const
    {
        static constexpr std::array odd = {17, 21, 22, 26, 27, 31, 34};
        return std::find(odd.begin(), odd.end(), wearing) != odd.end();
    }
};

enum class Param { None, Mood, Hvalue };

struct Rule {
    bool (*when)(const Seen&);
    int line;   // K number (content::kCostumeCommentK8b for K8b)
    int face;
    int clip;
    Param param;
    int delta;
    bool stop;
};

constexpr int K8b = content::kCostumeCommentK8b;

// Full edition, tested in this order; a stop rule ends the list.
constexpr Rule kFullRules[] = {
    {[](const Seen& x) { return x.is(2) && x.s.scene == 0; }, 1, 2, 26, Param::None, 0, true},
    {[](const Seen& x) { return x.is(4) && x.s.scene == 0; }, 2, 2, 25, Param::None, 0, true},
    {[](const Seen& x) { return x.r == 1; }, 3, 2, 33, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 2; }, 4, 2, 33, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 1 && x.scene({0, 3}) && x.oddOutfit(); }, 5, 29, 34, Param::Mood, -2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.mood >= 50; }, 6, 2, 31, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 2 && x.s.mood >= 50; }, 7, 12, 11, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 1 && !x.is(2) && x.s.scene == 0 && x.s.mood <= 12; }, 8, 3, 18, Param::Mood, -2,
     true},
    {[](const Seen& x) { return x.r == 2 && !x.is(2) && x.s.scene == 0 && x.s.mood <= 12; }, 9, 4, 19, Param::Mood, -2,
     true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 0 && x.s.mood <= 25 && !x.is(2); }, 10, 17, 41, Param::Mood,
     -2, true},
    {[](const Seen& x) { return x.r == 2 && x.scene({1, 5}) && !x.is(3) && !x.is(20); }, 11, 8, 35, Param::Hvalue, 1,
     true},
    {[](const Seen& x) { return x.scene({1, 5}); }, 12, 26, 37, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 2; }, 13, 8, 44, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 2; }, 14, 7, 20, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.s.scene == 3; }, 15, 4, 34, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 3; }, 16, 26, 35, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 5; }, 17, 2, 20, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 1 && x.s.affection <= 4; }, 18, 2, 5,
     Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 4; }, 19, 26, 35, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 4; }, 20, 7, 44, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.s.scene == 7; }, 21, 16, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 7; }, 22, 5, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.s.affection >= 99 && x.s.scene >= 1 && x.s.scene != 7; }, 23, 2, 31, Param::Hvalue,
     1, false},
};

// Platonic edition: a stop rule ends the comment without the closing update.
constexpr Rule kPlatonicRules[] = {
    {[](const Seen& x) { return x.is(2) && x.s.scene == 0; }, 1, 2, 26, Param::None, 0, true},
    {[](const Seen& x) { return x.is(4) && x.s.scene == 0; }, 2, 2, 25, Param::None, 0, true},
    {[](const Seen&) { return true; }, 3, 2, 33, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 1 && x.scene({0, 3}) && x.oddOutfit(); }, 5, 22, 34, Param::Mood, -3, true},
    {[](const Seen& x) { return !x.is(2) && x.s.scene == 0 && x.s.mood <= 20; }, K8b, 3, 18, Param::Mood, -2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 0 && x.s.mood <= 30 && !x.is(2); }, 10, 17, 41, Param::Mood,
     -2, true},
    {[](const Seen& x) { return x.r == 2 && x.scene({1, 5}) && !x.is(3) && !x.is(20); }, 11, 8, 35, Param::Hvalue, 1,
     true},
    {[](const Seen& x) { return x.scene({1, 5}); }, 12, 26, 37, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 2; }, 13, 8, 44, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 2; }, 14, 7, 20, Param::Hvalue, 1, true},
    {[](const Seen& x) { return x.s.scene == 3; }, 15, 4, 34, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 3; }, 16, 26, 35, Param::Hvalue, 1, false},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 5; }, 17, 2, 20, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.is(1) && x.s.scene == 4 && x.s.affection >= 1 && x.s.affection <= 4; }, 18, 2, 5,
     Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 4; }, 19, 26, 35, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.r == 1 && x.s.scene == 4; }, 20, 7, 44, Param::Hvalue, 2, true},
    {[](const Seen& x) { return x.s.scene == 7; }, 21, 16, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.r == 2 && x.s.scene == 7; }, 22, 5, 32, Param::Mood, 1, false},
    {[](const Seen& x) { return x.s.affection >= 99 && x.s.scene >= 1 && x.s.scene != 7; }, 23, 2, 31, Param::Hvalue,
     1, false},
    {[](const Seen& x) { return x.r == 1 && x.s.mood >= 50; }, 6, 2, 31, Param::None, 0, false},
    {[](const Seen& x) { return x.r == 2 && x.s.mood >= 50; }, 7, 12, 11, Param::None, 0, false},
};

int wardrobeNumber(const QString& costume)
{
    const content::WardrobeEntry* entry = content::wardrobeEntryByLabel(costume);
    return entry ? entry->number : 0;
}

// Runs the rules in order; true when a stop rule ended them.
template <size_t N>
bool comment(GameState& s, Reactions& reactions, const Rule (&rules)[N], int r)
{
    const int wearing = wardrobeNumber(s.costume);
    for (const Rule& rule : rules) {
        if (!rule.when(Seen{r, s, wearing}))
            continue;
        s.linetext = content::costumeCommentLine(rule.line);
        s.faceno = static_cast<byte>(rule.face);
        s.voiceno = static_cast<int16>(rule.clip);
        if (rule.param == Param::Mood)
            add(s.mood, rule.delta);
        else if (rule.param == Param::Hvalue)
            add(s.hvalue, rule.delta);
        reactions.voice();
        if (rule.stop)
            return true;
    }
    return false;
}

} // namespace

void Wardrobe::wardrobeRows(int& actioncode)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        if (List1.text != QStringView(entry.label))
            continue;
        state_.costume = List1.text;
        Picture1.loadPicture(QString::fromLatin1(entry.picture));
        state_.scene = static_cast<int16>(entry.scene);
        if (entry.number == 2 || entry.number == 4) {
            fields_.nanae = 0;
            fields_.yuzuha = 0;
        }
        actioncode = 10;
    }
}

void Wardrobe::actionRows(int& actioncode)
{
    if (List1.text == content::label::kColourVariant && state_.costume == content::wardrobeLabel(12)) {
        Picture1.loadPicture(content::kColourVariantPicture.toString());
        state_.scene = 7;
        actioncode = 10;
    }
}

void Wardrobe::costumeComment()
{
    GameState& s = state_;
    const int r = draw(clock_, 2);
    s.eventflag = static_cast<byte>(r);
    if constexpr (kFullEdition) {
        comment(s, reactions_, kFullRules, r);
        if (s.hvalue <= 10) {
            add(s.hvalue, 1);
            add(s.mood, -1);
        }
        if (s.hvalue <= 50)
            add(s.hvalue, 1);
        if (s.scene >= 1) {
            add(s.hvalue, 1);
            add(s.mood, -1);
        }
    } else {
        const int sPick = draw(clock_, 3);
        if (comment(s, reactions_, kPlatonicRules, r))
            return;
        if (s.hvalue <= 50)
            add(s.hvalue, sPick);
        if (s.scene >= 1) {
            add(s.hvalue, 1);
            add(s.mood, -1);
        }
        add(s.hvalue, 1);
    }
}

} // namespace mirel
