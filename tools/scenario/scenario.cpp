/*
 * Drives the program from a line-based script. Each line is one command: it sets up the run (dir,
 * pack, clock, answers), starts the program, feeds it clicks, presses, choices and waits on a
 * simulated clock, or writes the state as one line of JSON. Commands that act on windows check
 * that the target is shown and enabled, and write a "note:" line instead of acting when it is not.
 * Malformed commands throw ScenarioError. The settings window can be opened before or after start;
 * openSettings() and the start command each connect it to the motion and the desktop figure once
 * both exist. runScript() runs lines until the first error.
 */
#include "scenario.h"

#include "forms/state_dump.h"
#include "forms/tray.h"
#include "platform/density.h"
#include "platform/pack.h"

#include "content/menu_labels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace mirel {

namespace {

// Any text that QString::toInt rejects becomes a ScenarioError naming the argument.
int toInt(const QString& text, const char* what)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw ScenarioError(QStringLiteral("%1 must be a whole number, not '%2'").arg(what, text).toStdString());
    return v;
}

// The count must match exactly; the usage text goes into the error.
void expectArgs(const QStringList& args, int count, const char* usage)
{
    if (args.size() != count)
        throw ScenarioError(QStringLiteral("usage: %1").arg(usage).toStdString());
}

}   // namespace

Scenario::Scenario(QString programDir) : programDir_(std::move(programDir)) {}

// The comforts stop following the motion before the motion is destroyed. The motion and the
// figure, both built from *program_ at start, go before the program, and a pack set at start is
// cleared last.
Scenario::~Scenario()
{
    if (settings_)
        settings_->comforts.follow(nullptr);
    motion_.reset();
    figure_.reset();
    program_.reset();
    if (!packDir_.isEmpty())
        setPack(nullptr);
}

// The settings file and folder are taken from home, so home must be declared before comforts for
// it to be built first.
Scenario::SettingsHome::SettingsHome(SoundSystem& sound)
    : comforts(home.filePath(QStringLiteral("settings.conf")), home.path(),
               {QStringLiteral("scenario"), QStringLiteral("scenario"), QCoreApplication::applicationFilePath()}, sound)
{
}

// The settings home is made once, on the first open, and linked to the motion (still null before
// start) and, through followDesktop(), to the figure; later calls only open the form again.
SettingsForm& Scenario::openSettings()
{
    if (!settings_) {
        settings_ = std::make_unique<SettingsHome>(sound_);
        settings_->comforts.follow(motion_.get());
        followDesktop();
    }
    settings_->comforts.form.open();
    return settings_->comforts.form;
}

// The desktop mode follows the settings window's box, and her height and
// places are kept with the settings.
void Scenario::followDesktop()
{
    // Does nothing until both exist; openSettings() and start each call it, so the link is made
    // whichever of them comes last.
    if (!settings_ || !figure_)
        return;
    Comforts& comforts = settings_->comforts;
    figure_->setSettings(&comforts.settings);
    // Switching desktop mode in the settings shows or hides the figure, and a change to the
    // desktop look places it again.
    comforts.desktopChanged = [this](bool on) { figure_->setOn(on); };
    comforts.form.desktopLookChanged = [this] { figure_->place(); };
    figure_->setOn(comforts.settings.desktopMode());
}

