#pragma once
// She stands on the desktop: the desktop mode's own state, a view of the
// same program. Her body picture with her face, in a window of its own
// shaped to her outline, standing on the bottom of the screen's work area
// at the right until she is moved (where she is left is kept per screen);
// her line in a balloon beside her head. A press released without moving
// is the touch of her view at the same picture pixel. Neither the rules
// nor the state see any of it. Made for the program and the scenario
// driver alike; the window itself is the figure window's (figure_window.h).

#include "forms/program.h"
#include "platform/picture_motion.h"
#include "platform/user_settings.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace mirel {

class DesktopFigure {
public:
    // `settings` keeps her height and where she was left; none: as drawn,
    // at the default place.
    DesktopFigure(Program& program, UserSettings* settings);

    // Her height and her places are kept in `settings` from now on.
    void setSettings(UserSettings* settings) { settings_ = settings; }

    bool on() const { return on_; }
    // Switches the mode; she comes to where she was left (else the default
    // place) when it comes on. Runs `switched` when the mode changes.
    void setOn(bool on);
    std::function<void(bool)> switched;

    // Her size on the screen: the body picture's scaled to her height.
    double scale() const;
    // Her window's rectangle on the screen (logical pixels).
    QRect rect() const { return rect_; }
    // Places her again (her height changed, or a screen came or went); the
    // picture is then at the density her height wants.
    void place();
    // She was dragged: her window's corner is now at `topLeft` (kept for
    // the screen she stands on).
    void moveTo(QPoint topLeft);

    // The touch of a press at `at`, a point of her window, released without
    // moving: her view's touch at the picture pixel it shows.
    void touch(QPoint at);
    // Her line, the speech label's text: empty while the mode is off.
    QString balloon() const;

    // A value of the main window's panel as it shows there: its name and
    // figure, and the name a screen reader says for the figure.
    struct Gauge {
        QString text;
        QString accessibleName;
    };
    // The panel's values in the main window's order (none in a main window
    // without the panel).
    std::vector<Gauge> gauges() const;

    // The body picture with her face, as the box holds it (its fine copy
    // on a dense screen, or while she stands taller than drawn), and the
    // picture file it was read from.
    const QImage& picture() const;
    // Paints her figure at `size` from `picture` (the body picture as her
    // window holds it, at the picture's size or its fine copy's), moved by
    // `frame`, her motion over her view: a move moves her inside her window
    // (her outline clips what leaves it), her mouth lies on her face where
    // the view shows it.
    void paintMoved(QPainter& p, const QImage& picture, QSize size, const MotionFrame& frame) const;
    // The picture pixel her view's corner shows (her motion lies over the view).
    QPoint viewCorner() const;
    // Her figure at her size with `frame`, clear around her.
    QImage shown(const MotionFrame& frame) const;
    const QString& pictureFile() const;
    QSize pictureSize() const;
    int density() const;
    Program& program() { return program_; }

private:
    QPoint defaultPlace(QRect workArea) const;
    void pickDensity();

    Program& program_;
    UserSettings* settings_;
    bool on_ = false;
    bool placed_ = false;
    QRect rect_;
};

}   // namespace mirel
