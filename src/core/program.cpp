/*
 * Builds both windows over one set of ports. start loads and shows Form3, and Form3's callback
 * later loads and shows Form1.
 */
#include "core/program.h"

namespace mirel {

Program::Program(Ports ports) : ports_(std::move(ports))
{
    auto outerQuit = std::move(ports_.quit);
    // Set before either window is built, so the quit the windows receive first clears running_; an
    // empty outer quit is skipped.
    ports_.quit = [this, outerQuit] {
        running_ = false;
        if (outerQuit)
            outerQuit();
    };
    form1_ = std::make_unique<Form1>(state, ports_);
    form3_ = std::make_unique<Form3>(ports_, [this] { openMainWindow(); });
}

void Program::start()
{
    form3_->Form_load();
    form3_->visible = true;
}

void Program::quit()
{
    ports_.quit();
}

void Program::openMainWindow()
{
    form1_->Form_load();
    form1_->visible = true;
}

std::vector<FormModel*> Program::forms()
{
    return {form1_.get(), form3_.get()};
}

} // namespace mirel