// desktop on|off, desktop touch X Y (a press on her figure released where
// it began, at a point of her window), desktop move X Y (she is dragged
// there), desktop gauges (her menu's values, a note each: its text, then
// its name for a screen reader after a tab).
void Scenario::runDesktopCommand(const QStringList& args, QTextStream& notes)
{
    const char* usage = "desktop on|off | desktop touch X Y | desktop move X Y | desktop gauges";
    // Throws before start; figure_ is set by start together with program_.
    Program& program = requireProgram();
    if (args.value(0) == "gauges") {
        expectArgs(args, 1, usage);
        for (const DesktopFigure::Gauge& gauge : figure_->gauges())
            notes << "gauge: " << gauge.text << '\t' << gauge.accessibleName << '\n';
        return;
    }
    if (args.value(0) == "on" || args.value(0) == "off") {
        expectArgs(args, 1, usage);
        // The mode is also stored in the settings when they exist, so the setting and the figure
        // agree.
        const bool on = args[0] == "on";
        if (settings_)
            settings_->comforts.setDesktopMode(on);
        figure_->setOn(on);
        return;
    }
    if (args.value(0) != "touch" && args.value(0) != "move")
        throw ScenarioError(QStringLiteral("usage: %1").arg(usage).toStdString());
    expectArgs(args, 3, usage);
    // The coordinates are parsed before the desktop state is checked, so a bad number is an error
    // even when she is off the desktop.
    const QPoint at(toInt(args[1], "X"), toInt(args[2], "Y"));
    if (!figure_->on()) {
        notes << "note: she is not on the desktop; " << args[0] << " ignored\n";
        return;
    }
    if (args[0] == "move") {
        figure_->moveTo(at);
        return;
    }
    // The point is in her window's own coordinates: for a 200 by 300 window, touch 250 10 misses
    // and is only noted.
    if (!program.running() || !QRect(QPoint(0, 0), figure_->rect().size()).contains(at)) {
        notes << "note: the touch misses her window; ignored\n";
        return;
    }
    figure_->touch(at);
}

// The settings window and the tray menu's entries.
void Scenario::runSettingsCommand(const QString& command, const QStringList& args, QTextStream& notes)
{
    if (command == "settings") {
        expectArgs(args, 1, "settings open|close");
        // close does nothing when the settings window was never opened.
        if (args[0] == "open")
            openSettings();
        else if (args[0] != "close")
            throw ScenarioError("usage: settings open|close");
        else if (settings_)
            settings_->comforts.form.close();
        return;
    }
    if (command == "set") {
        expectArgs(args, 2, "set Check1..Check5 0|1 | set Slider1..Slider3 VALUE");
        SettingsForm* form = settings();
        Control* control = form ? form->control(args[0]) : nullptr;
        auto* box = dynamic_cast<CheckBox*>(control);
        auto* slider = dynamic_cast<Slider*>(control);
        // Before the window is made its controls are not known: any box's or
        // slider's name is taken as one of them.
        static const QRegularExpression kControlName("^(Check|Slider)[0-9]+$");
        // When the window was never opened, a CheckN or SliderN name is noted and ignored; any
        // other name falls through and fails as an unknown setting.
        if (!form && kControlName.match(args[0]).hasMatch()) {
            notes << "note: the settings window is not open; set ignored\n";
            return;
        }
        if (!box && !slider)
            throw ScenarioError(QStringLiteral("no setting %1").arg(args[0]).toStdString());
        // The value is parsed before the visibility check, so a bad number fails even while the
        // window is hidden.
        const int value = toInt(args[1], "VALUE");
        if (!form->visible) {
            notes << "note: the settings window is not shown; set ignored\n";
            return;
        }
        if (box) {
            if (value != 0 && value != 1)
                throw ScenarioError("a box is set to 0 or 1");
            box->setChecked(value == 1);
        } else {
            slider->setValue(value);
        }
        return;
    }
    // tray voice|music|quit
    expectArgs(args, 1, "tray voice|music|quit");
    Program& program = requireProgram();
    namespace label = content::label;
    if (args[0] == "voice") {
        // chooseSystemSwitch is given the switch's off and on labels; a false result is noted, not
        // thrown.
        if (!chooseSystemSwitch(program.form1(), label::kVoiceOff, label::kVoiceOn))
            notes << "note: the voice switch cannot be chosen now; ignored\n";
    } else if (args[0] == "music") {
        if (!chooseSystemSwitch(program.form1(), label::kMusicOff, label::kMusicOn))
            notes << "note: the music switch cannot be chosen now; ignored\n";
    } else if (args[0] == "quit") {
        // questions_ holds the answers queued by earlier 'answer' lines.
        askToQuit(program, questions_);
    } else {
        throw ScenarioError("usage: tray voice|music|quit");
    }
}

