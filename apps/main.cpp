// The program: the opening window, then the main window (and, in the full
// edition, the event window of each outing). Compiled once and linked into
// both programs: the edition's library decides which one it is.

#include "content/product.h"
#include "forms/composition.h"
#include "forms/desktop.h"
#include "forms/program.h"
#include "forms/settings_form.h"
#include "forms/tray.h"
#include "platform/autostart.h"
#include "forms/motion.h"
#include "platform/folder_watcher.h"
#include "platform/form_view.h"
#include "platform/qt_timer_service.h"
#include "platform/quit_on_signal.h"
#include "platform/question_box.h"
#include "platform/deferred_sound.h"
#include "platform/density.h"
#include "platform/pack.h"
#include "platform/single_instance.h"
#include "platform/sound_module.h"
#include "platform/user_settings.h"
#include "platform/voice_watch.h"
#include "platform/window_places.h"

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

using namespace mirel;

namespace {

// Runs `then` once the first of `windows` has been painted, that is after
// it has been mapped (or after a second, should none be).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(const std::vector<QWidget*>& windows, std::function<void()> then) : then_(std::move(then))
    {
        for (QWidget* window : windows)
            window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        if (auto then = std::exchange(then_, nullptr))
            then();
    }

    std::function<void()> then_;
};

// Turns the window manager's close box of a window into a handler call
// instead of closing the window behind the model's back.
class CloseBoxWatcher : public QObject {
public:
    CloseBoxWatcher(QWidget& window, std::function<void()> onClose) : QObject(&window), onClose_(std::move(onClose))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();   // the window stays until its handler hides it
        QTimer::singleShot(0, this, onClose_);
        return true;
    }

private:
    std::function<void()> onClose_;
};

// Her window (and the event window in its place) above the others, or
// not; a window that shows comes again at once with the new hint.
void keepInFront(QWidget& window, bool on)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        window.show();
}

