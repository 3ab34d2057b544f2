#include "platform/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mirel {

namespace {
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

// The window's frame at `topLeft` (the frame's margins are known only once
// it has shown).
QRect frameAt(QWidget& window, QPoint topLeft)
{
    return QRect(topLeft, window.frameGeometry().size().expandedTo(window.size()));
}
}   // namespace

bool placeOnScreens(QRect frame, const QList<QRect>& screens)
{
    const int grab = std::min(64, frame.width());
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect topEdge(frame.left(), frame.top(), frame.width(), 32);
        const QRect seen = screen.intersected(topEdge);
        return seen.width() >= grab && seen.height() == 32 && seen.top() == frame.top();
    });
}

QPoint keepOnScreen(QRect frame, QRect screen)
{
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

void WindowPlaces::follow(QWidget& window)
{
    window.installEventFilter(this);
    connect(&window, &QObject::destroyed, this, [this](QObject* gone) {
        followed_.erase(gone);
        for (auto& [other, how] : followed_)
            if (how.anchor == gone)
                how.anchor = nullptr;
    });
}

void WindowPlaces::remember(QWidget& window, const QString& name)
{
    followed_[&window] = {name, nullptr};
    follow(window);
    if (window.isVisible())
        place(window, followed_[&window]);
}

void WindowPlaces::over(QWidget& window, QWidget& anchor)
{
    followed_[&window] = {{}, &anchor};
    follow(window);
    if (window.isVisible())
        place(window, followed_[&window]);
}

void WindowPlaces::forget(QWidget& window)
{
    window.removeEventFilter(this);
    followed_.erase(&window);
    for (auto& [other, how] : followed_)
        if (how.anchor == &window)
            how.anchor = nullptr;
}

void WindowPlaces::place(QWidget& window, const Followed& how)
{
    if (how.anchor) {
        const QRect anchor = how.anchor->frameGeometry();
        QRect frame = frameAt(window, {});
        frame.moveCenter(anchor.center());
        const QScreen* screen = QGuiApplication::screenAt(anchor.center());
        window.move(screen ? keepOnScreen(frame, screen->availableGeometry()) : frame.topLeft());
        return;
    }
    if (how.name.isEmpty())
        return;
    const std::optional<QPoint> saved = settings_.windowPlace(how.name);
    if (saved && placeOnScreens(frameAt(window, *saved), screenAreas()))
        window.move(*saved);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = followed_.find(watched);
    if (it == followed_.end())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        place(window, it->second);
    } else if (event->type() == QEvent::Move && window.isVisible() && !it->second.name.isEmpty()) {
        settings_.setWindowPlace(it->second.name, window.pos());
    }
    return false;
}

}   // namespace mirel
