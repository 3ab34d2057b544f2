// The program: the opening window, then the main window (and, in the full
// edition, the event window of each outing). Built twice, once per edition,
// from the same source.

#include "content/product.h"
#include "content/system_texts.h"
#include "core/desktop.h"
#include "core/edition.h"
#include "core/program.h"
#include "events/form2.h"
#include "platform/folder_watcher.h"
#include "platform/form_view.h"
#include "platform/qt_timer_service.h"
#include "platform/question_box.h"
#include "platform/sdl_sound.h"
#include "platform/sound_device.h"

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

using namespace mirel;

namespace {

std::unique_ptr<SoundSystem> openSound(QObject* guiContext)
{
    if (auto sound = openSdlSoundSystem(guiContext))
        return sound;
    return std::make_unique<SilentSoundSystem>();
}

// Turns the window manager's close box of a window into a handler call
// instead of closing the window behind the model's back.
class CloseBoxWatcher : public QObject {
public:
    CloseBoxWatcher(QWidget& window, std::function<void()> onClose)
        : QObject(&window), onClose_(std::move(onClose))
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The version record: the name and version Qt reports (the user data
    // folder is named after the program).
    const QString programName = (kFullEdition ? content::kProgramNameFull : content::kProgramNamePlatonic).toString();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(content::kVersion.toString());
    QGuiApplication::setDesktopFileName(programName);

    installFontSubstitutions();
    const QString programDir = QCoreApplication::applicationDirPath();
    // Pictures, sounds and conversation files are found beside the program.
    QDir::setCurrent(programDir);
    const QStringView icon = kFullEdition ? content::kAppIconFull : content::kAppIconPlatonic;
    QApplication::setWindowIcon(QIcon(programDir + '/' + icon.toString()));

    MessageBoxQuestion messageBox;
    Desktop desktop(messageBox);
    const auto refreshAll = [&desktop] { desktop.refresh(); };

    QtTimerService timers(refreshAll);
    SystemClock clock;
    std::unique_ptr<SoundSystem> sound = openSound(&app);

    // The user's own conversation files live in the user's data folder (an
    // installed program's folder is read-only); the list shows both.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!userDir.isEmpty() && !QDir().mkpath(userDir))
        qWarning("cannot create the folder %s for conversation files", qPrintable(userDir));

    Program program(Ports{timers, clock, *sound, desktop.questions(), programDir,
                          [&desktop] {
                              desktop.end();
                              QCoreApplication::exit(0);
                          },
                          userDir});
    // The event window's close box runs its handler instead of closing it
    // behind the model's back.
    desktop.viewCreated = [&refreshAll](FormModel& form, FormView& view) {
        if constexpr (kFullEdition) {
            if (form.name == QLatin1String("Form2")) {
                auto& eventWindow = static_cast<Form2&>(form);
                new CloseBoxWatcher(view, [&eventWindow, refreshAll] {
                    eventWindow.closeBox();
                    refreshAll();
                });
            }
        }
    };

    program.start();
    desktop.show(program);
    // Conversation files added to or removed from the folder show at once.
    FolderWatcher conversationFiles(program.form1().File1, {programDir, userDir}, refreshAll);
    const int rc = app.exec();
    desktop.discardViews();   // the views go before the windows they show
    return rc;
}
