#pragma once
// What each edition composes its own way. The forms, the programs and the
// scenario driver are built once for both editions; each edition's library
// defines these three (composition_full.cpp, composition_platonic.cpp).

#include "forms/edition_profile.h"

#include <functional>
#include <memory>

namespace mirel {

class Form1;
class FormModel;
struct GameState;
struct Ports;

// The profile of the edition this program is.
const EditionProfile& editionProfile();

// The edition's main window. `openEventWindow` is called when she leaves
// for an outing (the full edition's).
std::unique_ptr<Form1> makeMainWindow(GameState& state, Ports& ports, std::function<void()> openEventWindow);

// A new event window, loaded and shown (the full edition's; the platonic
// edition has none and never asks).
std::unique_ptr<FormModel> makeEventWindow(GameState& state, Ports& ports, Form1& mainWindow);

}   // namespace mirel
