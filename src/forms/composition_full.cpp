// The full edition: its profile, its main window with its own rooms, and
// the event window of its outings.

#include "forms/composition.h"

#include "forms/form1_full.h"
#include "forms/form2.h"

namespace mirel {

const EditionProfile& editionProfile() { return kFullProfile; }

std::unique_ptr<Form1> makeMainWindow(GameState& state, Ports& ports, std::function<void()> openEventWindow)
{
    auto form = std::make_unique<Form1Full>(state, ports);
    form->createEventWindow = std::move(openEventWindow);
    return form;
}

std::unique_ptr<FormModel> makeEventWindow(GameState& state, Ports& ports, Form1& mainWindow)
{
    return openEventWindow(state, ports, mainWindow);
}

}   // namespace mirel
