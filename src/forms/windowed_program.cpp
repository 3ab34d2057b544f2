#include "forms/windowed_program.h"

#include "forms/composition.h"
#include "platform/density.h"
#include "platform/form_view.h"
#include "platform/pack.h"
#include "platform/sound_module.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

namespace mirel {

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

// The user's own conversation files live in the user's data folder (an
// installed program's folder is read-only); the list shows both. Her own
// voice and pictures: files in the pack folder there stand in for the
// program's own of the same name.
QString userDataFolder(const QString& programDir)
{
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!userDir.isEmpty() && !QDir().mkpath(userDir))
        qWarning("cannot create the folder %s for conversation files", qPrintable(userDir));
    if (!userDir.isEmpty()) {
        const QString packDir = QDir(userDir).filePath(QStringLiteral("pack"));
        QDir().mkpath(packDir);   // there to be found; without it no file is replaced
        setPack(std::make_shared<Pack>(programDir, packDir));
    }
    return userDir;
}

}   // namespace

// The sound system comes up on a worker once the first window shows; until
// then the devices keep what they are told. Her motion's ticks repaint her
// view and her figure on the desktop (it is made once the program is). Her mouth follows what her
// voice device is told. The user's comforts around her: where the windows
// were, her window in front, the loudness, the start at login
// (~/.config/<program>/).
WindowedProgram::WindowedProgram(QApplication& app, bool desktop)
    : app_(app), desktopAsked_(desktop), programDir_(QCoreApplication::applicationDirPath()), timers_([this] {
          if (!(motion_ && motion_->takeOwnTick()))
              desktop_.refresh();
      }),
      sound_(std::make_unique<DeferredSoundSystem>(&app, programDir_)), userDir_(userDataFolder(programDir_)),
      voiceWatch_(*sound_, QStringLiteral("Form1.MMControl2")),
      program_(Ports{timers_, clock_, voiceWatch_, desktop_.questions(), programDir_,
                     [this] {
                         desktop_.end();
                         QCoreApplication::exit(0);
                     },
                     userDir_, densityForRatio(app.devicePixelRatio())}),
      comforts_(UserSettings::defaultPath(editionProfile().programName.toString()), userConfigHome(),
                {editionProfile().programName.toString(), editionProfile().productName.toString(),
                 QCoreApplication::applicationFilePath()},
                *sound_),
      places_(comforts_.settings), figure_(program_, &comforts_.settings),
      // The end of the session (SIGTERM, SIGHUP) or Ctrl+C ends her as "はい"
      // to the exit question does, without asking.
      quitOnSignal_([this] {
          desktop_.end();
          QCoreApplication::exit(0);
      })
{
    messageBox_.place = [this](QWidget& box) {
        if (QWidget* her = herWindow())
            places_.placeOver(box, *her);
    };
    comforts_.stayInFrontChanged = [this](bool on) {
        for (const auto& view : desktop_.views())
            if (showsHer(view->model()))
                keepInFront(*view, on);
        if (figureWindow_)
            keepInFront(*figureWindow_, on);
    };
    // Her mouth and her small moves over her view, unless the user stills them.
    motion_ = std::make_unique<HerMotion>(program_, voiceWatch_, densityForRatio(app.devicePixelRatio()));
    motion_->moved = [this] {
        if (FormView* view = desktop_.viewOf(program_.form1()))
            view->repaintMotion();
        if (figureWindow_)
            figureWindow_->repaintMotion();
    };
    comforts_.follow(motion_.get());
    // She stands on the desktop, or in her window again, at once.
    comforts_.desktopChanged = [this](bool on) { figure_.setOn(on); };
    figure_.switched = [this](bool on) { switchDesktop(on); };
    comforts_.form.desktopLookChanged = [this] {
        figure_.place();
        desktop_.refresh();
    };
    desktop_.viewCreated = [this](FormModel& form, FormView& view) { viewCreated(form, view); };
}

WindowedProgram::~WindowedProgram()
{
    desktop_.setStandIn(nullptr, nullptr);
    figureWindow_.reset();
    desktop_.discardViews();   // the views go before the windows they show
    comforts_.follow(nullptr);
    motion_.reset();   // and her motion before her window and its timers
}

// Her window: the event window while it shows in her place, else the main
// window, else the opening window before it; the windows that belong to her
// (the settings, the questions) open over it.
QWidget* WindowedProgram::herWindow()
{
    if (figureWindow_ && figureWindow_->isVisible())
        return figureWindow_.get();
    FormView* main = desktop_.viewOf(program_.form1());
    for (const auto& view : desktop_.views())
        if (view->isVisible() && view->model().name == QLatin1String("Form2"))
            return view.get();
    for (FormView* view : {main, desktop_.viewOf(program_.form3())})
        if (view && view->isVisible())
            return view;
    return main;
}

