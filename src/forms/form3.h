#pragma once
// The opening window: the title picture and the opening music, played once.
// A click anywhere closes it and opens the main window.

#include "core/ports.h"
#include "forms/edition_profile.h"
#include "platform/form_model.h"

#include <functional>
#include <memory>

namespace mirel {

class Form3 : public FormModel {
public:
    Form3(Ports& ports, const EditionProfile& profile, std::function<void()> openMainWindow);

    std::unique_ptr<SoundDevice> MMControl1;

    void Form_load();
    void Form_click();
    void formClick() override { Form_click(); }

private:
    std::function<void()> openMainWindow_;
};

}   // namespace mirel
