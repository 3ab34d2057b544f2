// The real-window walk's eyes: reads regions of a window straight from the
// X server's screen and checks what they show, and reads values out of the
// scenario driver's dump lines. Every check prints what it saw on one line
// and exits 0 when the region shows what was asked for, 1 when it does not
// (2 for a usage or X error), so the walk can poll it.
//
//   json FILE LINE PATH...           values at PATH (a.b.c) of dump line LINE,
//                                    one a line; arrays of numbers print as
//                                    r,g,b, arrays of strings one per line (of
//                                    several paths: on one line, tab between)
//   shot WID OUT.png [X Y W H]       saves the window (or WID "root": the screen)
//   shape WID                        prints how many rectangles make the
//                                    window's bounding shape (1: none set)
//   under X Y                        prints the id of the top-level window
//                                    whose shape holds the screen point X,Y
//                                    (what the pointer there is over)
//   alpha WID                        prints the window's depth and how many
//                                    of its own pixels are clear, partly
//                                    clear and opaque; holds when it is a
//                                    32-bit window with pixels of each of
//                                    the first two (edges blended)
//   standing WID X Y W H R,G,B WIDTH a figure standing in the region over a
//                                    plain background R,G,B: prints the box
//                                    of the pixels that are not the
//                                    background and the most of them in one
//                                    row of its lowest quarter; holds when
//                                    the box is at least 100 pixels high and
//                                    no such row holds WIDTH / 2 of them (her
//                                    feet, not a surface's whole width)
//   composited                       prints the compositing manager's
//                                    window (owner of _NET_WM_CM_S<screen>);
//                                    holds when one runs
//   same WID X Y W H PNG [EX EY EW EH]   the region shows PNG (its opaque
//                                    pixels; of a larger PNG the top left
//                                    part), except the rectangle EX..;
//                                    a last argument over:R,G,B or
//                                    over:FILE draws PNG over that colour or
//                                    over the window-sized picture FILE
//   differs WID X Y W H PNG FRACTION at least FRACTION of the region's
//                                    pixels differ from PNG
//   mode WID X Y W H R,G,B SHARE     R,G,B is the region's most common
//                                    colour and covers at least SHARE of it
//   list WID X Y W H BACK FORE ROWS  a list box: BACK fills it, its entries are
//                                    drawn in FORE, ROWS rows of text are seen
//                                    (N exactly, N+ at least)
//   rows WID X Y W H BACK FORE       prints the middle y of every row of text
//   sharp SEEN FINE PLAIN SCALE EX EY EW EH   a shot SEEN of a view's top
//                                    left part on a screen of factor SCALE,
//                                    against the view's fine image FINE (at
//                                    factor 2, brought to SCALE) and its plain
//                                    image PLAIN enlarged pixel for pixel
//                                    (and smoothly, for comparison):
//                                    prints the edge energy of each and how
//                                    far SEEN and the enlargement are from
//                                    FINE, outside the rectangle EX.. (in
//                                    PLAIN's pixels); holds when SEEN is
//                                    FINE as painted at SCALE (a mean
//                                    difference of at most 0.5 of 255) and
//                                    the enlargement is not

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
Rgb rgbOf(QRgb p) { return {qRed(p), qGreen(p), qBlue(p)}; }
QString text(Rgb c) { return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b); }

[[noreturn]] void fail(int code, const QString& message)
{
    QTextStream(code == 1 ? stdout : stderr) << message << '\n';
    std::exit(code);
}

int number(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        fail(2, QStringLiteral("not a whole number: %1").arg(s));
    return v;
}

Rgb colour(const QString& s)
{
    const QStringList parts = s.split(',');
    if (parts.size() != 3)
        fail(2, QStringLiteral("not a colour r,g,b: %1").arg(s));
    return {number(parts[0]), number(parts[1]), number(parts[2])};
}

