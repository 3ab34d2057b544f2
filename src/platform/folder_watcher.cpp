#include "platform/folder_watcher.h"

namespace mirel {

FolderWatcher::FolderWatcher(FileListBox& list, const QStringList& folders, std::function<void()> changed)
    : list_(list), changed_(std::move(changed))
{
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    QObject::connect(&settle_, &QTimer::timeout, [this] { update(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { settle_.start(); });
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            watcher_.addPath(folder);
}

void FolderWatcher::update()
{
    // Before the main window loads, the list has no folder yet; its load
    // lists the folder itself.
    if (list_.path.isEmpty())
        return;
    const QStringList before = list_.files;
    list_.refresh();
    if (list_.files != before && changed_)
        changed_();
}

}   // namespace mirel
