// mirel-csv-check FILE...: for each conversation file, the encoding it is
// read in, the records the programs read from it, and every problem with
// its line number. Exits 1 when any file has a problem, 2 on wrong usage.

#include "dialogue/conversation_check.h"
#include "dialogue/conversation_file.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace mirel;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty() || files.front() == QLatin1String("--help") || files.front() == QLatin1String("-h")) {
        (files.isEmpty() ? err : out)
            << "usage: mirel-csv-check FILE...\n"
               "Checks conversation files: records of a text in double quotes, a comma and a face code\n"
               "0..255 (91..113 also play a voice), one record per line, at most 101 records.\n";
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
