// The program: its argument (--desktop), one heroine at a time, the windows composed
// (forms/windowed_program.h) and the event loop. Compiled once and linked
// into both programs: the edition's library decides which one it is.

#include "content/product.h"
#include "forms/composition.h"
#include "forms/windowed_program.h"
#include "platform/form_view.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QFont>
#include <QDir>

using namespace mirel;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The version record: the name and version Qt reports (the user data
    // folder is named after the program).
    const QString programName = editionProfile().programName.toString();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(content::kVersion.toString());
    QGuiApplication::setDesktopFileName(programName);

    // One heroine at a time (per user and edition): a second start brings
    // the running one's window to the front and ends.
    SingleInstance instance(programName);
    if (instance.askRunningToRaise())
        return 0;

    installFontSubstitutions();
    // The lists and buttons in the labels' face: without it they draw in
    // Qt's default face with its Japanese from the system's fallback, a
    // second Japanese face that costs 2–3 MB of the process's memory.
    QFont uiFont = QApplication::font();
    uiFont.setFamilies({QStringLiteral("MS UI Gothic")});
    QApplication::setFont(uiFont);
    // Pictures, sounds and conversation files are found beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // --desktop: she stands on the desktop (and does at the next starts).
    WindowedProgram program(app, QCoreApplication::arguments().contains(QStringLiteral("--desktop")));
    program.start();
    instance.listen([&program] { program.raise(); });
    return app.exec();
}