Program& Scenario::requireProgram()
{
    if (!program_)
        throw ScenarioError("no program is running yet: use 'start' first");
    return *program_;
}

QJsonObject Scenario::dump()
{
    // Each device is listed by name with its file name and the log that takeLog() returns.
    QJsonObject devices;
    for (const auto& [name, device] : sound_.devices()) {
        devices[name] =
            QJsonObject{{"fileName", device->fileName}, {"log", QJsonArray::fromStringList(device->takeLog())}};
    }
    // Without a program the dump only says it is not running, plus the devices and, if opened, the
    // settings.
    QJsonObject o = program_ ? dumpProgram(*program_) : QJsonObject{{"running", false}};
    o["devices"] = devices;
    if (figure_) {
        const QRect r = figure_->rect();
        o["desktop"] = QJsonObject{{"on", figure_->on()},
                                   {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}},
                                   {"balloon", figure_->balloon()}};
    }
    if (SettingsForm* form = settings()) {
        // The form's sliders and the sound system's volumes are written side by side.
        o["settings"] = QJsonObject{{"visible", form->visible},
                                    {"stayInFront", form->Check1.checked()},
                                    {"startAtLogin", form->Check2.checked()},
                                    {"voiceVolume", form->Slider1.value()},
                                    {"musicVolume", form->Slider2.value()},
                                    {"soundVoiceVolume", sound_.voiceVolume},
                                    {"soundMusicVolume", sound_.musicVolume}};
    }
    return o;
}

