#pragma once
// A script run through the scenario driver against a program folder (the
// build's own unless told): its exit code, what it printed and noted, and
// the dumps it printed.

#include "scenario.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTextStream>

namespace mirel::test {

struct ScriptRun {
    int rc;
    QString out;
    QString notes;
    QList<QJsonObject> dumps;   // one per "dump", in order
};

inline ScriptRun runScript(const QString& script, const QString& dir = QStringLiteral(MIREL_PROGRAM_DIR))
{
    Scenario scenario(dir);
    QString text = script, out, notes;
    QTextStream in(&text), o(&out), n(&notes);
    ScriptRun run{scenario.runScript(in, o, n), {}, {}, {}};
    o.flush();
    n.flush();
    run.out = out;
    run.notes = notes;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        run.dumps.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return run;
}

// Start-up at a fixed moment: the opening window dumped, a click, the main
// window dumped.
inline const QString kStartScript = QStringLiteral("clock 2026-04-01T08:30:00\nstart\ndump\nclick Form3\ndump\n");

inline QJsonObject lastDump(const ScriptRun& run) { return run.dumps.isEmpty() ? QJsonObject{} : run.dumps.last(); }

}   // namespace mirel::test
