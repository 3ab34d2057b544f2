#pragma once
// Her emblem in the desktop's tray, where the desktop has one, with a menu:
// her windows hidden or shown again, the settings window, the voice and the
// music switches of the system menu, and the end through the exit question.

#include "forms/desktop.h"
#include "forms/form1.h"
#include "forms/program.h"

#include <QIcon>
#include <QObject>
#include <QStringView>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace mirel {

// A switch of the system menu chosen at once, as the system menu button and
// then its entry would be clicked: the same section, line and face. Only
// while that button can be clicked and the menu offers the entry (`whenOff`
// or `whenOn`); false when nothing happened.
bool chooseSystemSwitch(Form1& form1, QStringView whenOff, QStringView whenOn);

// The end through the exit question: the exit button's handler while her
// window shows, else the same question alone.
void askToQuit(Program& program, QuestionBox& questions);

class Tray : public QObject {
public:
    // Shows the emblem when the desktop has a tray; `openSettings` opens
    // the settings window; `afterInput` brings the windows up to date.
    Tray(Program& program, Desktop& desktop, const QIcon& emblem, std::function<void()> openSettings,
         std::function<void()> afterInput);
    ~Tray() override;

    bool shown() const;
    // An entry that switches the desktop mode at once: `on` says whether it
    // is on, `set` switches it.
    void addDesktopSwitch(std::function<bool()> on, std::function<void(bool)> set);

private:
    void update();
    void run(const std::function<void()>& handler);

    Program& program_;
    Desktop& desktop_;
    std::function<void()> afterInput_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QAction* showHide_ = nullptr;
    QAction* voice_ = nullptr;
    QAction* music_ = nullptr;
    QAction* desktopMode_ = nullptr;
    std::function<bool()> desktopOn_;
};

}   // namespace mirel