void Scenario::run(const QString& rawLine, QTextStream& out, QTextStream& notes)
{
    // Lines that are blank or start with '#' after trimming are skipped.
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith('#'))
        return;
    const qsizetype space = line.indexOf(' ');
    const QString command = space < 0 ? line : line.left(space);
    // The rest of the line verbatim (choose, file and dir keep inner spaces).
    const QString rest = space < 0 ? QString() : rawLine.mid(rawLine.indexOf(' ') + 1);
    // Arguments are split on single spaces, with empty pieces dropped.
    const QStringList args = rest.split(' ', Qt::SkipEmptyParts);

    // dir and pack only take effect at start, so they are refused once the program exists.
    if (command == "dir") {
        if (rest.trimmed().isEmpty())
            throw ScenarioError("usage: dir PATH");
        if (program_)
            throw ScenarioError("'dir' must come before 'start'");
        programDir_ = rest.trimmed();
        return;
    }
    if (command == "pack") {
        if (rest.trimmed().isEmpty())
            throw ScenarioError("usage: pack PATH");
        if (program_)
            throw ScenarioError("'pack' must come before 'start'");
        packDir_ = rest.trimmed();
        return;
    }
    if (command == "clock") {
        expectArgs(args, 1, "clock YYYY-MM-DDTHH:MM:SS");
        // The simulated clock is set to this ISO date and time; time_ is passed twice in Ports at
        // start.
        const QDateTime when = QDateTime::fromString(args[0], Qt::ISODate);
        if (!when.isValid())
            throw ScenarioError(QStringLiteral("bad date and time '%1'").arg(args[0]).toStdString());
        time_.setNow(when);
        return;
    }
    if (command == "answer") {
        expectArgs(args, 1, "answer yes|no");
        if (args[0] != "yes" && args[0] != "no")
            throw ScenarioError("usage: answer yes|no");
        // Answers are queued in the order they are given.
        questions_.push(args[0] == "yes");
        return;
    }
    if (command == "start") {
        expectArgs(args, 0, "start");
        if (program_)
            throw ScenarioError("the program is already running");
        // Pictures kept as the screen would need them: the fine copies are
        // composed beside what the dump shows, which must not change.
        const int density = densityForRatio(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
        if (!packDir_.isEmpty())
            setPack(std::make_shared<Pack>(programDir_, packDir_));
        // The order is pack, program, then the motion and figure built on it, then the settings
        // link, and start() last, so everything is in place before the program first runs.
        program_ =
            std::make_unique<Program>(Ports{time_, time_, voiceWatch_, questions_, programDir_, {}, {}, density});
        motion_ = std::make_unique<HerMotion>(*program_, voiceWatch_, density);
        figure_ = std::make_unique<DesktopFigure>(*program_, nullptr);
        if (settings_) {
            settings_->comforts.follow(motion_.get());
            followDesktop();
        }
        program_->start();
        return;
    }
    if (command == "dump") {
        expectArgs(args, 0, "dump");
        out << QJsonDocument(dump()).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
        return;
    }
    if (command == "wait") {
        expectArgs(args, 1, "wait MS");
        // Moves the simulated clock forward by MS; negative values are refused.
        const int ms = toInt(args[0], "MS");
        if (ms < 0)
            throw ScenarioError("MS must not be negative");
        time_.advance(ms);
        return;
    }

    if (command == "desktop") {
        runDesktopCommand(args, notes);
        return;
    }
    if (command == "settings" || command == "set") {
        runSettingsCommand(command, args, notes);
        return;
    }

    // Every command below needs a started program; once it has ended they give a note, not an
    // error.
    Program& program = requireProgram();
    if (!program.running()) {
        notes << "note: the program has ended; '" << line << "' ignored\n";
        return;
    }
    Form1& form1 = program.form1();

    if (command == "click") {
        expectArgs(args, 1, "click Form3|Form2|CommandN");
        const QString target = args[0];
        if (target == "Form3") {
            if (!program.form3().visible)
                notes << "note: Form3 is not shown; click ignored\n";
            else
                program.form3().formClick();
            return;
        }
        if (target == "Form2") {
            // Form2 exists only in the Full edition: asking for it elsewhere is an error, while a
            // Form2 that is not shown is only noted.
            if (program.profile().edition != Edition::Full)
                throw ScenarioError("there is no Form2 in this edition");
            FormModel* form2 = program.form2();
            if (!form2 || !form2->visible)
                notes << "note: Form2 is not shown; click ignored\n";
            else
                form2->formClick();
            return;
        }
        auto* button = dynamic_cast<CommandButton*>(form1.control(target));
        // Only the names Command1..Command9 are accepted, and only when Form1 has such a command
        // button.
        if (!button || !QRegularExpression("^Command[1-9]$").match(target).hasMatch())
            throw ScenarioError(QStringLiteral("no button %1 in this edition").arg(target).toStdString());
        if (!form1.visible || !button->visible || !button->enabled) {
            notes << "note: " << target << " cannot be clicked now; click ignored\n";
            return;
        }
        form1.buttonClick(target);
        return;
    }
    if (command == "mousedown") {
        if (args.size() != 2 && args.size() != 4)
            throw ScenarioError("usage: mousedown Command1 BUTTON | mousedown Picture2 BUTTON X Y");
        const int button = toInt(args[1], "BUTTON");
        Control* control = form1.control(args[0]);
        // Four arguments are for a picture box and two are for any other control; a mismatch is an
        // error.
        if (!control || (args.size() == 4) != (dynamic_cast<PictureBox*>(control) != nullptr))
            throw ScenarioError(QStringLiteral("cannot press on %1").arg(args[0]).toStdString());
        if (!form1.visible || !control->visible || !control->enabled) {
            notes << "note: " << args[0] << " cannot be pressed now; ignored\n";
            return;
        }
        if (args.size() == 4)
            form1.pictureMouseDown(args[0], button, toInt(args[2], "X"), toInt(args[3], "Y"));
        else
            form1.buttonMouseDown(args[0], button);
        return;
    }
    if (command == "choose") {
        if (!form1.visible) {
            notes << "note: the main window is not shown; choose ignored\n";
            return;
        }
        // The whole rest of the line is the item text, so items with inner spaces can be chosen.
        form1.List1.select(rest);
        form1.listClick("List1");
        return;
    }
    if (command == "choose2") {
        if (program.profile().edition != Edition::Full)
            throw ScenarioError("there is no event window in this edition");
        FormModel* form2 = program.form2();
        auto* list = form2 ? dynamic_cast<ListBox*>(form2->control(QStringLiteral("List1"))) : nullptr;
        if (!list || !form2->visible || !list->visible) {
            notes << "note: the event window's list is not shown; choose2 ignored\n";
            return;
        }
        list->select(rest);
        form2->listClick(QStringLiteral("List1"));
        return;
    }
    if (command == "file") {
        if (rest.isEmpty())
            throw ScenarioError("usage: file NAME");
        // The file name is taken as written, inner spaces included.
        form1.File1.fileName = rest;
        form1.fileListClick("File1");
        return;
    }
    if (command == "scroll") {
        expectArgs(args, 2, "scroll VScroll1|HScroll1 VALUE");
        auto* bar = dynamic_cast<ScrollBar*>(form1.control(args[0]));
        if (!bar)
            throw ScenarioError(QStringLiteral("no scroll bar %1").arg(args[0]).toStdString());
        const int value = toInt(args[1], "VALUE");
        if (!bar->enabled) {
            notes << "note: " << args[0] << " is disabled; scroll ignored\n";
            return;
        }
        bar->setValue(value);
        return;
    }
    if (command == "done") {
        expectArgs(args, 1, "done MMControl1");
        if (args[0] != "MMControl1")
            throw ScenarioError("usage: done MMControl1");
        // A device that is not there is passed over without a note.
        if (RecordingDevice* device = sound_.device("Form1.MMControl1"))
            device->raiseDone();
        return;
    }
    if (command == "png" && args.value(0) == "Form2") {
        // The event window's picture with its text box and gauge painted
        // in (the labels' text is drawn by the window itself).
        FormModel* form2 = program.form2();
        auto* picture = form2 ? dynamic_cast<PictureBox*>(form2->control(QStringLiteral("Picture"))) : nullptr;
        if (args.size() < 2 || !picture || !form2->visible)
            throw ScenarioError("usage: png Form2 PATH, while the event window is shown");
        // The path is everything after "Form2" in the rest of the line, so it may contain spaces.
        const QString path = rest.mid(rest.indexOf("Form2") + 5).trimmed();
        if (!picture->image.save(path, "PNG"))
            throw ScenarioError(QStringLiteral("cannot write %1").arg(path).toStdString());
        return;
    }
    if (command == "png" || command == "finepng") {
        if (args.size() < 2 || args[0] != "Picture2")
            throw ScenarioError(QStringLiteral("usage: %1 Picture2 PATH").arg(command).toStdString());
        // The path is everything after "Picture2" (8 characters), so it may contain spaces.
        const QString path = rest.mid(rest.indexOf("Picture2") + 8).trimmed();
        // The fine image is kept on a dense screen only (a scale factor above 1).
        // The plain picture shows her motion as the view paints it.
        motion_->follow();
        const QImage image = command == "png" ? movedImage(form1.Picture2, motion_->frame()) : form1.Picture2.fineImage;
        // A null image from either command is reported as a screen that is not dense.
        if (image.isNull())
            throw ScenarioError("the view has no fine image: the screen is not dense");
        if (!image.save(path, "PNG"))
            throw ScenarioError(QStringLiteral("cannot write %1").arg(path).toStdString());
        return;
    }
    if (command == "tray") {
        runSettingsCommand(command, args, notes);
        return;
    }
    throw ScenarioError(QStringLiteral("unknown command '%1'").arg(command).toStdString());
}

int Scenario::runScript(QTextStream& in, QTextStream& out, QTextStream& notes)
{
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Every line read is counted, blank and comment lines included, so errors cite the
        // script's own line numbers.
        ++number;
        try {
            run(line, out, notes);
        } catch (const ScenarioError& e) {
            // The first ScenarioError is written with its line and text, and it ends the run with
            // status 2, so later lines do not run. Other exception types are not caught here.
            notes << "error: line " << number << ": " << line.trimmed() << ": " << e.what() << '\n';
            notes.flush();
            return 2;
        }
    }
    // 0 when every line ran without a ScenarioError.
    return 0;
}

}   // namespace mirel
