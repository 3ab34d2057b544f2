// The platonic edition: its profile and the shared main window alone; it
// never goes out, so it has no event window.

#include "forms/composition.h"

#include "forms/form1.h"

namespace mirel {

const EditionProfile& editionProfile() { return kPlatonicProfile; }

std::unique_ptr<Form1> makeMainWindow(GameState& state, Ports& ports, std::function<void()> /*openEventWindow*/)
{
    return std::make_unique<Form1>(state, ports, kPlatonicProfile);
}

std::unique_ptr<FormModel> makeEventWindow(GameState& /*state*/, Ports& /*ports*/, Form1& /*mainWindow*/)
{
    return nullptr;
}

}   // namespace mirel
