#pragma once
// Keeps a file list in step with its folder while the program runs: a file
// added, removed or renamed there shows in the list without a restart.

#include "platform/controls.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <functional>

namespace mirel {

class FolderWatcher {
public:
    // Watches `folders`; on a change refreshes `list` (once it lists a
    // folder) and then calls `changed` so that the views show it.
    FolderWatcher(FileListBox& list, const QStringList& folders, std::function<void()> changed);

private:
    void update();

    FileListBox& list_;
    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
    QTimer settle_;   // one refresh for a burst of changes (an editor's save)
};

}   // namespace mirel
