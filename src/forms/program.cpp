/*
 * Builds one program's windows around the shared game state and ports, and routes between them.
 * The opening window leads to the main window, whose callback builds the event window anew each
 * time. The quit port is wrapped so that running_ is false before the host's own quit runs.
 */
#include "forms/program.h"

#include "forms/composition.h"

namespace mirel {

Program::Program(Ports ports) : ports_(std::move(ports))
{
    // The host's quit is moved out first, so the wrapper owns it and calls it after clearing
    // running_.
    auto outerQuit = std::move(ports_.quit);
    ports_.quit = [this, outerQuit] {
        running_ = false;
        if (outerQuit)
            outerQuit();
    };
    form1_ = makeMainWindow(state, ports_, [this] { openEventWindow(); });
    form3_ = std::make_unique<Form3>(ports_, editionProfile(), [this] { openMainWindow(); });
}

// The event window goes first: it refers to the main window.
Program::~Program() { form2_.reset(); }

void Program::start()
{
    form3_->Form_load();
    form3_->visible = true;
}

void Program::quit() { ports_.quit(); }

void Program::openMainWindow()
{
    form1_->Form_load();
    form1_->visible = true;
}

void Program::openEventWindow()
{
    // The host hears of the old window while it still exists.
    if (form2_) {
        if (windowDiscarded)
            windowDiscarded(*form2_);
        form2_.reset();
    }
    form2_ = makeEventWindow(state, ports_, *form1_);
    if (form2_ && windowCreated)
        windowCreated(*form2_);
}

std::vector<FormModel*> Program::forms()
{
    std::vector<FormModel*> all{form1_.get(), form3_.get()};
    if (form2_)
        all.push_back(form2_.get());
    return all;
}

}   // namespace mirel
