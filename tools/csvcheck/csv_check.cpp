// mirel-csv-check FILE...: for each conversation file, the encoding it is
// read in, the records the programs read from it, and every problem with
// its line number. Exits 1 when any file has a problem, 2 on wrong usage.
//
// mirel-csv-check --pack FOLDER [PROGRAM-FOLDER]: what each file of a pack
// folder replaces and what the programs refuse, and why (the programs'
// own judge). The program folder is the checker's own when the programs'
// files are there (a build), else ../lib/mirel beside it (an install).

#include "dialogue/conversation_check.h"
#include "dialogue/conversation_file.h"
#include "platform/pack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

using namespace mirel;

namespace {

QString defaultProgramFolder()
{
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(QDir(own).filePath(QStringLiteral("ho001.vzp"))))
        return own;
    return QDir::cleanPath(QDir(own).filePath(QStringLiteral("../lib/mirel")));
}

int checkPack(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: mirel-csv-check --pack FOLDER [PROGRAM-FOLDER]\n";
        return 2;
    }
    const QString programDir = args.size() > 1 ? args[1] : defaultProgramFolder();
    if (!QFileInfo(args[0]).isDir() || !QFileInfo(programDir).isDir()) {
        err << "mirel-csv-check: " << (QFileInfo(args[0]).isDir() ? programDir : args[0]) << " is not a folder\n";
        return 2;
    }
    // The verdicts are printed here, not warned about.
    QLoggingCategory::setFilterRules(QStringLiteral("mirel.files.warning=false"));
    const Pack pack(programDir, args[0]);
    int used = 0, refused = 0;
    for (const Pack::Entry& entry : pack.survey()) {
        out << entry.name << ": ";
        if (entry.verdict.state == PackVerdict::State::Used) {
            out << "replaces the program's " << entry.name << "\n";
            ++used;
        } else {
            out << "refused: " << entry.verdict.reason << "\n";
            ++refused;
        }
    }
    out << pack.packDir() << ": " << used << (used == 1 ? " file replaces" : " files replace") << " the program's, "
        << refused << " refused\n";
    return refused > 0 ? 1 : 0;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty() && files.front() == QLatin1String("--pack"))
        return checkPack(files.mid(1), out, err);
    if (files.isEmpty() || files.front() == QLatin1String("--help") || files.front() == QLatin1String("-h")) {
        (files.isEmpty() ? err : out)
            << "usage: mirel-csv-check FILE...\n"
               "       mirel-csv-check --pack FOLDER [PROGRAM-FOLDER]\n"
               "Checks conversation files: records of a text in double quotes, a comma and a face code\n"
               "0..255 (91..113 also play a voice), one record per line, at most 101 records.\n"
               "With --pack, tells what each file of a pack folder replaces and what is refused.\n";
        return files.isEmpty() ? 2 : 0;
    }
    int troubled = 0;
    for (const QString& path : files) {
        // The programs' own reader: what it refuses, they refuse.
        QString error;
        const std::optional<QByteArray> bytes = readConversationBytes(path, &error);
        if (!bytes) {
            out << path << ": cannot read: " << error << "\n";
            ++troubled;
            continue;
        }
        const CsvReport report = checkConversationBytes(*bytes);
        out << path << ": " << encodingName(report.encoding) << ", " << report.records
            << (report.records == 1 ? " record" : " records");
        if (report.problems.empty()) {
            out << ", no problems\n";
            continue;
        }
        out << ", " << report.problems.size() << (report.problems.size() == 1 ? " problem\n" : " problems\n");
        for (const CsvProblem& problem : report.problems) {
            out << path << ':';
            if (problem.line > 0)
                out << problem.line << ':';
            out << ' ' << problem.message << '\n';
        }
        ++troubled;
    }
    return troubled > 0 ? 1 : 0;
}
