// Reading a conversation file into the main window's line tables.

#include "dialogue/conversation.h"

#include "dialogue/conversation_file.h"
#include "platform/logging.h"

namespace mirel {

bool Conversation::loadFirstReadable(const QStringList& paths)
{
    for (const QString& path : paths) {
        const std::optional<ConversationFile> file = readConversationFile(path, kMaxRecords);
        if (!file)
            continue;
        if (file->records.empty()) {
            // Lines in force are never swapped for none at all.
            qCWarning(lcFiles).noquote() << path << "holds no record";
            continue;
        }
        if (file->recordsInFile > kMaxRecords)
            qCWarning(lcFiles).noquote() << path << "holds" << file->recordsInFile << "records; the first"
                                         << kMaxRecords << "are used";
        const int count = static_cast<int>(file->records.size());
        for (int i = 0; i < count; ++i) {
            linetexts[static_cast<size_t>(i)] = file->records[static_cast<size_t>(i)].text;
            linecodes[static_cast<size_t>(i)] = file->records[static_cast<size_t>(i)].code;
        }
        state_.userlinecount = static_cast<int16>(count);
        return true;
    }
    return false;
}

void Conversation::readconvfile(const QString& fileName)
{
    // A file that cannot be read changes nothing. A name in both folders
    // means the user's copy, and the program's when that one cannot be read.
    loadFirstReadable(File1.filePaths(fileName));
}

}   // namespace mirel
