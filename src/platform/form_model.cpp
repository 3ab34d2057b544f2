/*
 * Finds a window's controls by name and splices new controls into its drawing order just before an
 * existing one, so they draw beneath it.
 */
#include "platform/form_model.h"

#include <algorithm>

namespace mirel {

// The first match wins when names repeat; nullptr when none matches.
Control* FormModel::control(const QString& controlName) const
{
    for (Control* c : controls_)
        if (c->name == controlName)
            return c;
    return nullptr;
}

void FormModel::insertControls(std::initializer_list<Control*> added, const Control& above)
{
    const auto at = std::find(controls_.begin(), controls_.end(), &above);
    Q_ASSERT(at != controls_.end());
    controls_.insert(at, added.begin(), added.end());
}

}   // namespace mirel
