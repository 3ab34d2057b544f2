#pragma once
// Her figure on the desktop: a frameless window of her body picture shaped
// to her outline, her line in a balloon beside her head, and a menu with
// the main window's menus on a right click. On X11 without a compositor
// the window's shape is her outline; with one, and on Wayland, the window
// is clear around her and its shape (the input region) is her outline, so
// the pointer passes through to what lies below.

#include "forms/desktop.h"
#include "forms/desktop_figure.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace mirel {

// What her menu offers besides the main window's menus.
struct FigureMenuEntries {
    std::function<void()> openSettings;
    std::function<void()> backToWindow;
    std::function<void()> quit;
};

class FigureWindow : public QWidget, public StandIn {
public:
    // `afterInput` brings the windows up to date after a touch or an entry.
    FigureWindow(DesktopFigure& figure, UserSettings* settings, FigureMenuEntries entries,
                 std::function<void()> afterInput);
    ~FigureWindow() override;

    void refresh(bool shown) override;
    void raise() override;
    // Her picture or her height changed: drawn and shaped anew.
    void reshape();
    // Her window and her balloon's are made on the window system before she
    // first shows, so that the click that brings her maps them at once.
    void prepare();

    QWidget& balloon() { return *balloon_; }
    // Her motion over her view shows on her figure too (none: she stands
    // still); a tick of it repaints her here.
    void setMotion(const PictureMotion* motion) { motion_ = motion; }
    void repaintMotion();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showBalloon();
    void openMenu(QPoint at);
    void run(const std::function<void()>& handler);

    DesktopFigure& figure_;
    UserSettings* settings_;
    FigureMenuEntries entries_;
    std::function<void()> afterInput_;
    std::unique_ptr<QLabel> balloon_;
    QTimer fade_;
    QImage shown_;        // her picture, clear around her
    QString shownFile_;   // the picture file it was read from
    std::uint64_t shownVersion_ = 0;
    QSize shownSize_;
    int shownDensity_ = 1;   // of the picture and the outline
    QImage outline_;         // her outline on the picture shown (null: the rectangle)
    bool composited_ = false;
    // A press: where it began (global) and her window's corner then.
    std::optional<QPoint> pressedAt_;
    QPoint pressedCorner_;
    bool dragging_ = false;
    QPointer<QMenu> menu_;
    const PictureMotion* motion_ = nullptr;
    QRect motionPainted_;   // where the last frame painted her differently (window pixels)
};

}   // namespace mirel
