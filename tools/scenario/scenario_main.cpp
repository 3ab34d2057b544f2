// mirel1-script / mirel-script: reads scenario commands from a file named on
// the command line, or from standard input.

#include "scenario.h"

#include "platform/form_view.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The offscreen platform is forced only when the caller has not chosen one, so the windows run
    // without a display while the environment can still pick another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    mirel::installFontSubstitutions();

    QFile input;
    const QStringList args = QCoreApplication::arguments();
    // The argument list includes the program name, so more than two entries means more than one
    // script. That is a usage error and exits with 2, like the start-up failures below.
    if (args.size() > 2) {
        std::fprintf(stderr, "usage: %s [SCRIPT]\n", argv[0]);
        return 2;
    }
    if (args.size() == 2) {
        input.setFileName(args[1]);
        if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "error: cannot read %s\n", qPrintable(args[1]));
            return 2;
        }
    } else if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
        return 2;
    }
    QTextStream in(&input);
    QTextStream out(stdout);
    QTextStream notes(stderr);
    mirel::Scenario scenario(QStringLiteral(MIREL_PROGRAM_DIR));
    const int rc = scenario.runScript(in, out, notes);
    out.flush();
    notes.flush();
    return rc;
}
