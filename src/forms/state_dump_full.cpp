// The full edition's part of the dump: the two fields only its record has,
// and the event window, which exists from the first outing on.

#include "forms/form2.h"
#include "forms/state_dump.h"

#include <QJsonArray>

namespace mirel {

namespace {

QJsonArray colorJson(Color c) { return QJsonArray{c.r, c.g, c.b}; }

QJsonObject eventControlJson(const Control& c)
{
    // Every event control carries visible. The kinds below add their own fields, and any other
    // kind keeps visible alone.
    QJsonObject o{{"visible", c.visible}};
    // clang-format off
    visitControl(c, Overloaded{
        [&o](const Label& label) {
            o["caption"] = label.caption;
            o["fontSize"] = label.fontSize;
            o["foreColor"] = colorJson(label.foreColor);
        },
        [&o](const ListBox& list) {
            o["items"] = QJsonArray::fromStringList(list.items);
            o["text"] = list.text;
        },
        [&o](const LineShape& line) { o["x2"] = line.x2; },
        [&o](const PictureBox& picture) { o["loadedFile"] = picture.loadedFile; },
        [](const Control&) {},
    });
    // clang-format on
    return o;
}

QJsonObject eventWindowJson(Form2& form)
{
    QJsonObject controls;
    for (const Control* c : form.controls())
        controls[c->name] = eventControlJson(*c);
    // Written after the loop, so this entry replaces any control entry named Timer1.
    controls["Timer1"] = QJsonObject{{"enabled", form.Timer1.enabled()}, {"interval", form.Timer1.interval()}};
    return QJsonObject{{"eventline", form.eventline}, {"controls", controls}};
}

}   // namespace

void addEditionDump(Program& program, QJsonObject& dump)
{
    // A nested object cannot be changed in place through the dump. The state is copied out, given
    // the three fields and stored back, and the windows are handled the same way below.
    QJsonObject state = dump["state"].toObject();
    state["gatecostume"] = program.state.gatecostume;
    state["eventno"] = program.state.eventno;
    state["outing"] = program.state.outing;
    dump["state"] = state;

    QJsonObject windows = dump["windows"].toObject();
    // form2() is nullptr before the first outing. The cast takes the event window to be a Form2 in
    // this edition.
    auto* form2 = static_cast<Form2*>(program.form2());
    // Without an event window the entry still exists, hidden and with an empty caption, so the
    // "windows" entry has the same keys either way.
    windows["Form2"] = form2 ? QJsonObject{{"visible", form2->visible}, {"caption", form2->caption}}
                             : QJsonObject{{"visible", false}, {"caption", QString()}};
    dump["windows"] = windows;
    // The event window's controls are dumped only while the window exists.
    if (form2)
        dump["form2"] = eventWindowJson(*form2);
}

}   // namespace mirel
