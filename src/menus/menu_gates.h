#pragma once
// The gates of the menus: which entries the present state offers.

#include "content/wardrobe_lookup.h"
#include "core/game_state.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>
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

}   // namespace mirel
