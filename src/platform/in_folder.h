#pragma once
// Where a file named by the game is read: its names are relative to the
// program folder, which the game never makes the working directory.

#include <QDir>
#include <QString>

namespace mirel {

// `fileName` read from `folder`: a relative name is taken inside it, an
// absolute name (or any name, when the folder is empty) as it is.
inline QString inFolder(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || fileName.isEmpty() || QDir::isAbsolutePath(fileName))
        return fileName;
    return QDir(folder).filePath(fileName);
}

}   // namespace mirel