// The pixels of a rectangle of window `wid` (window coordinates) as the
// screen shows them now: read from the root window, so whatever covers
// the window is seen too.
QImage grab(const QString& wid, QRect rect)
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail(2, QStringLiteral("cannot open the X display"));
    const Window root = DefaultRootWindow(dpy);
    int x = rect.x(), y = rect.y();
    if (wid != QLatin1String("root")) {
        bool ok = false;
        const Window w = static_cast<Window>(wid.toULong(&ok, 0));
        if (!ok)
            fail(2, QStringLiteral("not a window id: %1").arg(wid));
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, w, &attributes))
            fail(2, QStringLiteral("no window %1").arg(wid));
        if (rect.isEmpty())
            rect = QRect(0, 0, attributes.width, attributes.height);
        Window child = 0;
        XTranslateCoordinates(dpy, w, root, rect.x(), rect.y(), &x, &y, &child);
    } else if (rect.isEmpty()) {
        rect = QRect(0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)));
    }
    XImage* shot = XGetImage(dpy, root, x, y, rect.width(), rect.height(), AllPlanes, ZPixmap);
    if (!shot)
        fail(2, QStringLiteral("cannot read %1x%2 at %3,%4 of the screen")
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(x)
                    .arg(y));
    QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return mask ? int(((pixel >> shift) & mask) * 255 / mask) : 0;
    };
    for (int row = 0; row < rect.height(); ++row)
        for (int col = 0; col < rect.width(); ++col) {
            const unsigned long p = XGetPixel(shot, col, row);
            image.setPixel(col, row,
                           qRgb(channel(p, shot->red_mask), channel(p, shot->green_mask), channel(p, shot->blue_mask)));
        }
    XDestroyImage(shot);
    XCloseDisplay(dpy);
    return image;
}

QRect rectArg(const QStringList& a, int at)
{
    return {number(a[at]), number(a[at + 1]), number(a[at + 2]), number(a[at + 3])};
}

QImage reference(const QString& path, QSize size)
{
    QImage png(path);
    if (png.isNull())
        fail(2, QStringLiteral("cannot read %1").arg(path));
    // A larger picture is compared by its top left part (a box partly
    // covered by its neighbours).
    if (png.width() < size.width() || png.height() < size.height())
        fail(2, QStringLiteral("%1 is %2x%3, smaller than the region %4x%5")
                    .arg(path)
                    .arg(png.width())
                    .arg(png.height())
                    .arg(size.width())
                    .arg(size.height()));
    return png.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_ARGB32);
}

// `picture` drawn over what lies under it: a colour R,G,B or the part
// `region` of a window-sized picture file (the window's backdrop).
QImage composed(const QImage& picture, const QString& under, QRect region)
{
    QImage result(picture.size(), QImage::Format_ARGB32);
    if (under.count(',') == 2) {
        const Rgb c = colour(under);
        result.fill(qRgb(c.r, c.g, c.b));
    } else {
        const QImage backdrop(under);
        if (backdrop.isNull())
            fail(2, QStringLiteral("cannot read %1").arg(under));
        result = backdrop.copy(region).convertToFormat(QImage::Format_ARGB32);
    }
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    return result;
}

// Pixels of `seen` that differ from the opaque pixels of `want` by more
// than `tolerance` in some channel, outside `except`; and how many were
// compared.
std::pair<int, int> countDifferent(const QImage& seen, const QImage& want, QRect except = {}, int tolerance = 24)
{
    int different = 0, compared = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb w = want.pixel(x, y);
            if (qAlpha(w) != 255 || except.contains(x, y))
                continue;
            ++compared;
            if (distance(rgbOf(seen.pixel(x, y)), rgbOf(w)) > tolerance)
                ++different;
        }
    return {different, compared};
}

std::pair<Rgb, double> mostCommon(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return {rgbOf(top->first), double(top->second) / (image.width() * image.height())};
}

// A pixel of an entry's text: nearer the text colour than the background,
// and clearly off the background.
bool ink(Rgb p, Rgb back, Rgb fore)
{
    const int span = distance(back, fore);
    return distance(p, fore) < distance(p, back) && distance(p, back) * 3 > span;
}

struct Band {
    int top, bottom;
};

// Rows of text: runs of pixel rows holding ink, a gap of one blank row
// closed (the list's rows of Japanese text stand only two blank rows apart).
std::vector<Band> textRows(const QImage& image, Rgb back, Rgb fore)
{
    std::vector<Band> bands;
    int lastInk = -100;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = ink(rgbOf(image.pixel(x, y)), back, fore);
        if (!any)
            continue;
        if (!bands.empty() && y - lastInk <= 2)
            bands.back().bottom = y;
        else
            bands.push_back({y, y});
        lastInk = y;
    }
    std::erase_if(bands, [](const Band& b) { return b.bottom - b.top < 3; });
    return bands;
}

