#pragma once
// The widgets a window's view makes for its controls: picture buttons, the
// command list, tick boxes, labels and picture boxes, with the keys and
// presses each takes. The view (form_view.cpp) makes and refreshes them.

#include "platform/controls.h"
#include "platform/cursor_file.h"
#include "platform/density.h"
#include "platform/form_model.h"
#include "platform/picture_motion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace mirel {

QColor toQColor(Color c);
void setColors(QWidget& w, Color back, Color fore);
// Shows `items` in the list; returns whether the entries changed.
bool setItems(QListWidget& list, const QStringList& items);

// Marks the widget of a decorative control (a screen reader passes it by).
inline constexpr const char* kDecorative = "mirelDecorative";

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

}   // namespace mirel
