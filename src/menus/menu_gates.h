#pragma once
// The gates of the menus: which entries the present state offers.

#include "content/wardrobe_lookup.h"
#include "core/game_state.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace mirel {

inline bool inScenes(int scene, std::initializer_list<int> scenes)
{
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Whether the full edition's wardrobe menu offers entry 1..kCostumeCount now.
bool fullWardrobeOffers(int entry, const GameState& state, byte kiseplus, byte kiseplus2);

// Wardrobe entry numbers the platonic menu offers at this local date and
// time, in order (a label may come twice).
QList<int> platonicWardrobeEntries(const QDateTime& now);

// The entries this edition's wardrobe menu offers now, in order (each
// edition's own rule: menu_gates_full.cpp, menu_gates_platonic.cpp).
QList<int> wardrobeMenuEntries(const GameState& state, byte kiseplus, byte kiseplus2, const QDateTime& now);

// What the talk menu's gates know beyond the state.
struct TalkMenuFacts {
    bool yuzuha = false;   // a friend visiting
    bool nanae = false;
    bool secretTalk = false;   // this edition has the further talk topic
    QString fileEntry;         // the conversation file's entry, "<file>（ファイル）"
};

// The talk menu's entries now, in order. While a friend visits only her
// talk is offered.
QStringList talkMenuEntries(const GameState& state, const TalkMenuFacts& facts);

// The full edition's action menu (menu_gates_full.cpp): around the rows of
// the costume worn, the dress's other colour before them and the photo
// session after. Asleep she is offered neither.
bool offersColourVariant(const GameState& state);
bool offersPhotoSession(const GameState& state);

// The full edition's special menu now, in order (menu_gates_full.cpp):
// `group(n)` gives the special times' entries of group n whose gates hold.
// While a friend visits it offers the way back.
QStringList specialMenuEntries(const GameState& state, bool friendVisiting,
                               const std::function<QStringList(int group)>& group);

}   // namespace mirel
