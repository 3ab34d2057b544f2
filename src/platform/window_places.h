#pragma once
// Windows open where the user looks. Each window named to `remember` comes
// back where the user last saw it, moved into the work area of the nearest
// screen when that place no longer lies wholly on the screens, and every
// move is kept; on a first start it can take another window's place. A
// window shown `over` another opens centred over that one, inside the work
// area. The place is set before the window shows, so the window manager
// knows the program chose it and does not place the window itself.

#include "platform/user_settings.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace mirel {

// A screen as a window sees it: all of it, and its work area (what panels
// and docks leave free).
struct ScreenArea {
    QRect whole;
    QRect workArea;
    QString name = {};
};

// The screens of the desktop.
QList<ScreenArea> screenAreas();

// Whether every pixel of `frame` lies on one of `screens`.
bool wholeOnScreens(QRect frame, const QList<ScreenArea>& screens);

// The screen `frame` overlaps most, else the one closest to it; none when
// there is no screen.
const ScreenArea* nearestScreen(QRect frame, const QList<ScreenArea>& screens);

// `frame` moved as little as possible to lie within `screen` (its top left
// corner first, should it be larger).
QPoint keepOnScreen(QRect frame, QRect screen);

// Where a window whose frame was last at `frame` shows again: there while
// it lies wholly on the screens, else moved into the work area of the
// screen nearest to it.
QPoint comeBack(QRect frame, const QList<ScreenArea>& screens);

// Where the frame of size `frame` shows centred over `anchor` (a frame
// too): inside the work area of the screen nearest to the anchor.
QPoint centredOver(QSize frame, QRect anchor, const QList<ScreenArea>& screens);

class WindowPlaces : public QObject {
public:
    // The window that a new window is placed against, when there is one.
    using Anchor = std::function<QWidget*()>;

    explicit WindowPlaces(UserSettings& settings);

    // Shows `window` at the remembered place of `name` and remembers each
    // place it is moved to while it shows. Before a place was kept (the
    // first start) it shows centred over `firstStart`'s window, when
    // there is one, else where the window system puts it.
    void remember(QWidget& window, const QString& name, Anchor firstStart = {});
    // Shows `window` centred over `anchor`'s window each time it shows.
    void over(QWidget& window, Anchor anchor);
    void over(QWidget& window, QWidget& anchor);
    // Stops following `window` (it is going).
    void forget(QWidget& window);

    // Moves `window`, which is about to show, centred over `anchor` (a
    // window it belongs to, shown or last shown) inside the work area; for
    // a window placed once, as a question box is.
    void placeOver(QWidget& window, const QWidget& anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Followed {
        QString name;    // remembered under this name
        Anchor anchor;   // shown over this window (or, with a name, on a first start)
    };
    void follow(QWidget& window);
    void place(QWidget& window, const Followed& how);
    // The margins of the frame of `window`: its own once they are known,
    // else those of the program's other windows.
    QMargins marginsFor(const QWidget& window) const;
    // The frame `window` has, or will have, at `topLeft`.
    QRect frameAt(const QWidget& window, QPoint topLeft) const;
    // Moves the frame of `window` to `topLeft`.
    void moveFrame(QWidget& window, QPoint topLeft) const;
    // Where the frame of `window` is.
    QPoint framePlace(const QWidget& window) const;
    // Learns the frame's margins from a window the window manager framed.
    void learnMargins(const QWidget& window);
    // Keeps the place of `window` (after a move, or as it hides).
    void keep(const QWidget& window, const Followed& how);

    UserSettings& settings_;
    std::map<QObject*, Followed> followed_;
    QMargins margins_;   // the window manager's frame around a window
};

}   // namespace mirel
