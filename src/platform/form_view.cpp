#include "platform/form_view.h"

#include "platform/density.h"
#include "platform/in_folder.h"
#include "platform/cursor_file.h"
#include "platform/logging.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace mirel {

namespace {

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

// A command button whose face is a picture; "<name>_down" and
// "<name>_disabled" pictures beside it are used for those states.
class PictureButton : public QAbstractButton {
public:
    PictureButton(CommandButton& model, QWidget* parent) : QAbstractButton(parent), model_(model)
    {
        // Tab reaches it; a click does not take the focus from the list.
        setFocusPolicy(Qt::TabFocus);
    }

    void setFace(const QString& file)
    {
        if (file == file_)
            return;
        file_ = file;
        const int density = densityForRatio(devicePixelRatioF());
        normal_ = loadDensePixmap(file, density);
        const QFileInfo info(file);
        const QString stem = info.path() + '/' + info.completeBaseName();
        down_ = loadDensePixmap(stem + "_down." + info.suffix(), density);
        disabled_ = loadDensePixmap(stem + "_disabled." + info.suffix(), density);
        update();
    }

    std::function<void(int)> pressed;
    bool byKey = false;   // the click under way comes from a key

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const int button = e->button() == Qt::RightButton    ? kRightButton
                           : e->button() == Qt::MiddleButton ? kMiddleButton
                                                             : kLeftButton;
        QAbstractButton::mousePressEvent(e);
        if (pressed && isEnabled())
            pressed(button);
    }

    // Space, Enter and Return press it as a left click does (its handlers
    // for the button going down first); the menu key as a right click.
    void keyPressEvent(QKeyEvent* e) override
    {
        const int key = e->key();
        const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!press && key != Qt::Key_Menu) {
            QAbstractButton::keyPressEvent(e);
            return;
        }
        if (!e->isAutoRepeat() && isEnabled()) {
            if (pressed)
                pressed(key == Qt::Key_Menu ? kRightButton : kLeftButton);
            if (press) {
                byKey = true;
                click();
                byKey = false;
            }
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Space)
            QAbstractButton::keyReleaseEvent(e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap* face = &normal_;
        if (!isEnabled() && !disabled_.isNull())
            face = &disabled_;
        else if (isDown() && !down_.isNull())
            face = &down_;
        if (!face->isNull()) {
            p.drawPixmap(rect(), *face);
            if (!isEnabled() && disabled_.isNull())
                p.fillRect(rect(), QColor(255, 255, 255, 120));
        } else {
            // No picture: a plain raised button with the fallback caption.
            p.fillRect(rect(), isDown() ? QColor(200, 200, 200) : QColor(230, 230, 230));
            p.setPen(QColor(120, 120, 120));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            p.setPen(isEnabled() ? Qt::black : Qt::gray);
            p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, model_.caption);
        }
        if (hasFocus())
            paintFocusRing(p);
    }

private:
    // A dotted ring inside the face, dark enough to be seen on every face.
    void paintFocusRing(QPainter& p)
    {
        p.setPen(QPen(QColor(40, 50, 150), 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
    }

    CommandButton& model_;
    QString file_;
    QPixmap normal_, down_, disabled_;
};

// The command list: a click chooses an entry, and so does Enter on the
// entry the arrow keys selected.
class CommandList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
            emit itemClicked(currentItem());
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};

// A tick box that Enter and Return tick as Space does.
class TickBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            click();
            return;
        }
        QCheckBox::keyPressEvent(e);
    }
};

// A label takes the presses on it, so that they reach neither the picture
// below it nor the window (in the event window either would toggle its
// text away).
class LabelView : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

class PictureView : public QWidget {
public:
    PictureView(PictureBox& model, QWidget* parent) : QWidget(parent), model_(model)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void(int, int, int)> pressed;
    std::uint64_t seenVersion = ~0ull;   // the picture's version the last refresh saw
    PictureMotion* motion = nullptr;     // what moves over the picture, if anything

