#include "forms/desktop_figure.h"

#include "behaviour/touch_frames.h"
#include "platform/window_places.h"

#include <algorithm>
#include <cmath>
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
    else
        pickDensity();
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

// Her figure larger than drawn is painted from the pictures' twins at
// twice the density: the boxes her figure is composed in (her body and her
// face) keep fine copies then, as on a dense screen; else as the screen
// wants.
void DesktopFigure::pickDensity()
{
    Form1& form1 = program_.form1();
    const int screen = form1.ports().pictureDensity;
    const int wanted = on_ && scale() > 1 ? std::max(screen, 2) : screen;
    for (PictureBox* box : {&form1.Picture1, &form1.Picture3})
        box->setDensity(wanted);
}

void DesktopFigure::place()
{
    pickDensity();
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

std::vector<DesktopFigure::Gauge> DesktopFigure::gauges() const
{
    // A figure is the label a screen reader names ("NAME %1"); its name is
    // the label whose caption is that name.
    std::vector<Label*> labels;
    for (Control* control : program_.form1().controls()) {
        if (auto* label = dynamic_cast<Label*>(control))
            labels.push_back(label);
    }
    std::vector<Gauge> gauges;
    for (const Label* figure : labels) {
        if (figure->spokenAs.isEmpty() || !figure->visible)
            continue;
        const QString name = figure->spokenAs.arg(QString()).trimmed();
        const auto named = std::find_if(labels.begin(), labels.end(),
                                        [&](const Label* l) { return l != figure && l->caption == name; });
        if (named == labels.end())
            continue;
        gauges.push_back({(*named)->caption + QChar(' ') + figure->caption, figure->spokenAs.arg(figure->caption)});
    }
    return gauges;
}

void DesktopFigure::paintMoved(QPainter& p, const QImage& picture, QSize size, const MotionFrame& frame) const
{
    const QSize drawn = pictureSize();
    if (drawn.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(double(size.width()) / drawn.width(), double(size.height()) / drawn.height());
    // The motion only plays in the middle shot, where a view pixel is the
    // picture pixel at the same distance: moves in whole picture pixels.
    if (frame.moves()) {
        p.translate(std::round(frame.offset.x()), std::round(frame.offset.y()));
        if (frame.squash != 1) {
            p.translate(0, drawn.height());
            p.scale(1, frame.squash);
            p.translate(0, -drawn.height());
        }
    }
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(drawn)), picture);
    if (!frame.mouth.isNull()) {
        const QRectF at(QPointF(frame.mouthAt + viewCorner()), QSizeF(frame.mouth.size()));
        p.drawImage(at, density() > 1 && !frame.fineMouth.isNull() ? frame.fineMouth : frame.mouth);
    }
    p.restore();
}

QPoint DesktopFigure::viewCorner() const
{
    const GameState& s = program_.state;
    const ViewPoint origin = viewPointShowing({0, 0}, s.viewx, s.viewy);
    return {-origin.x, -origin.y};
}

QImage DesktopFigure::shown(const MotionFrame& frame) const
{
    QImage out(rect_.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    paintMoved(p, picture(), rect_.size(), frame);
    return out;
}

QString DesktopFigure::balloon() const { return on_ ? program_.form1().Label1.caption : QString(); }

}   // namespace mirel
