#include "platform/form_view.h"

#include "platform/control_widgets.h"
#include "platform/cursor_file.h"
#include "platform/density.h"
#include "platform/in_folder.h"
#include "platform/logging.h"
#include "platform/view_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace mirel {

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