    // Shows the cursor file `file` over the box (the default arrow when it
    // is empty or cannot be read).
    void showCursor(const QString& file)
    {
        if (file == cursorFile_)
            return;
        cursorFile_ = file;
        const std::optional<QCursor> cursor =
            file.isEmpty() ? std::nullopt : loadCursor(file, densityForRatio(devicePixelRatioF()));
        if (cursor)
            setCursor(*cursor);
        else
            unsetCursor();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(model_.backColor));
        if (motion && !motion->frame().still()) {
            paintMoved(p, model_, motion->frame(), devicePixelRatioF() > 1);
            return;
        }
        if (!model_.fineImage.isNull() && devicePixelRatioF() > 1) {
            // The fine image over the image's own rectangle: at a ratio of 2
            // pixel for pixel, at a fractional ratio smoothly brought down.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(model_.image.size())), model_.fineImage);
        } else {
            p.drawImage(0, 0, model_.image);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const int button = e->button() == Qt::RightButton    ? kRightButton
                           : e->button() == Qt::MiddleButton ? kMiddleButton
                                                             : kLeftButton;
        if (pressed)
            pressed(button, int(e->position().x()), int(e->position().y()));
    }

private:
    PictureBox& model_;
    QString cursorFile_;
};

void setColors(QWidget& w, Color back, Color fore)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(QPalette::Base, toQColor(back));
    pal.setColor(QPalette::WindowText, toQColor(fore));
    pal.setColor(QPalette::Text, toQColor(fore));
    w.setPalette(pal);
}

// Returns whether the entries changed.
bool setItems(QListWidget& list, const QStringList& items)
{
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown.append(list.item(i)->text());
    if (shown == items)
        return false;
    list.clear();
    for (const QString& item : items)
        list.addItem(item);   // list items are plain text
    return true;
}

// Marks the widget of a decorative control.
constexpr const char* kDecorative = "mirelDecorative";

// A window of the program is a frame to a screen reader (a plain widget
// would be a filler). Its decorative controls are not among its children:
// a line and its shadow would be read twice.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = readable();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(readable().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> readable() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c && !(c->object() && c->object()->property(kDecorative).toBool()))
                children.append(c);
        }
        return children;
    }
};

// The application as a screen reader sees it: only the windows on the
// screen (a window that has gone, such as the opening window once the main
// window is up, is not among its children).
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> windows = shown();
        return index >= 0 && index < windows.size() ? windows[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    static QList<QAccessibleInterface*> shown()
    {
        QList<QAccessibleInterface*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::Desktop)
                continue;
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                windows.append(a);
        }
        return windows;
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    if (className == QLatin1String("QWidget"))   // a view is a QWidget to Qt's type system
        if (auto* view = dynamic_cast<FormView*>(object))
            return new WindowAccessible(view);
    return nullptr;
}

}   // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
}

FormView::FormView(FormModel& model, std::function<void()> afterInput)
    : model_(model), afterInput_(std::move(afterInput))
{
    installAccessibility();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    build();
    refresh();
}

void FormView::deliver(const std::function<void()>& handler, bool byKey)
{
    // Run after the current Qt signal has returned: handlers may rebuild the
    // very widget that sent it.
    QTimer::singleShot(0, this, [this, handler, byKey] {
        const QPointer<FormView> self(this);
        keyInput_ = byKey;
        handler();
        if (self && afterInput_)
            afterInput_();
        if (self)
            keyInput_ = false;
    });
}

