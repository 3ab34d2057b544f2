/*
 * Places windows by their outer frame rather than their client area: the free functions work out
 * where a frame of known size goes among the screens, and WindowPlaces turns that into moves. It
 * watches each followed window through an event filter, placing it when the program shows it, at
 * its saved place pulled back onto the screens or centred over an anchor, and saving its frame's
 * corner on each move while visible and on hiding. Frame margins learnt from a framed window are
 * stored in the settings and stand in for windows not yet framed.
 */
#include "platform/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mirel {

namespace {
// How far apart two rectangles lie (0 where they meet).
int distance(QRect a, QRect b)
{
    // Along each axis overlap counts as no gap; a rectangle off both to the side and below is the
    // sum of the two gaps away.
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx + dy;
}

qint64 area(QRect r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The window manager's frame around `window`, as Qt knows it: none before
// the window has been framed, nor while Qt is still learning of the frame
// (it may show a frame smaller than the window for a moment).
QMargins marginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    // A negative margin means Qt's frame is not yet right, so all four are dropped to null
    // margins, which marginsFor and learnMargins treat as unknown.
    const bool whole = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return whole ? margins : QMargins();
}
}   // namespace

QList<ScreenArea> screenAreas()
{
    QList<ScreenArea> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas.append({screen->geometry(), screen->availableGeometry(), screen->name()});
    return areas;
}

bool wholeOnScreens(QRect frame, const QList<ScreenArea>& screens)
{
    // Subtracting every screen's full rectangle leaves whatever part of the frame lies off all of
    // them.
    QRegion rest(frame);
    for (const ScreenArea& screen : screens)
        rest -= screen.whole;
    return rest.isEmpty();
}

const ScreenArea* nearestScreen(QRect frame, const QList<ScreenArea>& screens)
{
    const ScreenArea* nearest = nullptr;
    for (const ScreenArea& screen : screens) {
        if (!nearest) {
            nearest = &screen;
            continue;
        }
        const qint64 overlap = area(frame.intersected(screen.whole));
        const qint64 best = area(frame.intersected(nearest->whole));
        if (overlap > best || (overlap == best && distance(frame, screen.whole) < distance(frame, nearest->whole)))
            nearest = &screen;
    }
    return nearest;
}

QPoint keepOnScreen(QRect frame, QRect screen)
{
    // The right-edge limit is applied first and the left edge last, so a frame wider than the
    // screen starts at its left: a 300-wide frame at x 900 on a screen spanning 0..1023 moves to x
    // 724.
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

QPoint comeBack(QRect frame, const QList<ScreenArea>& screens)
{
    // A frame wholly on the screens stays even over a panel; only one partly off is pulled into a
    // work area.
    if (wholeOnScreens(frame, screens))
        return frame.topLeft();
    const ScreenArea* screen = nearestScreen(frame, screens);
    return screen ? keepOnScreen(frame, screen->workArea) : frame.topLeft();
}

QPoint centredOver(QSize frame, QRect anchor, const QList<ScreenArea>& screens)
{
    QRect centred({}, frame);
    centred.moveCenter(anchor.center());
    const ScreenArea* screen = nearestScreen(anchor, screens);
    return screen ? keepOnScreen(centred, screen->workArea) : centred.topLeft();
}

WindowPlaces::WindowPlaces(UserSettings& settings)
    : settings_(settings), margins_(settings.frameMargins().value_or(QMargins()))
{
}

void WindowPlaces::follow(QWidget& window)
{
    window.installEventFilter(this);
    // The entry goes when the window is destroyed, so the map keeps no pointer to a dead window.
    connect(&window, &QObject::destroyed, this, [this](QObject* gone) { followed_.erase(gone); });
}

void WindowPlaces::remember(QWidget& window, const QString& name, Anchor firstStart)
{
    followed_[&window] = {name, std::move(firstStart)};
    follow(window);
    // A window already showing is placed now, as the show event that would place it has passed.
    if (window.isVisible())
        place(window, followed_[&window]);
}

void WindowPlaces::over(QWidget& window, Anchor anchor)
{
    followed_[&window] = {{}, std::move(anchor)};
    follow(window);
    if (window.isVisible())
        place(window, followed_[&window]);
}

void WindowPlaces::over(QWidget& window, QWidget& anchor)
{
    // The QPointer reads null once the anchor is destroyed, and place then leaves the window where
    // the window system puts it.
    over(window, [anchor = QPointer<QWidget>(&anchor)] { return anchor.data(); });
}

void WindowPlaces::forget(QWidget& window)
{
    window.removeEventFilter(this);
    followed_.erase(&window);
}

QRect WindowPlaces::frameAt(const QWidget& window, QPoint topLeft) const
{
    return QRect(topLeft, window.size().grownBy(marginsFor(window)));
}

QMargins WindowPlaces::marginsFor(const QWidget& window) const
{
    const QMargins own = marginsOf(window);
    // Until this window is framed, the margins learnt from another window stand in.
    return own.isNull() ? margins_ : own;
}

void WindowPlaces::moveFrame(QWidget& window, QPoint topLeft) const
{
    // The window itself goes inside the frame to be; Qt adds what it takes
    // for the frame's margins at the moment to the place it is given.
    const QMargins margins = marginsFor(window);
    const QPoint inside = topLeft + QPoint(margins.left(), margins.top());
    // pos() is the frame's corner and geometry() the client's, so their difference is the margin
    // Qt assumes now; taking it off makes move() put the client at `inside`.
    window.move(inside - (window.geometry().topLeft() - window.pos()));
}

void WindowPlaces::learnMargins(const QWidget& window)
{
    const QMargins own = marginsOf(window);
    // The settings are written only when the learnt margins change.
    if (own.isNull() || own == margins_)
        return;
    margins_ = own;
    settings_.setFrameMargins(own);
}

QPoint WindowPlaces::framePlace(const QWidget& window) const
{
    const QMargins margins = marginsFor(window);
    return window.geometry().topLeft() - QPoint(margins.left(), margins.top());
}

void WindowPlaces::keep(const QWidget& window, const Followed& how)
{
    learnMargins(window);
    // A window followed only over an anchor has no name, so it teaches margins but stores no
    // place.
    if (!how.name.isEmpty())
        settings_.setWindowPlace(how.name, framePlace(window));
}

void WindowPlaces::placeOver(QWidget& window, const QWidget& anchor)
{
    moveFrame(window, centredOver(frameAt(window, {}).size(), frameAt(anchor, framePlace(anchor)), screenAreas()));
}

void WindowPlaces::place(QWidget& window, const Followed& how)
{
    if (!how.name.isEmpty()) {
        // A saved place wins over the anchor, which is used only before any place was kept.
        if (const std::optional<QPoint> saved = settings_.windowPlace(how.name)) {
            moveFrame(window, comeBack(frameAt(window, *saved), screenAreas()));
            return;
        }
    }
    QWidget* anchor = how.anchor ? how.anchor() : nullptr;
    if (anchor && anchor != &window)
        placeOver(window, *anchor);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = followed_.find(watched);
    if (it == followed_.end())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    // Only a show the program asked for places the window; moves while hidden are not kept, so
    // moving it into place before it shows saves nothing.
    if (event->type() == QEvent::Show && !event->spontaneous())
        place(window, it->second);
    else if ((event->type() == QEvent::Move && window.isVisible()) ||
             (event->type() == QEvent::Hide && !event->spontaneous()))   // its frame is known by now
        keep(window, it->second);
    return false;
}

}   // namespace mirel
