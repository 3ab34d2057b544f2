/*
 * Turns a program into one JSON object containing: the game state by field name, with the memory
 * slot nested; the main window's own fields; the main and opening windows' visibility, caption and
 * size; each main-window control with its position; Timer1; and the files last loaded into two
 * pictures. The edition's part is merged in last by addEditionDump, which may rewrite the "state"
 * and "windows" entries built here.
 */
#include "forms/state_dump.h"

#include <QJsonArray>

namespace mirel {

namespace {

// A color becomes an [r, g, b] array.
QJsonArray color(Color c) { return QJsonArray{c.r, c.g, c.b}; }

QJsonObject stateJson(const GameState& s)
{
    // clang-format off
    QJsonObject memory{{"mood", s.memoryslot.mood},           {"hvalue", s.memoryslot.hvalue},
                       {"affection", s.memoryslot.affection}, {"power", s.memoryslot.power},
                       {"hiddenparam", s.memoryslot.hiddenparam}, {"outdoor", s.memoryslot.outdoor},
                       {"wardrobesets", s.memoryslot.wardrobesets}};
    // clang-format on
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
    return o;
}

QJsonObject controlJson(const Control& c)
{
    // clang-format off
    return visitControl(c, Overloaded{
        [](const Label& label) {
            return QJsonObject{{"caption", label.caption},
                               {"fontSize", label.fontSize},
                               {"foreColor", color(label.foreColor)},
                               {"visible", label.visible}};
        },
        [](const CommandButton& button) {
            return QJsonObject{{"visible", button.visible}, {"enabled", button.enabled}};
        },
        [](const ListBox& list) {
            return QJsonObject{{"items", QJsonArray::fromStringList(list.items)},
                               {"text", list.text},
                               {"backColor", color(list.backColor)},
                               {"foreColor", color(list.foreColor)}};
        },
        [](const FileListBox& files) {
            return QJsonObject{{"files", QJsonArray::fromStringList(files.files)},
                               {"fileName", files.fileName},
                               {"visible", files.visible},
                               {"enabled", files.enabled}};
        },
        [](const ScrollBar& bar) {
            return QJsonObject{
                {"value", bar.value()}, {"enabled", bar.enabled}, {"min", bar.min}, {"max", bar.max}};
        },
        [](const LineShape& line) { return QJsonObject{{"x2", line.x2}}; },
        [](const Control&) { return QJsonObject{}; },
    });
    // clang-format on
}

QJsonObject windowJson(const FormModel& form)
{
    // size is the client area as [width, height].
    return QJsonObject{{"visible", form.visible},
                       {"caption", form.caption},
                       {"size", QJsonArray{form.clientSize.width(), form.clientSize.height()}}};
}

}   // namespace

QJsonObject dumpProgram(Program& program)
{
    Form1& f = program.form1();
    QJsonObject form1{{"nanae", f.nanae},         {"yuzuha", f.yuzuha}, {"kiseplus", f.kiseplus},
                      {"kiseplus2", f.kiseplus2}, {"com2", f.com2},     {"MyPos", f.MyPos}};

    QJsonObject windows{{"Form1", windowJson(f)}, {"Form3", windowJson(program.form3())}};

    QJsonObject controls;
    // Controls are keyed by name, so of two controls with one name only the later one stays.
    for (const Control* c : f.controls()) {
        QJsonObject o = controlJson(*c);
        // Where it sits in the client area: the real-window tests aim by it.
        const QRect r = c->geometry;
        // The rect is [x, y, width, height]. Example: geometry {16, 16, 328, 24} gives [16, 16,
        // 328, 24].
        o["rect"] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
        controls[c->name] = o;
    }
    // Written after the loop, so this entry replaces any control entry named Timer1.
    controls["Timer1"] = QJsonObject{{"enabled", f.Timer1.enabled()}, {"interval", f.Timer1.interval()}};

    // Only these two pictures are dumped, each by the file it last loaded.
    QJsonObject pictures{{"Picture1", f.Picture1.loadedFile}, {"Picture3", f.Picture3.loadedFile}};

    QJsonObject dump{{"state", stateJson(program.state)},
                     {"form1", form1},
                     {"windows", windows},
                     {"controls", controls},
                     {"pictures", pictures},
                     {"running", program.running()}};
    // Called last, once the dump is complete, so the edition can read and rewrite entries already
    // placed here.
    addEditionDump(program, dump);
    return dump;
}

}   // namespace mirel