// Edge energy: the mean squared step of luminance between neighbouring
// pixels (right and below), outside `except`. A picture enlarged pixel for
// pixel has its steps only at the old pixels' borders.
double edgeEnergy(const QImage& img, QRect except)
{
    double sum = 0;
    long count = 0;
    auto luma = [&img](int x, int y) {
        const QRgb p = img.pixel(x, y);
        return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
    };
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            if (except.contains(x, y))
                continue;
            const double here = luma(x, y), right = luma(x + 1, y), below = luma(x, y + 1);
            sum += (right - here) * (right - here) + (below - here) * (below - here);
            ++count;
        }
    return count ? sum / count : 0;
}

// Mean difference of the colour channels (0..255), outside `except`.
double meanDifference(const QImage& a, const QImage& b, QRect except)
{
    double sum = 0;
    long count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (except.contains(x, y))
                continue;
            const Rgb p = rgbOf(a.pixel(x, y)), q = rgbOf(b.pixel(x, y));
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
            ++count;
        }
    return count ? sum / count : 0;
}

QImage readPng(const QString& path)
{
    QImage png(path);
    if (png.isNull())
        fail(2, QStringLiteral("cannot read %1").arg(path));
    return png.convertToFormat(QImage::Format_RGB32);
}

// The part of a list box where its entries' text is drawn: inside the
// frame, left of where a scroll bar would be.
QRect listText(QRect list) { return QRect(list.x() + 3, list.y() + 3, list.width() * 3 / 5, list.height() - 6); }

