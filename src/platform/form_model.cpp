#include "platform/form_model.h"

namespace mirel {

Control* FormModel::control(const QString& controlName) const
{
    for (Control* c : controls_)
        if (c->name == controlName)
            return c;
    return nullptr;
}

} // namespace mirel
