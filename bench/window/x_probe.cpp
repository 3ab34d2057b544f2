// Two X probes for bench/compare_startup.sh.
//
//   x_probe watch
//     Prints one line for every top-level window mapped on the display:
//       <microseconds since the epoch> <window id in hex> <_NET_WM_NAME>
//     after a first line "ready" once it listens. The time is taken when the
//     MapNotify event is read, so its error is the delivery delay of one X
//     event (well under a millisecond on an idle machine). Runs until killed
//     or until the display goes away.
//
//   x_probe click WINDOW X Y
//     Moves the pointer to (X, Y) in the window and clicks the left button
//     through the XTest extension (the path of real input), then prints the
//     time (as above) once the server has taken the click.
//
//   x_probe rows WINDOW X Y W H
//     Prints "top bottom" (window coordinates) for each band of rows in the
//     rectangle that holds ink, i.e. pixels far from the colour of its
//     top-left pixel: the text lines of a list box, one per entry.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

long long nowMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }   // a window may be gone before its name is read

// The window's _NET_WM_NAME (UTF-8), as Qt sets it; empty if it has none.
std::string windowName(Display* display, Window window)
{
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == utf8 && format == 8)
            name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return name;
}

int watch(Display* display)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        const long long t = nowMicros();
        std::printf("%lld 0x%lx %s\n", t, event.xmap.window, windowName(display, event.xmap.window).c_str());
        std::fflush(stdout);
    }
}

int click(Display* display, Window window, int x, int y)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "x_probe: the X server has no XTest extension\n");
        return 1;
    }
    Window child = None;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    std::printf("%lld\n", nowMicros());
    return 0;
}

int rows(Display* display, Window window, int x, int y, int w, int h)
{
    XImage* image = XGetImage(display, window, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "x_probe: cannot read the window\n");
        return 1;
    }
    auto rgb = [image](int px, int py) {
        const unsigned long p = XGetPixel(image, px, py);
        return std::array<int, 3>{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    };
    const auto back = rgb(0, 0);
    int bandTop = -1;
    for (int py = 0; py <= h; ++py) {
        bool ink = false;
        for (int px = 0; py < h && px < w && !ink; ++px) {
            const auto c = rgb(px, py);
            ink = std::abs(c[0] - back[0]) + std::abs(c[1] - back[1]) + std::abs(c[2] - back[2]) > 192;
        }
        if (ink && bandTop < 0)
            bandTop = py;
        if (!ink && bandTop >= 0) {
            std::printf("%d %d\n", y + bandTop, y + py - 1);
            bandTop = -1;
        }
    }
    XDestroyImage(image);
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "watch" && !(mode == "click" && argc == 5) && !(mode == "rows" && argc == 7)) {
        std::fprintf(stderr, "usage: x_probe watch | x_probe click WINDOW X Y | x_probe rows WINDOW X Y W H\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    if (mode == "watch")
        return watch(display);
    if (mode == "click")
        return click(display, Window(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]), std::atoi(argv[4]));
    return rows(display, Window(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]), std::atoi(argv[4]),
                std::atoi(argv[5]), std::atoi(argv[6]));
}
