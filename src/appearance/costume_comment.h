#pragma once
// Her comment on a new outfit: rules tested in order, each with its line,
// face, clip and change; each edition has its own list
// (costume_comment_full.cpp, costume_comment_platonic.cpp).

#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/game_state.h"
#include "core/reactions.h"

#include <algorithm>
#include <initializer_list>

namespace mirel::comment {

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
        return wearing != content::Costume::None && content::wardrobeEntry(wearing).is(content::kOddOutfit);
    }
};

enum class Param { None, Mood, Hvalue };

struct Rule {
    bool (*when)(const Seen&);
    int line;   // K number (content::kCostumeCommentK8b for K8b)
    int face;
    int clip;
    Param param = Param::None;
    int delta = 0;
    bool stop = false;
};

inline constexpr int K8b = content::kCostumeCommentK8b;

// Runs the rules in order; true when a stop rule ended them.
template <size_t N>
bool run(GameState& s, Reactions& reactions, const Rule (&rules)[N], int r)
{
    const int wearing = content::costumeNumber(s.costume);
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

}   // namespace mirel::comment
