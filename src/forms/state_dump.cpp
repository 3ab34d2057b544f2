#include "forms/state_dump.h"

#include "core/edition.h"

#include <QJsonArray>

namespace mirel {

namespace {

QJsonArray color(Color c) { return QJsonArray{c.r, c.g, c.b}; }

QJsonObject stateJson(const GameState& s)
{
    QJsonObject memory{{"mood", s.memoryslot.mood},           {"hvalue", s.memoryslot.hvalue},
                       {"affection", s.memoryslot.affection}, {"power", s.memoryslot.power},
                       {"hiddenparam", s.memoryslot.hiddenparam}, {"outdoor", s.memoryslot.outdoor},
                       {"wardrobesets", s.memoryslot.wardrobesets}};
    QJsonObject o{{"shotmode", s.shotmode},
                  {"mood", s.mood},
                  {"hvalue", s.hvalue},
                  {"affection", s.affection},
                  {"power", s.power},
                  {"hiddenparam", s.hiddenparam},
                  {"outdoor", s.outdoor},
                  {"wardrobesets", s.wardrobesets},
                  {"memoryslot", memory},
                  {"level", s.level},
                  {"faceno", s.faceno},
                  {"idleticks", s.idleticks},
                  {"linetext", s.linetext},
                  {"userlinecount", s.userlinecount},
                  {"voiceno", s.voiceno},
                  {"musicno", s.musicno},
                  {"costume", s.costume},
                  {"menumode", s.menumode},
                  {"viewy", s.viewy},
                  {"viewx", s.viewx},
                  {"scene", s.scene},
                  {"eventflag", s.eventflag},
                  {"ineventwindow", s.ineventwindow},
                  {"musicloop", s.musicloop},
                  {"voiceoff", s.voiceoff},
                  {"musicoff", s.musicoff},
                  {"userlineorder", s.userlineorder},
                  {"userlineindex", s.userlineindex},
                  {"slowlines", s.slowlines}};
    if constexpr (kFullEdition) {
        // Only the full edition's record has these two fields.
        o["gatecostume"] = s.gatecostume;
        o["eventno"] = s.eventno;
    }
    return o;
}

QJsonObject controlJson(const Control& c)
{
    QJsonObject o;
    if (auto* label = dynamic_cast<const Label*>(&c)) {
        o["caption"] = label->caption;
        o["fontSize"] = label->fontSize;
        o["foreColor"] = color(label->foreColor);
        o["visible"] = label->visible;
    } else if (auto* button = dynamic_cast<const CommandButton*>(&c)) {
        o["visible"] = button->visible;
        o["enabled"] = button->enabled;
    } else if (auto* list = dynamic_cast<const ListBox*>(&c)) {
        o["items"] = QJsonArray::fromStringList(list->items);
        o["text"] = list->text;
        o["backColor"] = color(list->backColor);
        o["foreColor"] = color(list->foreColor);
    } else if (auto* files = dynamic_cast<const FileListBox*>(&c)) {
        o["files"] = QJsonArray::fromStringList(files->files);
        o["fileName"] = files->fileName;
        o["visible"] = files->visible;
        o["enabled"] = files->enabled;
    } else if (auto* bar = dynamic_cast<const ScrollBar*>(&c)) {
        o["value"] = bar->value();
        o["enabled"] = bar->enabled;
        o["min"] = bar->min;
        o["max"] = bar->max;
    } else if (auto* line = dynamic_cast<const LineShape*>(&c)) {
        o["x2"] = line->x2;
    } else {
        return {};
    }
    return o;
}

QJsonObject windowJson(const FormModel& form)
{
    return QJsonObject{{"visible", form.visible}, {"caption", form.caption}};
}

} // namespace

QJsonObject dumpProgram(Program& program)
{
    Form1& f = program.form1();
    QJsonObject form1{{"nanae", f.nanae}, {"yuzuha", f.yuzuha}, {"kiseplus", f.kiseplus},
                      {"kiseplus2", f.kiseplus2}, {"com2", f.com2}, {"MyPos", f.MyPos}};

    QJsonObject windows{{"Form1", windowJson(f)}, {"Form3", windowJson(program.form3())}};
    if constexpr (kFullEdition)
        windows["Form2"] = QJsonObject{{"visible", false}, {"caption", QString()}};

    QJsonObject controls;
    for (const Control* c : f.controls()) {
        QJsonObject o = controlJson(*c);
        if (!o.isEmpty())
            controls[c->name] = o;
    }
    controls["Timer1"] = QJsonObject{{"enabled", f.Timer1.enabled()}, {"interval", f.Timer1.interval()}};

    QJsonObject pictures{{"Picture1", f.Picture1.loadedFile}, {"Picture3", f.Picture3.loadedFile}};

    return QJsonObject{{"state", stateJson(program.state)},
                       {"form1", form1},
                       {"windows", windows},
                       {"controls", controls},
                       {"pictures", pictures},
                       {"running", program.running()}};
}

} // namespace mirel
