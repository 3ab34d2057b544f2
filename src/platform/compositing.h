#pragma once
// Whether the window system blends windows with the desktop below (per-pixel
// alpha): on Wayland always; on X11 while a compositing manager runs (it
// owns the selection _NET_WM_CM_S<screen>).

namespace mirel {

bool windowsComposited();

}   // namespace mirel
