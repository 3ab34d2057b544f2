/*
 * Puts a tray icon with a context menu over a running program and maps its entries onto the main
 * window's own handlers. Most entry handlers go through run(), which defers them to the event
 * loop, skips them once the program has stopped, and then calls afterInput. update() refreshes the
 * entries' texts, enablement and checks each time the menu is about to show.
 */
#include "forms/tray.h"

#include "content/comfort_texts.h"
#include "content/menu_labels.h"
#include "content/system_texts.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace mirel {

namespace label = content::label;

bool chooseSystemSwitch(Form1& form1, QStringView whenOff, QStringView whenOn)
{
    // These are the same conditions as switchable in update(), so a disabled entry and a refused
    // call agree. During the Visit scene nothing is clicked.
    if (!form1.visible || !form1.Command9.visible || !form1.Command9.enabled ||
        form1.state().scene == content::Pose::Visit)
        return false;
    // Opening the system menu fills List1. Then the first of the two labels found in the list is
    // selected and clicked. If neither is there, false is returned after the menu has been opened.
    form1.buttonClick(QStringLiteral("Command9"));
    for (QStringView entry : {whenOff, whenOn}) {
        if (form1.List1.items.contains(entry.toString())) {
            form1.List1.select(entry.toString());
            form1.listClick(QStringLiteral("List1"));
            return true;
        }
    }
    return false;
}

void askToQuit(Program& program, QuestionBox& questions)
{
    Form1& form1 = program.form1();
    // While the main window shows, its exit button's handler asks the question. Otherwise the
    // question is asked here, and only a yes quits.
    if (form1.visible) {
        form1.buttonClick(QStringLiteral("Command4"));
        return;
    }
    if (questions.askYesNo(content::kExitQuestion.toString(), form1.caption))
        program.quit();
}

Tray::Tray(Program& program, Desktop& desktop, const QIcon& emblem, std::function<void()> openSettings,
           std::function<void()> afterInput)
    : program_(program), desktop_(desktop), afterInput_(std::move(afterInput))
{
    // Without a tray, menu_ and icon_ stay null, so shown() is false and addDesktopSwitch does
    // nothing.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    menu_ = std::make_unique<QMenu>();
    showHide_ =
        menu_->addAction(content::kTrayHide.toString(), this, [this] { desktop_.setTucked(!desktop_.tucked()); });
    menu_->addAction(content::kTraySettings.toString(), this, [this, openSettings] { run(openSettings); });
    menu_->addSeparator();
    voice_ = menu_->addAction(content::kTrayVoice.toString(), this, [this] {
        run([this] { chooseSystemSwitch(program_.form1(), label::kVoiceOff, label::kVoiceOn); });
    });
    music_ = menu_->addAction(content::kTrayMusic.toString(), this, [this] {
        run([this] { chooseSystemSwitch(program_.form1(), label::kMusicOff, label::kMusicOn); });
    });
    voice_->setCheckable(true);
    music_->setCheckable(true);
    menu_->addSeparator();
    menu_->addAction(content::kTrayQuit.toString(), this, [this] {
        run([this] {
            desktop_.setTucked(false);   // the question comes over her window
            askToQuit(program_, desktop_.questions());
        });
    });
    // update runs before each showing, so the texts and checks match the state at that moment.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] { update(); });

    icon_ = new QSystemTrayIcon(emblem, this);
    icon_->setToolTip(program_.form1().caption);
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the windows. Other activations leave the context menu to
        // open.
        if (reason == QSystemTrayIcon::Trigger)
            desktop_.setTucked(!desktop_.tucked());
    });
    update();
    icon_->show();
}

Tray::~Tray() = default;

bool Tray::shown() const { return icon_ && icon_->isVisible(); }

void Tray::addDesktopSwitch(std::function<bool()> on, std::function<void(bool)> set)
{
    if (!menu_)
        return;
    desktopOn_ = std::move(on);
    desktopMode_ = new QAction(content::kTrayDesktop.toString(), menu_.get());
    desktopMode_->setCheckable(true);
    connect(desktopMode_, &QAction::triggered, this,
            [this, set = std::move(set)](bool checked) { run([set, checked] { set(checked); }); });
    // actions().value(1) is the settings entry, so the switch goes right after show/hide. value()
    // gives null when there are fewer entries, and insertAction then appends.
    menu_->insertAction(menu_->actions().value(1), desktopMode_);
    update();
}

// The entries say what they will do now.
void Tray::update()
{
    Form1& form1 = program_.form1();
    showHide_->setText((desktop_.tucked() ? content::kTrayShow : content::kTrayHide).toString());
    const bool switchable = form1.visible && form1.Command9.visible && form1.Command9.enabled &&
                            form1.state().scene != content::Pose::Visit;
    voice_->setEnabled(switchable);
    music_->setEnabled(switchable);
    if (desktopMode_)
        desktopMode_->setChecked(desktopOn_());
    // voiceoff 0 means the voice plays, so the entry shows checked. Music works the same way.
    voice_->setChecked(form1.state().voiceoff == 0);
    music_->setChecked(form1.state().musicoff == 0);
}

// After the menu has closed, as a click's handler runs after the click.
void Tray::run(const std::function<void()>& handler)
{
    // The zero-delay timer runs the handler once the menu has closed. With this as context, the
    // call is dropped if the tray is destroyed first.
    QTimer::singleShot(0, this, [this, handler] {
        // Once quit has cleared running_, queued handlers and afterInput are skipped.
        if (!program_.running())
            return;
        handler();
        if (afterInput_)
            afterInput_();
    });
}

}   // namespace mirel
