// The program's windows as a screen reader finds them: each view a frame
// with its readable controls, the application only its windows on the
// screen.

#include "platform/view_accessibility.h"

#include "platform/control_widgets.h"
#include "platform/form_view.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>

namespace mirel {

namespace {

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

}   // namespace mirel
