#pragma once
// Finding the widget a view made for a control model.

#include "platform/controls.h"

#include <QWidget>

namespace mirel::test {

// The child widget of type W that sits where the control does.
template <typename W>
W* widgetAt(QWidget& view, const Control& c)
{
    for (W* w : view.findChildren<W*>())
        if (w->geometry() == c.geometry)
            return w;
    return nullptr;
}

}   // namespace mirel::test
