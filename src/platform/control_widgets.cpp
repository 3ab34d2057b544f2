// The widgets of a window's controls: what they share.

#include "platform/control_widgets.h"

namespace mirel {

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

void setColors(QWidget& w, Color back, Color fore)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(QPalette::Base, toQColor(back));
    pal.setColor(QPalette::WindowText, toQColor(fore));
    pal.setColor(QPalette::Text, toQColor(fore));
    w.setPalette(pal);
}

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

}   // namespace mirel
