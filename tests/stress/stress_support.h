#pragma once
// Helpers of the stress tests: a throwaway program directory holding the
// build's data files (linked, not copied, to stay fast), optionally with
// some of them left out.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

namespace mirel::test {

inline QDir buildProgramDir() { return QDir(QStringLiteral(MIREL_PROGRAM_DIR)); }

// The data files of the build's program directory: every plain file that is
// not a program and not a save file.
inline QStringList programDataFiles()
{
    QStringList names;
    const QFileInfoList infos = buildProgramDir().entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        if (info.isExecutable() || info.fileName() == QLatin1String("mirel.dat") || info.fileName().startsWith('.'))
            continue;
        names << info.fileName();
    }
    return names;
}

// Fills `dir` with links to every data file except those in `missing`.
inline bool fillProgramDir(const QTemporaryDir& dir, const QSet<QString>& missing = {})
{
    if (!dir.isValid())
        return false;
    const QDir from = buildProgramDir();
    for (const QString& name : programDataFiles()) {
        if (missing.contains(name))
            continue;
        if (!QFile::link(from.absoluteFilePath(name), QDir(dir.path()).filePath(name)))
            return false;
    }
    return true;
}

}   // namespace mirel::test
