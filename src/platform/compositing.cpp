/*
 * Reports whether windows are composited. Any Wayland platform counts as composited. On xcb, when
 * built with X11, it asks the X server whether the compositing selection of the default screen has
 * an owner. Any other platform, or a missing display, gives false.
 */
#include "platform/compositing.h"

#include <QGuiApplication>

#ifdef MIREL_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

#include <string>
#endif

namespace mirel {

bool windowsComposited()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
#ifdef MIREL_HAVE_X11
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return false;
        const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
        return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != 0;
    }
#endif
    return false;
}

}   // namespace mirel
