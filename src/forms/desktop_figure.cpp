#include "forms/desktop_figure.h"

#include "behaviour/touch_frames.h"
#include "platform/window_places.h"

#include <algorithm>
#include <optional>

namespace mirel {

namespace {

// Small, as drawn, large.
constexpr double kScales[] = {0.6, 1.0, 1.25};
// Her window's gap to the right edge of the work area.
constexpr int kRightGap = 16;

QString screenNameAt(QRect frame)
{
    const QList<ScreenArea> screens = screenAreas();
    const ScreenArea* screen = nearestScreen(frame, screens);
    return screen ? screen->name : QString();
}

}   // namespace

DesktopFigure::DesktopFigure(Program& program, UserSettings* settings) : program_(program), settings_(settings) {}

void DesktopFigure::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (on_)
        place();
    if (switched)
        switched(on_);
}

double DesktopFigure::scale() const { return kScales[settings_ ? settings_->figureHeight() : 1]; }

QSize DesktopFigure::pictureSize() const
{
    const PictureBox& body = program_.form1().Picture1;
    return body.image.isNull() ? body.geometry.size() : body.image.size();
}

const QImage& DesktopFigure::picture() const
{
    const PictureBox& body = program_.form1().Picture1;
    return body.fineImage.isNull() ? body.image : body.fineImage;
}

const QString& DesktopFigure::pictureFile() const { return program_.form1().Picture1.loadedFile; }

int DesktopFigure::density() const
{
    return program_.form1().Picture1.fineImage.isNull() ? 1 : program_.form1().Picture1.density;
}

QPoint DesktopFigure::defaultPlace(QRect workArea) const
{
    return {workArea.right() + 1 - kRightGap - rect_.width(), workArea.bottom() + 1 - rect_.height()};
}

void DesktopFigure::place()
{
    const QList<ScreenArea> screens = screenAreas();
    QSize size = pictureSize() * scale();
    const QRect work = screens.isEmpty() ? QRect(QPoint(0, 0), size) : screens.first().workArea;
    // Never taller than the work area: the large size shrinks to it.
    if (size.height() > work.height() && work.height() > 0)
        size = pictureSize().scaled(QSize(size.width(), work.height()), Qt::KeepAspectRatio);
    rect_.setSize(size);
    // Where she was left on the screen she stood on, else on the first screen.
    std::optional<QPoint> kept;
    if (settings_ && placed_)
        kept = settings_->desktopPlace(screenNameAt(rect_));
    if (!kept && settings_ && !screens.isEmpty())
        kept = settings_->desktopPlace(screens.first().name);
    placed_ = true;
    QPoint topLeft = kept ? *kept : defaultPlace(work);
    if (const ScreenArea* screen = nearestScreen(QRect(topLeft, size), screens))
        topLeft = keepOnScreen(QRect(topLeft, size), screen->workArea);
    rect_.moveTopLeft(topLeft);
}

void DesktopFigure::moveTo(QPoint topLeft)
{
    rect_.moveTopLeft(topLeft);
    if (settings_)
        settings_->setDesktopPlace(screenNameAt(rect_), topLeft);
}

void DesktopFigure::touch(QPoint at)
{
    Form1& form1 = program_.form1();
    if (!on_ || !form1.visible || !form1.Picture2.visible || !form1.Picture2.enabled || rect_.isEmpty())
        return;
    const QSize picture = pictureSize();
    const content::PicturePoint p{at.x() * picture.width() / rect_.width(), at.y() * picture.height() / rect_.height()};
    const GameState& s = program_.state;
    const ViewPoint v = viewPointShowing(p, s.viewx, s.viewy);
    form1.pictureMouseDown(QStringLiteral("Picture2"), 1, v.x, v.y);
}

QString DesktopFigure::balloon() const { return on_ ? program_.form1().Label1.caption : QString(); }

}   // namespace mirel
