#pragma once
// The program on the screen: the opening window, then the main window (and,
// in the full edition, the event window of each outing), composed with the
// user's comforts around her: the settings window, her window in front,
// the close boxes, the tray and the windows' places. Built once, by main().

#include "forms/comforts.h"
#include "forms/desktop.h"
#include "forms/desktop_figure.h"
#include "forms/figure_window.h"
#include "forms/motion.h"
#include "forms/program.h"
#include "forms/tray.h"
#include "platform/clock.h"
#include "platform/deferred_sound.h"
#include "platform/folder_watcher.h"
#include "platform/qt_timer_service.h"
#include "platform/question_box.h"
#include "platform/quit_on_signal.h"
#include "platform/voice_watch.h"
#include "platform/window_places.h"

#include <QApplication>
#include <QObject>
#include <memory>

namespace mirel {

class WindowedProgram {
public:
    // Everything is made and wired; nothing shows before `start`.
    // `desktop`: she stands on the desktop from now on (kept, as the
    // settings window's box keeps it).
    WindowedProgram(QApplication& app, bool desktop);
    ~WindowedProgram();
    WindowedProgram(const WindowedProgram&) = delete;
    WindowedProgram& operator=(const WindowedProgram&) = delete;

    // The opening window shows; what the first window does not need comes
    // once it is on the screen.
    void start();
    // Brings her windows to the front (a second start asks for it).
    void raise() { desktop_.raiseShown(); }

private:
    QWidget* herWindow();
    void openSettings();
    void viewCreated(FormModel& form, FormView& view);
    void afterFirstPaint();
    void switchDesktop(bool on);

    QApplication& app_;
    bool desktopAsked_;
    QString programDir_;
    MessageBoxQuestion messageBox_;
    Desktop desktop_{messageBox_};
    std::unique_ptr<HerMotion> motion_;
    QtTimerService timers_;
    SystemClock clock_;
    std::unique_ptr<DeferredSoundSystem> sound_;
    QString userDir_;
    VoiceWatch voiceWatch_;
    Program program_;
    Comforts comforts_;
    WindowPlaces places_;
    DesktopFigure figure_;
    std::unique_ptr<FigureWindow> figureWindow_;
    std::unique_ptr<Tray> tray_;
    std::unique_ptr<QObject> afterFirstPaint_;
    QuitOnSignal quitOnSignal_;
    std::unique_ptr<FolderWatcher> conversationFiles_;
};

}   // namespace mirel
