// Reading a conversation file into the main window's line tables.

#include "dialogue/conversation_file.h"

#include "core/form1.h"
#include "platform/logging.h"

namespace mirel {

bool loadConversationFile(Form1& form, const QString& fileName)
{
    // recordsInFile counts the whole file, not only the kept records, so the warning can name the
    // true total.
    const std::optional<ConversationFile> file = readConversationFile(fileName, Form1::kMaxRecords);
    if (!file)
        return false;
    if (file->recordsInFile > Form1::kMaxRecords)
        qCWarning(lcFiles).noquote() << fileName << "holds" << file->recordsInFile << "records; the first"
                                     << Form1::kMaxRecords << "are used";
    const int count = static_cast<int>(file->records.size());
    // Only entries 0..count-1 are overwritten; later entries keep what an earlier file left. A
    // file with no records still returns true and sets userlinecount to 0.
    for (int i = 0; i < count; ++i) {
        form.linetexts[static_cast<size_t>(i)] = file->records[static_cast<size_t>(i)].text;
        form.linecodes[static_cast<size_t>(i)] = file->records[static_cast<size_t>(i)].code;
    }
    form.state().userlinecount = static_cast<int16>(count);
    return true;
}

void Form1::readconvfile(const QString& fileName)
{
    // A file that cannot be read changes nothing.
    loadConversationFile(*this, fileName);
}

} // namespace mirel
