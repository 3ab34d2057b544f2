#pragma once
// Windows come back where they were: each window named to `remember` shows
// at the place the user last saw it, as long as that place is still on a
// screen (else where the window system puts it), and every move is kept.
// A window shown `over` another shows centred over that one's place.

#include "platform/user_settings.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <map>

class QWidget;

namespace mirel {

// Whether a window with its frame at `frame` can be seen and grabbed: its
// top edge lies on one of `screens`, with at least 64 pixels of it (its
// whole width when it is narrower) and 32 pixels below it on that screen.
bool placeOnScreens(QRect frame, const QList<QRect>& screens);

// `frame` moved as little as possible to lie within `screen` (its top left
// corner first, should it be larger).
QPoint keepOnScreen(QRect frame, QRect screen);

class WindowPlaces : public QObject {
public:
    explicit WindowPlaces(UserSettings& settings) : settings_(settings) {}

    // Shows `window` at the remembered place of `name` and remembers each
    // place it is moved to while it shows.
    void remember(QWidget& window, const QString& name);
    // Shows `window` centred over the place of `anchor` (on its screen).
    void over(QWidget& window, QWidget& anchor);
    // Stops following `window` (it is going).
    void forget(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Followed {
        QString name;                // remembered under this name
        QWidget* anchor = nullptr;   // or shown over this window
    };
    void follow(QWidget& window);
    void place(QWidget& window, const Followed& how);

    UserSettings& settings_;
    std::map<QObject*, Followed> followed_;
};

}   // namespace mirel