void WindowedProgram::openSettings()
{
    SettingsForm& settingsForm = comforts_.form;
    settingsForm.open();
    desktop_.setTucked(false);
    desktop_.keep(settingsForm);
    desktop_.refresh();
    if (FormView* view = desktop_.viewOf(settingsForm)) {
        view->raise();
        view->activateWindow();
        // Its first box takes the keys at once.
        for (QWidget* w = view->nextInFocusChain(); !view->focusWidget() && w && w != view; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(view))
                w->setFocus(Qt::TabFocusReason);
    }
}

// The event window's close box runs its handler instead of closing it
// behind the model's back (the settings window's too). Each window comes
// back where it was, the main window at first in the opening window's
// place; the event window shows over her place, the settings window over
// her window.
void WindowedProgram::viewCreated(FormModel& form, FormView& view)
{
    if (form.handlesCloseBox()) {
        new CloseBoxWatcher(view, [this, &form] {
            form.closeBox();
            desktop_.refresh();
        });
    }
    FormView* main = desktop_.viewOf(program_.form1());
    if (form.name == QLatin1String("Form2") && figure_.on() && figureWindow_)
        places_.over(view, *figureWindow_);   // beside her on the desktop
    else if (form.name == QLatin1String("Form2") && main)
        places_.over(view, *main);
    else if (&form == &comforts_.form)
        places_.over(view, [this] { return herWindow(); });
    else if (&form == &program_.form1())
        places_.remember(view, form.name, [this]() -> QWidget* { return desktop_.viewOf(program_.form3()); });
    else
        places_.remember(view, form.name);
    if (showsHer(form) && comforts_.settings.stayInFront())
        keepInFront(view, true);
    if (&form == &program_.form1()) {
        view.setPictureMotion(QStringLiteral("Picture2"), motion_.get());
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), &view);
        QObject::connect(shortcut, &QShortcut::activated, &view, [this] { openSettings(); });
    }
}

void WindowedProgram::start()
{
    program_.start();
    desktop_.show(program_);
    if (desktopAsked_)
        comforts_.setDesktopMode(true);
    figure_.setOn(comforts_.settings.desktopMode());
    std::vector<QWidget*> windows;
    for (const auto& view : desktop_.views())
        windows.push_back(view.get());
    afterFirstPaint_ = std::make_unique<AfterFirstPaint>(windows, [this] { afterFirstPaint(); });
    // Conversation files added to or removed from the folder show at once.
    conversationFiles_ = std::make_unique<FolderWatcher>(program_.form1().File1, QStringList{programDir_, userDir_},
                                                         [this] { desktop_.refresh(); });
}

// What the first window does not need waits until it is on the screen: the
// sound system, the other windows' views and the window icon (its picture,
// at every size the window system asks for, took 15 ms before the first
// window here). Her emblem in the tray comes with the window icon, where
// the desktop has a tray.
void WindowedProgram::afterFirstPaint()
{
    sound_->begin([this] { return openSoundModule(programDir_, &app_); });
    desktop_.prepareViews();   // the main window's, ready for the click
    if (figureWindow_)
        figureWindow_->prepare();   // or her figure's
    const QIcon emblem(programDir_ + '/' + editionProfile().emblem.toString());
    QApplication::setWindowIcon(emblem);
    tray_ = std::make_unique<Tray>(
        program_, desktop_, emblem, [this] { openSettings(); }, [this] { desktop_.refresh(); });
    tray_->addDesktopSwitch([this] { return figure_.on(); }, [this](bool on) { comforts_.setDesktopMode(on); });
}

// Her figure on the desktop stands in for her window, or her window comes
// back; her figure's window is made the first time.
void WindowedProgram::switchDesktop(bool on)
{
    if (on && !figureWindow_) {
        FigureMenuEntries entries{
            [this] { openSettings(); },
            [this] { comforts_.setDesktopMode(false); },
            [this] {
                desktop_.setTucked(false);
                askToQuit(program_, desktop_.questions());
            },
        };
        figureWindow_ = std::make_unique<FigureWindow>(figure_, &comforts_.settings, std::move(entries),
                                                       [this] { desktop_.refresh(); });
        figureWindow_->setMotion(motion_.get());
        if (comforts_.settings.stayInFront())
            keepInFront(*figureWindow_, true);
    }
    desktop_.setStandIn(on ? &program_.form1() : nullptr, on ? figureWindow_.get() : nullptr);
}

}   // namespace mirel