bool showsHer(const FormModel& form)
{
    return form.name == QLatin1String("Form1") || form.name == QLatin1String("Form2");
}

}   // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The version record: the name and version Qt reports (the user data
    // folder is named after the program).
    const EditionProfile& profile = editionProfile();
    const QString programName = profile.programName.toString();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(content::kVersion.toString());
    QGuiApplication::setDesktopFileName(programName);

    // One heroine at a time (per user and edition): a second start brings
    // the running one's window to the front and ends.
    SingleInstance instance(programName);
    if (instance.askRunningToRaise())
        return 0;

    installFontSubstitutions();
    const QString programDir = QCoreApplication::applicationDirPath();
    // Pictures, sounds and conversation files are found beside the program.
    QDir::setCurrent(programDir);

    MessageBoxQuestion messageBox;
    Desktop desktop(messageBox);
    const auto refreshAll = [&desktop] { desktop.refresh(); };

    // Her motion's ticks repaint her view alone (it is made further down).
    std::unique_ptr<HerMotion> motion;
    QtTimerService timers([&desktop, &motion] {
        if (!(motion && motion->takeOwnTick()))
            desktop.refresh();
    });
    SystemClock clock;
    // The sound system comes up on a worker once the first window shows;
    // until then the devices keep what they are told.
    auto sound = std::make_unique<DeferredSoundSystem>(&app, programDir);

    // The user's own conversation files live in the user's data folder (an
    // installed program's folder is read-only); the list shows both.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!userDir.isEmpty() && !QDir().mkpath(userDir))
        qWarning("cannot create the folder %s for conversation files", qPrintable(userDir));
    // Her own voice and pictures: files in the pack folder there stand in
    // for the program's own of the same name.
    if (!userDir.isEmpty()) {
        const QString packDir = QDir(userDir).filePath(QStringLiteral("pack"));
        QDir().mkpath(packDir);   // there to be found; without it no file is replaced
        setPack(std::make_shared<Pack>(programDir, packDir));
    }

    // Her mouth follows what her voice device is told.
    VoiceWatch voiceWatch(*sound, QStringLiteral("Form1.MMControl2"));
    Program program(Ports{timers, clock, voiceWatch, desktop.questions(), programDir,
                          [&desktop] {
                              desktop.end();
                              QCoreApplication::exit(0);
                          },
                          userDir, densityForRatio(app.devicePixelRatio())});
    // The user's comforts around her: where the windows were, her window in
    // front, the loudness, the start at login (~/.config/<program>/).
    UserSettings userSettings(UserSettings::defaultPath(programName));
    Autostart autostart(userConfigHome(),
                        {programName, profile.productName.toString(), QCoreApplication::applicationFilePath()});
    WindowPlaces places(userSettings);
    // Her window: the event window while it shows in her place, else the
    // main window, else the opening window before it; the windows that
    // belong to her (the settings, the questions) open over it.
    const auto herWindow = [&desktop, &program]() -> QWidget* {
        FormView* main = desktop.viewOf(program.form1());
        for (const auto& view : desktop.views())
            if (view->isVisible() && view->model().name == QLatin1String("Form2"))
                return view.get();
        for (FormView* view : {main, desktop.viewOf(program.form3())})
            if (view && view->isVisible())
                return view;
        return main;
    };
    messageBox.place = [&places, herWindow](QWidget& box) {
        if (QWidget* her = herWindow())
            places.placeOver(box, *her);
    };
    SettingsForm settingsForm(userSettings, autostart, *sound, [&desktop](bool on) {
        for (const auto& view : desktop.views())
            if (showsHer(view->model()))
                keepInFront(*view, on);
    });
    settingsForm.applyVolumes();   // kept until the sound system is there
    // Her mouth and her small moves over her view, unless the user stills them.
    motion = std::make_unique<HerMotion>(program, voiceWatch, densityForRatio(app.devicePixelRatio()));
    motion->moved = [&desktop, &program] {
        if (FormView* view = desktop.viewOf(program.form1()))
            view->repaintMotion();
    };
    settingsForm.motionChanged = [&motion](bool on) { motion->setEnabled(on); };
    settingsForm.applyMotion();
    const auto openSettings = [&settingsForm, &desktop] {
        settingsForm.open();
        desktop.setTucked(false);
        desktop.keep(settingsForm);
        desktop.refresh();
        if (FormView* view = desktop.viewOf(settingsForm)) {
            view->raise();
            view->activateWindow();
            // Its first box takes the keys at once.
            for (QWidget* w = view->nextInFocusChain(); !view->focusWidget() && w && w != view;
                 w = w->nextInFocusChain())
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(view))
                    w->setFocus(Qt::TabFocusReason);
        }
    };

    // The event window's close box runs its handler instead of closing it
    // behind the model's back (the settings window's too). Each window
    // comes back where it was, the main window at first in the opening
    // window's place; the event window shows over her place, the settings
    // window over her window.
    desktop.viewCreated = [&](FormModel& form, FormView& view) {
        if (form.handlesCloseBox()) {
            new CloseBoxWatcher(view, [&form, refreshAll] {
                form.closeBox();
                refreshAll();
            });
        }
        FormView* main = desktop.viewOf(program.form1());
        if (form.name == QLatin1String("Form2") && main)
            places.over(view, *main);
        else if (&form == &settingsForm)
            places.over(view, herWindow);
        else if (&form == &program.form1())
            places.remember(view, form.name,
                            [&desktop, &program]() -> QWidget* { return desktop.viewOf(program.form3()); });
        else
            places.remember(view, form.name);
        if (showsHer(form) && userSettings.stayInFront())
            keepInFront(view, true);
        if (&form == &program.form1()) {
            view.setPictureMotion(QStringLiteral("Picture2"), motion.get());
            auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), &view);
            QObject::connect(shortcut, &QShortcut::activated, &view, openSettings);
        }
    };

    program.start();
    desktop.show(program);
    instance.listen([&desktop] { desktop.raiseShown(); });
    std::vector<QWidget*> windows;
    for (const auto& view : desktop.views())
        windows.push_back(view.get());
    // What the first window does not need waits until it is on the screen:
    // the sound system, the other windows' views and the window icon (its
    // picture, at every size the window system asks for, took 15 ms before
    // the first window here).
    // Her emblem in the tray comes with the window icon, where the desktop
    // has a tray.
    std::unique_ptr<Tray> tray;
    AfterFirstPaint afterFirstPaint(
        windows, [&sound, &app, &desktop, &program, &tray, &openSettings, &refreshAll, programDir, &profile] {
            sound->begin([&app, programDir] { return openSoundModule(programDir, &app); });
            desktop.prepareViews();   // the main window's, ready for the click
            const QIcon emblem(programDir + '/' + profile.emblem.toString());
            QApplication::setWindowIcon(emblem);
            tray = std::make_unique<Tray>(program, desktop, emblem, openSettings, refreshAll);
        });
    // The end of the session (SIGTERM, SIGHUP) or Ctrl+C ends her as "はい"
    // to the exit question does, without asking.
    QuitOnSignal quitOnSignal([&desktop] {
        desktop.end();
        QCoreApplication::exit(0);
    });
    // Conversation files added to or removed from the folder show at once.
    FolderWatcher conversationFiles(program.form1().File1, {programDir, userDir}, refreshAll);
    const int rc = app.exec();
    desktop.discardViews();   // the views go before the windows they show
    motion.reset();           // and her motion before her window and its timers
    return rc;
}
