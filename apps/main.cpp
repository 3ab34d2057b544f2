// The program: the opening window, then the main window. Built twice, once
// per edition, from the same source.

#include "content/system_texts.h"
#include "core/program.h"
#include "platform/folder_watcher.h"
#include "platform/form_view.h"
#include "platform/qt_timer_service.h"
#include "platform/question_box.h"
#include "platform/sound_device.h"

#if __has_include("platform/sdl_sound.h")
#include "platform/sdl_sound.h"
#define MIREL_HAVE_SDL_SOUND 1
#endif

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <memory>
#include <vector>

using namespace mirel;

namespace {

std::unique_ptr<SoundSystem> openSound(QObject* guiContext)
{
#ifdef MIREL_HAVE_SDL_SOUND
    if (auto sound = openSdlSoundSystem(guiContext))
        return sound;
#else
    (void)guiContext;
#endif
    return std::make_unique<SilentSoundSystem>();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    const QString programDir = QCoreApplication::applicationDirPath();
    // Pictures, sounds and conversation files are found beside the program.
    QDir::setCurrent(programDir);
    QApplication::setWindowIcon(QIcon(programDir + '/' + content::kAppIcon.toString()));

    std::vector<std::unique_ptr<FormView>> views;
    auto refreshAll = [&views] {
        for (auto& view : views)
            view->refresh();
    };

    QtTimerService timers(refreshAll);
    SystemClock clock;
    MessageBoxQuestion questions;
    std::unique_ptr<SoundSystem> sound = openSound(&app);

    Program program(Ports{timers, clock, *sound, questions, programDir, [&views] {
                              for (auto& view : views)
                                  view->hide();
                              QCoreApplication::exit(0);
                          }});
    program.start();
    for (FormModel* form : program.forms())
        views.push_back(std::make_unique<FormView>(*form, refreshAll));
    refreshAll();
    // Conversation files added to or removed from the folder show at once.
    FolderWatcher conversationFiles(program.form1().File1, programDir, refreshAll);
    const int rc = app.exec();
    views.clear();
    return rc;
}
