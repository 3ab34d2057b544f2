#include "forms/figure_window.h"

#include "content/comfort_texts.h"
#include "platform/compositing.h"
#include "platform/outline.h"
#include "platform/window_places.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

namespace mirel {

namespace {

// A press that moves farther than this is a drag, not a touch.
constexpr int kDragDistance = 4;
// How long her line stays when the balloon fades.
constexpr int kBalloonMs = 8000;
// Her head's row on the body picture, where the balloon points.
constexpr int kHeadRow = 110;

// The entry's name for a button: the name screen readers hear for it in
// her window, its caption.
QString buttonName(const CommandButton& button) { return button.caption.isEmpty() ? button.name : button.caption; }

}   // namespace

FigureWindow::FigureWindow(DesktopFigure& figure, UserSettings* settings, FigureMenuEntries entries,
                           std::function<void()> afterInput)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), figure_(figure), settings_(settings),
      entries_(std::move(entries)), afterInput_(std::move(afterInput)), balloon_(std::make_unique<QLabel>())
{
    Form1& form1 = figure_.program().form1();
    setWindowTitle(form1.caption);
    setAccessibleName(form1.caption);
    setAccessibleDescription(form1.Picture2.accessibleDescription);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);

    // The balloon never takes the keys: a tip beside her, not a window.
    balloon_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    balloon_->setAttribute(Qt::WA_ShowWithoutActivating);
    balloon_->setFocusPolicy(Qt::NoFocus);
    balloon_->setWordWrap(true);
    balloon_->setMargin(10);
    const Label& speech = form1.Label1;
    QFont font(speech.fontName);
    font.setPointSizeF(speech.fontSize * 0.8);
    font.setBold(speech.bold);
    balloon_->setFont(font);
    balloon_->setFixedWidth(speech.geometry.width());
    balloon_->setStyleSheet(QStringLiteral("QLabel { background: rgb(%1,%2,%3); color: rgb(%4,%5,%6); "
                                           "border: 2px solid rgb(%4,%5,%6); }")
                                .arg(speech.backColor.r)
                                .arg(speech.backColor.g)
                                .arg(speech.backColor.b)
                                .arg(speech.foreColor.r)
                                .arg(speech.foreColor.g)
                                .arg(speech.foreColor.b));
    fade_.setSingleShot(true);
    connect(&fade_, &QTimer::timeout, balloon_.get(), &QWidget::hide);
}

FigureWindow::~FigureWindow()
{
    if (menu_)
        menu_->deleteLater();
}

void FigureWindow::reshape()
{
    const PictureBox& body = figure_.program().form1().Picture1;
    const bool newPicture = shownFile_ != figure_.pictureFile() || shownSize_ != figure_.rect().size() ||
                            shownDensity_ != figure_.density();
    if (newPicture) {
        shownFile_ = figure_.pictureFile();
        shownSize_ = figure_.rect().size();
        shownDensity_ = figure_.density();
        outline_ = loadOutline(figure_.program().form1().ports().programDir, shownFile_, figure_.pictureSize(),
                               figure_.density());
        composited_ = windowsComposited();
        // With a compositor the edges blend with the desktop (and the shape
        // is where she is drawn at all); without one the shape is her
        // outline's solid part and every pixel in it is drawn whole.
        setMask(outlineRegion(outline_, shownSize_, composited_ ? 1 : 128));
    }
    // A new face or a blink changes the picture, not her outline.
    shownVersion_ = body.version;
    shown_ = cutOut(figure_.picture(), composited_ ? outline_ : QImage());
    update();
}

void FigureWindow::prepare()
{
    if (isVisible())
        return;
    setGeometry(figure_.rect());
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(balloon_.get())}) {
        window->winId();   // its native window
        window->ensurePolished();
    }
}

void FigureWindow::refresh(bool shown)
{
    if (!shown || !figure_.on()) {
        hide();
        balloon_->hide();
        return;
    }
    const PictureBox& body = figure_.program().form1().Picture1;
    if (geometry() != figure_.rect())
        setGeometry(figure_.rect());
    if (shownFile_ != figure_.pictureFile() || shownSize_ != figure_.rect().size() || shownVersion_ != body.version)
        reshape();
    if (!isVisible())
        show();
    showBalloon();
}

void FigureWindow::raise()
{
    if (!isVisible())
        return;
    QWidget::raise();
    activateWindow();
    if (balloon_->isVisible())
        balloon_->raise();
}

// Beside her head, on the side with room; a new line shows at once and,
// when the user prefers, goes after a while.
void FigureWindow::showBalloon()
{
    const QString text = figure_.balloon();
    QString shownText = text;
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    if (shownText.isEmpty()) {
        balloon_->hide();
        return;
    }
    const bool newLine = shownText != balloon_->text();
    if (newLine) {
        balloon_->setText(shownText);
        balloon_->setAccessibleName(shownText);
        balloon_->adjustSize();
    }
    const QRect her = figure_.rect();
    const QSize size = balloon_->size();
    const QList<ScreenArea> screens = screenAreas();
    const ScreenArea* screen = nearestScreen(her, screens);
    const QRect work = screen ? screen->workArea : QRect(her.topLeft() - QPoint(size.width(), 0), her.size());
    const int headY = her.top() + int(kHeadRow * figure_.scale()) - size.height() / 2;
    const int leftX = her.left() + her.width() / 4 - size.width();
    const int rightX = her.right() - her.width() / 4;
    const QPoint at = keepOnScreen(QRect(QPoint(leftX >= work.left() ? leftX : rightX, headY), size), work);
    balloon_->move(at);
    if (newLine) {
        balloon_->show();
        balloon_->raise();
        if (settings_ && settings_->balloonFades())
            fade_.start(kBalloonMs);
        else
            fade_.stop();
    }
}

void FigureWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!motion_ || motion_->frame().still()) {
        p.drawImage(rect(), shown_);
        return;
    }
    // Where a move uncovers her window: clear with a compositor; without
    // one a clear pixel shows black, so her still picture lies under her.
    if (composited_)
        p.fillRect(rect(), Qt::transparent);
    else
        p.drawImage(rect(), shown_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    figure_.paintMoved(p, shown_, size(), motion_->frame());
}

// Her outline stays as it is: a move is painted inside her window. Only
// her mouth's place repaints while she only speaks.
void FigureWindow::repaintMotion()
{
    if (!isVisible() || !motion_)
        return;
    const MotionFrame& frame = motion_->frame();
    QRect now;
    if (frame.moves()) {
        now = rect();
    } else if (!frame.mouth.isNull()) {
        const QSize drawn = figure_.pictureSize();
        const QRect inPicture(frame.mouthAt + figure_.viewCorner(), frame.mouth.size());
        const double sx = double(width()) / drawn.width(), sy = double(height()) / drawn.height();
        now = QRectF(inPicture.x() * sx, inPicture.y() * sy, inPicture.width() * sx, inPicture.height() * sy)
                  .toAlignedRect()
                  .adjusted(-1, -1, 1, 1);
    }
    const QRect dirty = now | motionPainted_;
    motionPainted_ = now;
    if (!dirty.isEmpty())
        update(dirty);
}

void FigureWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressedAt_ = event->globalPosition().toPoint();
    pressedCorner_ = pos();
    dragging_ = false;
}

void FigureWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_)
        return;
    const QPoint moved = event->globalPosition().toPoint() - *pressedAt_;
    if (!dragging_ && moved.manhattanLength() <= kDragDistance)
        return;
    dragging_ = true;
    move(pressedCorner_ + moved);
    showBalloon();
}

void FigureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return;
    pressedAt_.reset();
    if (dragging_) {
        dragging_ = false;
        figure_.moveTo(pos());
        showBalloon();
        return;
    }
    // A press released where it began: her touch, where it was pressed.
    const QPoint at = event->position().toPoint();
    run([this, at] { figure_.touch(at); });
}

void FigureWindow::contextMenuEvent(QContextMenuEvent* event)
{
    openMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center()));
}

// Her menu: the main window's menu buttons (each one clicked as in her
// window; the entries it lists come as a menu of their own, and the one
// chosen is the list's choice), the conversation files, the settings, back
// to her window, the end.
void FigureWindow::openMenu(QPoint at)
{
    if (menu_)
        menu_->deleteLater();
    auto* menu = new QMenu(this);
    menu_ = menu;
    Form1& form1 = figure_.program().form1();
    for (Control* control : form1.controls()) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (!button || button == &form1.Command1 || button == &form1.Command4 || !button->visible || !form1.visible)
            continue;
        QAction* action = menu->addAction(buttonName(*button));
        action->setEnabled(button->enabled);
        const QString name = button->name;
        connect(action, &QAction::triggered, this, [this, name, at] {
            run([this, name] { figure_.program().form1().buttonClick(name); });
            QTimer::singleShot(0, this, [this, at] {
                Form1& form = figure_.program().form1();
                if (!form.List1.visible || form.List1.items.isEmpty())
                    return;
                auto* list = new QMenu(this);
                list->setAttribute(Qt::WA_DeleteOnClose);
                for (const QString& item : form.List1.items) {
                    list->addAction(item, this, [this, item] {
                        run([this, item] {
                            Form1& f = figure_.program().form1();
                            if (!f.List1.visible || !f.List1.items.contains(item))
                                return;
                            f.List1.select(item);
                            f.listClick(QStringLiteral("List1"));
                        });
                    });
                }
                list->popup(at);
            });
        });
    }
    if (form1.File1.visible && !form1.File1.files.isEmpty()) {
        QMenu* files = menu->addMenu(form1.File1.accessibleDescription.isEmpty() ? QStringLiteral("*.csv")
                                                                                 : form1.File1.accessibleDescription);
        for (const QString& file : form1.File1.files) {
            files->addAction(file, this, [this, file] {
                run([this, file] {
                    Form1& f = figure_.program().form1();
                    f.File1.fileName = file;
                    f.fileListClick(QStringLiteral("File1"));
                });
            });
        }
    }
    // The panel's values, as the main window shows them and names them to
    // a screen reader; lines to read, nothing to choose.
    const std::vector<DesktopFigure::Gauge> gauges = figure_.gauges();
    if (!gauges.empty()) {
        QMenu* values = menu->addMenu(content::kGaugesMenu.toString());
        for (const DesktopFigure::Gauge& gauge : gauges) {
            auto* line = new QLabel(gauge.text, values);
            line->setAccessibleName(gauge.accessibleName);
            line->setMargin(4);
            auto* action = new QWidgetAction(values);
            action->setDefaultWidget(line);
            action->setText(gauge.text);
            values->addAction(action);
        }
    }
    menu->addSeparator();
    if (entries_.openSettings)
        menu->addAction(content::kTraySettings.toString(), this, [this] { run(entries_.openSettings); });
    if (entries_.backToWindow)
        menu->addAction(content::kBackToWindow.toString(), this, [this] { run(entries_.backToWindow); });
    if (entries_.quit)
        menu->addAction(content::kTrayQuit.toString(), this, [this] { run(entries_.quit); });
    menu->popup(at);
}

// After the menu has closed or the press ended, as a handler runs after
// its input.
void FigureWindow::run(const std::function<void()>& handler)
{
    QTimer::singleShot(0, this, [this, handler] {
        if (!figure_.program().running())
            return;
        handler();
        if (afterInput_)
            afterInput_();
    });
}

}   // namespace mirel