int run(const QStringList& a)
{
    const QString command = a.value(0);
    auto need = [&a](int count, int optional = 0) {
        if (a.size() != count + 1 && a.size() != count + 1 + optional)
            fail(2, QStringLiteral("wrong number of arguments for %1").arg(a.value(0)));
    };
    QTextStream out(stdout);

    if (command == "json") {
        if (a.size() < 4)
            fail(2, QStringLiteral("wrong number of arguments for json"));
        QFile file(a[1]);
        if (!file.open(QIODevice::ReadOnly))
            fail(2, QStringLiteral("cannot read %1").arg(a[1]));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const int line = number(a[2]);
        if (line < 1 || line > lines.size())
            fail(2, QStringLiteral("%1 has no line %2").arg(a[1]).arg(line));
        const QJsonObject dump = QJsonDocument::fromJson(lines[line - 1]).object();
        const bool several = a.size() > 4;
        for (const QString& path : a.mid(3)) {
            QJsonValue v = dump;
            for (const QString& key : path.split('.'))
                v = v.isArray() ? v.toArray().at(number(key)) : v.toObject().value(key);
            if (v.isUndefined())
                fail(1, QStringLiteral("no %1 in line %2 of %3").arg(path).arg(line).arg(a[1]));
            if (v.isArray()) {
                QStringList items;
                for (const QJsonValue& item : v.toArray())
                    items << (item.isString() ? item.toString() : QString::number(item.toInt()));
                const bool numbers = !v.toArray().isEmpty() && !v.toArray().first().isString();
                const QString separator = numbers   ? QStringLiteral(",")
                                          : several ? QStringLiteral("\t")
                                                    : QStringLiteral("\n");
                if (!items.isEmpty() || several)
                    out << items.join(separator) << '\n';
            } else if (v.isBool()) {
                out << (v.toBool() ? "true" : "false") << '\n';
            } else if (v.isDouble()) {
                out << v.toDouble() << '\n';
            } else {
                out << v.toString() << '\n';
            }
        }
        return 0;
    }
    if (command == "sharp") {
        need(8);
        const QImage seen = readPng(a[1]), fine = readPng(a[2]), plain = readPng(a[3]);
        const double by = a[4].toDouble();
        if (by < 1 || by > 2)
            fail(2, QStringLiteral("not a scale factor from 1 to 2: %1").arg(a[4]));
        const QRect part(QPoint(0, 0), seen.size());
        // The fine image as the view paints it on such a screen: over the
        // view's rectangle, smoothly brought to the factor.
        QImage fineHere(part.size(), QImage::Format_RGB32);
        fineHere.fill(Qt::black);
        {
            QPainter p(&fineHere);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(fine.size()) * by / 2), fine);
        }
        const QImage enlarged =
            plain.scaled(plain.size() * by, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(part);
        const QImage blurred =
            plain.scaled(plain.size() * by, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(part);
        const QRect e = rectArg(a, 5);
        const QRect except(int(e.x() * by), int(e.y() * by), int(e.width() * by + 1), int(e.height() * by + 1));
        const double seenOff = meanDifference(seen, fineHere, except);
        const double enlargedOff = meanDifference(enlarged, fineHere, except);
        out << QStringLiteral("edge energy: seen %1, fine %2, enlarged %3, smoothly enlarged %4; from the fine image: "
                              "seen %5, enlarged %6, smoothly enlarged %7")
                   .arg(edgeEnergy(seen, except), 0, 'f', 1)
                   .arg(edgeEnergy(fineHere, except), 0, 'f', 1)
                   .arg(edgeEnergy(enlarged, except), 0, 'f', 1)
                   .arg(edgeEnergy(blurred, except), 0, 'f', 1)
                   .arg(seenOff, 0, 'f', 2)
                   .arg(enlargedOff, 0, 'f', 2)
                   .arg(meanDifference(blurred, fineHere, except), 0, 'f', 2)
            << '\n';
        return seenOff <= 0.5 && enlargedOff > 1 ? 0 : 1;
    }
    if (command == "shot") {
        need(2, 4);
        const QImage image = grab(a[1], a.size() > 3 ? rectArg(a, 3) : QRect());
        if (!image.save(a[2], "PNG"))
            fail(2, QStringLiteral("cannot write %1").arg(a[2]));
        return 0;
    }
    if (command == "shape" || command == "under") {
        need(command == "shape" ? 1 : 2);
        Display* dpy = XOpenDisplay(nullptr);
        if (!dpy)
            fail(2, QStringLiteral("cannot open the X display"));
        if (command == "shape") {
            int count = 0, ordering = 0;
            XRectangle* rects = XShapeGetRectangles(dpy, static_cast<Window>(a[1].toULong(nullptr, 0)), ShapeBounding,
                                                    &count, &ordering);
            if (rects)
                XFree(rects);
            out << count << '\n';
            return count > 0 ? 0 : 1;
        }
        // The pointer goes there; the server says which top-level window
        // (a child of the root) it is over.
        const Window root = DefaultRootWindow(dpy);
        XWarpPointer(dpy, None, root, 0, 0, 0, 0, number(a[1]), number(a[2]));
        XSync(dpy, False);
        Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int buttons = 0;
        XQueryPointer(dpy, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &buttons);
        out << QStringLiteral("0x%1").arg(quint64(child), 0, 16) << '\n';
        return 0;
    }
    if (command == "alpha") {
        need(1);
        Display* dpy = XOpenDisplay(nullptr);
        if (!dpy)
            fail(2, QStringLiteral("cannot open the X display"));
        const Window w = static_cast<Window>(a[1].toULong(nullptr, 0));
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, w, &attributes))
            fail(2, QStringLiteral("no window %1").arg(a[1]));
        // The window's own pixels (under a compositor its picture before it
        // is blended), alpha in the top byte of a 32-bit one.
        XImage* image = XGetImage(dpy, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image)
            fail(2, QStringLiteral("cannot read window %1").arg(a[1]));
        long clear = 0, partial = 0, opaque = 0;
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x) {
                const int alpha = attributes.depth == 32 ? int((XGetPixel(image, x, y) >> 24) & 0xff) : 255;
                (alpha == 0 ? clear : alpha == 255 ? opaque : partial) += 1;
            }
        XDestroyImage(image);
        out << QStringLiteral("depth %1: %2 clear, %3 partly clear, %4 opaque pixels")
                   .arg(attributes.depth)
                   .arg(clear)
                   .arg(partial)
                   .arg(opaque)
            << '\n';
        return attributes.depth == 32 && clear > 0 && partial > 0 ? 0 : 1;
    }
    if (command == "standing") {
        need(7);
        const QImage region = grab(a[1], rectArg(a, 2));
        const Rgb back = colour(a[6]);
        const int width = number(a[7]);
        const auto figure = [&](int x, int y) { return distance(rgbOf(region.pixel(x, y)), back) > 8; };
        QRect box;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                if (figure(x, y))
                    box |= QRect(x, y, 1, 1);
        int widest = 0;
        for (int y = box.bottom() - box.height() / 4; !box.isEmpty() && y <= box.bottom(); ++y) {
            int count = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                count += figure(x, y);
            widest = std::max(widest, count);
        }
        out << QStringLiteral("not the background: %1x%2 at %3,%4; in one row of its lowest quarter at most %5")
                   .arg(box.width())
                   .arg(box.height())
                   .arg(box.x())
                   .arg(box.y())
                   .arg(widest)
            << '\n';
        return box.height() >= 100 && widest < width / 2 ? 0 : 1;
    }
    if (command == "composited") {
        need(0);
        Display* dpy = XOpenDisplay(nullptr);
        if (!dpy)
            fail(2, QStringLiteral("cannot open the X display"));
        const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(dpy));
        const Window owner = XGetSelectionOwner(dpy, XInternAtom(dpy, selection.c_str(), False));
        out << QStringLiteral("0x%1").arg(quint64(owner), 0, 16) << '\n';
        return owner != 0 ? 0 : 1;
    }
    if (command == "same") {
        QStringList b = a;
        QString over;
        if (b.last().startsWith(QLatin1String("over:")))
            over = b.takeLast().mid(5);
        if (b.size() != 7 && b.size() != 11)
            fail(2, QStringLiteral("wrong number of arguments for same"));
        const QRect region = rectArg(b, 2);
        const QImage seen = grab(b[1], region);
        QImage want = reference(b[6], seen.size());
        if (!over.isEmpty())
            want = composed(want, over, region);
        const QRect except = b.size() > 7 ? rectArg(b, 7) : QRect();
        const auto [different, compared] = countDifferent(seen, want, except);
        out << QStringLiteral("seen %1 of %2 pixels differ from %3").arg(different).arg(compared).arg(b[6]) << '\n';
        // A few stray pixels are allowed (a cursor, a mark); no more.
        return compared > 0 && different * 500 <= compared ? 0 : 1;
    }
    if (command == "differs") {
        need(7);
        const QImage seen = grab(a[1], rectArg(a, 2));
        const auto [different, compared] = countDifferent(seen, reference(a[6], seen.size()));
        const double fraction = compared ? double(different) / compared : 0;
        out << QStringLiteral("seen %1 % of the pixels differ from %2, want at least %3 %")
                   .arg(fraction * 100, 0, 'f', 2)
                   .arg(a[6])
                   .arg(a[7].toDouble() * 100)
            << '\n';
        return fraction >= a[7].toDouble() ? 0 : 1;
    }
    if (command == "mode") {
        need(7);
        const auto [top, share] = mostCommon(grab(a[1], rectArg(a, 2)));
        out << QStringLiteral("seen %1 on %2 %, want %3 on at least %4 %")
                   .arg(text(top))
                   .arg(share * 100, 0, 'f', 1)
                   .arg(a[6])
                   .arg(a[7].toDouble() * 100)
            << '\n';
        return distance(top, colour(a[6])) <= 2 && share >= a[7].toDouble() ? 0 : 1;
    }
    if (command == "list" || command == "rows") {
        need(command == "list" ? 8 : 7);
        const QRect list = rectArg(a, 2);
        const Rgb back = colour(a[6]), fore = colour(a[7]);
        const QImage inside = grab(a[1], listText(list));
        const std::vector<Band> rows = textRows(inside, back, fore);
        if (command == "rows") {
            for (const Band& b : rows)
                out << listText(list).y() + (b.top + b.bottom) / 2 << '\n';
            return 0;
        }
        const auto [top, share] = mostCommon(inside);
        // The text colour itself must appear: the core of a stroke is drawn
        // in it, only the edges are blended with the background.
        int nearest = 255;
        Rgb nearestPixel;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x) {
                const Rgb p = rgbOf(inside.pixel(x, y));
                if (ink(p, back, fore) && distance(p, fore) < nearest) {
                    nearest = distance(p, fore);
                    nearestPixel = p;
                }
            }
        const QString want = a[8];
        const bool atLeast = want.endsWith('+');
        const int wantRows = number(atLeast ? want.chopped(1) : want);
        out << QStringLiteral("seen background %1 on %2 %, %3 rows of text")
                   .arg(text(top))
                   .arg(share * 100, 0, 'f', 1)
                   .arg(rows.size());
        if (!rows.empty())
            out << QStringLiteral(", text colour %1").arg(text(nearestPixel));
        out << QStringLiteral("; want background %1, %2 rows of text in %3").arg(a[6], want, a[7]) << '\n';
        const bool rowsOk = atLeast ? int(rows.size()) >= wantRows : int(rows.size()) == wantRows;
        const bool textOk = rows.empty() || nearest <= 16;
        return distance(top, back) <= 2 && share >= 0.5 && rowsOk && textOk ? 0 : 1;
    }
    fail(2, QStringLiteral("usage: see the head of tests/window/window_probe.cpp"));
}

}   // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return run(args);
}