void FormView::build()
{
    for (Control* control : model_.controls()) {
        // clang-format off
        QWidget* widget = visitControl(*control, Overloaded{
            [this](Label& label) -> QWidget* {
                auto* w = new LabelView(this);
                w->setProperty(kDecorative, label.decorative);
                w->setTextFormat(Qt::PlainText);
                w->setWordWrap(true);
                w->setAlignment(label.centered ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
                return w;
            },
            [this](CommandButton& button) -> QWidget* {
                auto* w = new PictureButton(button, this);
                const QString name = button.name;
                w->pressed = [this, name](int b) { deliver([this, name, b] { model_.buttonMouseDown(name, b); }); };
                connect(w, &QAbstractButton::clicked, this,
                        [this, w, name] { deliver([this, name] { model_.buttonClick(name); }, w->byKey); });
                return w;
            },
            [this](ListBox& list) -> QWidget* {
                auto* w = new CommandList(this);
                connect(w, &QListWidget::itemClicked, this, [this, list = &list](QListWidgetItem* item) {
                    const QString text = item->text();
                    deliver([this, list, text] {
                        list->select(text);
                        model_.listClick(list->name);
                    });
                });
                return w;
            },
            [this](FileListBox& files) -> QWidget* {
                auto* w = new CommandList(this);
                w->setFocusPolicy(Qt::TabFocus);   // a click leaves the focus where it was
                connect(w, &QListWidget::itemClicked, this, [this, files = &files](QListWidgetItem* item) {
                    const QString text = item->text();
                    deliver([this, files, text] {
                        files->fileName = text;
                        model_.fileListClick(files->name);
                    });
                });
                return w;
            },
            [this](ScrollBar& bar) -> QWidget* {
                auto* w = new QScrollBar(bar.vertical ? Qt::Vertical : Qt::Horizontal, this);
                connect(w, &QScrollBar::valueChanged, this, [this, bar = &bar](int v) {
                    if (refreshing_)
                        return;
                    deliver([bar, v] { bar->setValue(v); });
                });
                return w;
            },
            [this](CheckBox& box) -> QWidget* {
                auto* w = new TickBox(this);
                connect(w, &QCheckBox::toggled, this, [this, box = &box](bool on) {
                    if (refreshing_)
                        return;
                    deliver([box, on] { box->setChecked(on); });
                });
                return w;
            },
            [this](Slider& slider) -> QWidget* {
                auto* w = new QSlider(Qt::Horizontal, this);
                w->setFocusPolicy(Qt::StrongFocus);
                connect(w, &QSlider::valueChanged, this, [this, slider = &slider](int v) {
                    if (refreshing_)
                        return;
                    deliver([slider, v] { slider->setValue(v); });
                });
                return w;
            },
            [this](PictureBox& picture) -> QWidget* {
                if (!QRect(QPoint(0, 0), model_.clientSize).intersects(picture.geometry))
                    return nullptr;   // boxes placed outside the client area are never seen
                auto* w = new PictureView(picture, this);
                const QString name = picture.name;
                w->pressed = [this, name](int b, int x, int y) {
                    deliver([this, name, b, x, y] { model_.pictureMouseDown(name, b, x, y); });
                };
                return w;
            },
            [](Control&) -> QWidget* { return nullptr; },
        });
        // clang-format on
        if (!widget)
            continue;   // lines and shapes are painted by the form itself
        widget->setGeometry(control->geometry);
        widgets_[control] = widget;
    }
    setKeyboardOrder();
}

// Tab goes through the buttons and lists as one reads the window: row by
// row from the top, left to right in a row. The first of them has the
// focus when the window opens.
void FormView::setKeyboardOrder()
{
    std::vector<QWidget*> order;
    for (Control* control : model_.controls()) {
        const auto it = widgets_.find(control);
        if (it != widgets_.end() && (it->second->focusPolicy() & Qt::TabFocus))
            order.push_back(it->second);
    }
    // Rows: a widget whose top lies within 16 pixels of a row's first top
    // belongs to that row.
    std::stable_sort(order.begin(), order.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<std::pair<int, QWidget*>> rows;
    int rowTop = 0, row = -1;
    for (QWidget* w : order) {
        if (row < 0 || w->y() - rowTop > 16) {
            rowTop = w->y();
            ++row;
        }
        rows.emplace_back(row, w);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->x() < b.second->x();
    });
    for (size_t i = 0; i < rows.size(); ++i)
        order[i] = rows[i].second;
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
}

// A list that shows every entry whole: as wide as its widest entry and as
// tall as all of them, grown from the bottom-right corner of its rectangle,
// without scroll bars; hidden while it holds nothing.
void FormView::fitToItems(QListWidget& w, const ListBox& list)
{
    w.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.setVisible(list.visible && w.count() > 0);
    if (w.count() == 0)
        return;
    const int frame = 2 * w.frameWidth();
    int width = 0, height = 0;
    for (int i = 0; i < w.count(); ++i) {
        width = std::max(width, w.sizeHintForColumn(0));
        height += w.sizeHintForRow(i);
    }
    const QRect area = list.geometry;
    const int fitW = std::max(area.width(), width + frame + 8);
    const int fitH = std::max(area.height(), height + frame + 2);
    QRect fitted(area.right() + 1 - fitW, area.bottom() + 1 - fitH, fitW, fitH);
    const QRect client(QPoint(0, 0), model_.clientSize);
    fitted.moveLeft(std::max(client.left(), fitted.left()));
    fitted.moveTop(std::max(client.top(), fitted.top()));
    w.setGeometry(fitted);
}

void FormView::refreshControl(Control& control, QWidget& widget)
{
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
    widget.setToolTip(control.toolTip);
    widget.setAccessibleDescription(control.accessibleDescription);
    visitControl(control,
                 Overloaded{
                     [this, &widget](Label& label) {
                         auto& w = static_cast<QLabel&>(widget);
                         QFont font(label.fontName);
                         font.setPointSizeF(label.fontSize);
                         font.setBold(label.bold);
                         w.setFont(font);
                         w.setAutoFillBackground(label.opaque);
                         setColors(w, label.backColor, label.foreColor);
                         QString text = label.caption;
                         text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
                         if (text == w.text())
                             return;
                         w.setText(text);
                         if (!label.spokenAs.isEmpty())
                             w.setAccessibleName(label.spokenAs.arg(text));
                         if (label.announced && !text.isEmpty()) {
                             // Her new line: a screen reader reads the label's name out.
                             QAccessibleEvent said(&w, QAccessible::NameChanged);
                             QAccessible::updateAccessibility(&said);
                             if (announced)
                                 announced(text);
                         }
                     },
                     [this, &widget](CommandButton& button) {
                         static_cast<PictureButton&>(widget).setFace(inFolder(model_.fileFolder, button.picture));
                         if (widget.accessibleName() != button.caption) {
                             widget.setAccessibleName(button.caption);
                             widget.update();   // the caption shows when the face is missing
                         }
                     },
                     [this, &widget](ListBox& list) {
                         auto& w = static_cast<QListWidget&>(widget);
                         w.setAccessibleName(list.accessibleDescription);
                         setColors(w, list.backColor, list.foreColor);
                         // A button pressed by a key filled the list (a menu button): the
                         // focus goes to its first entry, so that the arrow keys move in
                         // the list and Enter takes the entry they reach. To a mouse the
                         // list looks as before.
                         if (setItems(w, list.items) && w.count() > 0 && keyInput_ && list.visible && list.enabled) {
                             w.setFocus(Qt::OtherFocusReason);
                             w.selectionModel()->setCurrentIndex(w.model()->index(0, 0), QItemSelectionModel::NoUpdate);
                         }
                         if (list.growsToItems)
                             fitToItems(w, list);
                     },
                     [&widget](FileListBox& files) {
                         auto& w = static_cast<QListWidget&>(widget);
                         w.setAccessibleName(files.accessibleDescription);
                         setItems(w, files.files);
                         const auto found = w.findItems(files.fileName, Qt::MatchExactly);
                         w.setCurrentItem(found.isEmpty() ? nullptr : found.first());
                     },
                     [&widget](ScrollBar& bar) {
                         auto& w = static_cast<QScrollBar&>(widget);
                         w.setAccessibleName(bar.accessibleDescription);
                         w.setRange(std::min(bar.min, bar.max), std::max(bar.min, bar.max));
                         w.setSingleStep(bar.smallChange);
                         w.setPageStep(bar.largeChange);
                         w.setValue(bar.value());
                     },
                     [&widget](CheckBox& box) {
                         auto& w = static_cast<QCheckBox&>(widget);
                         w.setText(box.caption);
                         w.setChecked(box.checked());
                     },
                     [&widget](Slider& slider) {
                         auto& w = static_cast<QSlider&>(widget);
                         w.setAccessibleName(slider.accessibleDescription);
                         w.setRange(std::min(slider.min, slider.max), std::max(slider.min, slider.max));
                         w.setSingleStep(slider.smallChange);
                         w.setPageStep(slider.largeChange);
                         w.setValue(slider.value());
                     },
                     [this, &widget](PictureBox& picture) {
                         auto& w = static_cast<PictureView&>(widget);
                         w.setAccessibleName(picture.accessibleDescription);
                         // Only what changed is painted again (her eyes at a blink, not
                         // the whole view).
                         QRect changed = picture.changedSince(w.seenVersion);
                         w.seenVersion = picture.version;
                         if (w.motion)
                             changed |= w.motion->takeChanged();
                         if (!changed.isEmpty())
                             w.update(changed);
                         w.showCursor(inFolder(model_.fileFolder,
                                               picture.mouseIcon.isEmpty() ? model_.cursorFile : picture.mouseIcon));
                     },
                     [](Control&) {},
                 });
}

void FormView::setPictureMotion(const QString& picture, PictureMotion* motion)
{
    for (auto& [control, widget] : widgets_) {
        if (control->name != picture)
            continue;
        if (auto* view = dynamic_cast<PictureView*>(widget)) {
            view->motion = motion;
            view->update();
        }
    }
}

void FormView::repaintMotion()
{
    for (auto& [control, widget] : widgets_)
        if (auto* view = dynamic_cast<PictureView*>(widget); view && view->motion)
            if (const QRect changed = view->motion->takeChanged(); !changed.isEmpty())
                view->update(changed);
}

void FormView::refresh()
{
    // A window that is not shown is brought up to date when it shows; until
    // then its pictures are not even read (the main window's, at start).
    if (!model_.visible && !isVisible())
        return;
    bringUpToDate();
    const bool shown = model_.visible && !tucked_;
    if (shown == isVisible())
        return;
    setVisible(shown);
    if (!shown) {
        // A window that goes lets go of its backdrop (the opening picture is
        // never shown again); it is read again should the window come back.
        background_ = QPixmap();
        shownBackground_.clear();
        // And of its native window with the pixels kept for it (a window's
        // size in memory, shared with the display): made again at its next
        // show, where it was. A window tucked away keeps them, to come back
        // at once.
        if (!model_.visible)
            destroy();
    }
}

void FormView::prepare()
{
    bringUpToDate();
    create();
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
}

void FormView::bringUpToDate()
{
    refreshing_ = true;
    model_.describe();
    setWindowTitle(model_.caption);
    setFixedSize(model_.clientSize);
    if (model_.backgroundPicture != shownBackground_) {
        shownBackground_ = model_.backgroundPicture;
        background_ = shownBackground_.isEmpty() ? QPixmap()
                                                 : loadDensePixmap(inFolder(model_.fileFolder, shownBackground_),
                                                                   densityForRatio(devicePixelRatioF()));
        if (!shownBackground_.isEmpty() && background_.isNull())
            qCWarning(lcPictures).noquote()
                << "cannot load picture" << shownBackground_ << "- the window shows its plain colour";
    }
    for (auto& [control, widget] : widgets_)
        refreshControl(*control, *widget);
    // Repainting the window repaints every control on it: only when what
    // the window paints itself has changed (the controls repaint their own
    // changes).
    std::vector<int> painting = ownPainting();
    if (painting != shownPainting_) {
        shownPainting_ = std::move(painting);
        update();
    }
    refreshing_ = false;
}

// What the window paints itself, as numbers: its colour, and the lines and
// frames on it (the backdrop picture is followed by its name).
std::vector<int> FormView::ownPainting() const
{
    const Color back = model_.backColor;
    const qint64 picture = background_.cacheKey();   // a new key for each picture loaded
    std::vector<int> painting{back.r, back.g, back.b, int(picture >> 32), int(picture & 0xffffffff)};
    for (Control* control : model_.controls()) {
        visitControl(*control,
                     Overloaded{
                         [&painting](LineShape& line) {
                             painting.insert(painting.end(),
                                             {line.visible, line.x1, line.y1, line.x2, line.y2, line.borderWidth,
                                              line.color.r, line.color.g, line.color.b});
                         },
                         [&painting](Shape& shape) {
                             const QRect r = shape.geometry;
                             painting.insert(painting.end(),
                                             {shape.visible, r.x(), r.y(), r.width(), r.height(), shape.borderWidth,
                                              shape.borderColor.r, shape.borderColor.g, shape.borderColor.b});
                         },
                         [](Control&) {},
                     });
    }
    return painting;
}

void FormView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(model_.backColor));
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);
    for (Control* control : model_.controls()) {
        if (!control->visible)
            continue;
        visitControl(*control, Overloaded{
                                   [&p](LineShape& line) {
                                       QPen pen(toQColor(line.color), line.borderWidth);
                                       pen.setCapStyle(Qt::FlatCap);
                                       p.setPen(pen);
                                       p.drawLine(line.x1, line.y1, line.x2, line.y2);
                                   },
                                   [&p](Shape& shape) {
                                       p.setPen(QPen(toQColor(shape.borderColor), shape.borderWidth));
                                       p.setBrush(Qt::NoBrush);
                                       p.drawRect(shape.geometry.adjusted(0, 0, -1, -1));
                                   },
                                   [](Control&) {},   // the other controls are widgets of their own
                               });
    }
}

void FormView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        deliver([this] { model_.formClick(); });
}

// Keys no control took: Enter, Return and Space do what a click on the
// window does (the opening window goes on to the main window).
void FormView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        deliver([this] { model_.formClick(); });
        return;
    }
    if (key == Qt::Key_Escape && model_.closesOnEscape()) {
        deliver([this] { model_.closeBox(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormView::closeEvent(QCloseEvent* event)
{
    // The close box runs no handler of the program: the window goes away.
    model_.visible = false;
    event->accept();
}

void FormView::setTucked(bool tucked)
{
    tucked_ = tucked;
    refresh();
    if (tucked && isVisible())
        hide();
}

}   // namespace mirel
