// User lines: choosing a conversation file, and speaking its lines in file
// order or at random.

#include "dialogue/conversation.h"

#include "content/file_lines.h"
#include "content/poses.h"
#include "content/user_line_codes.h"
#include "core/draw.h"

namespace mirel {

void Conversation::File1_Click()
{
    const QString name = File1.fileName;
    if (!loadFirstReadable(File1.filePaths(name))) {
        // Nothing loaded changes and the list points at the file she still
        // speaks from again; she says the file could not be read.
        File1.fileName = fileInForce;
        state_.linetext = content::kUnreadableFileLine.toString();
        state_.faceno = content::kUnreadableFileFace;
        state_.voiceno = content::kUnreadableFileVoice;
        reactions_.voice();
        reactions_.serihu();
        reactions_.face();
        reactions_.camera();
        return;
    }
    fileInForce = name;
    state_.userlineorder = 0;
    state_.userlineindex = 0;
    if (name.startsWith(QChar(0x3010)))   // 【
        state_.userlineorder = 1;
    state_.linetext = content::fileChangeLine(name);
    state_.faceno = 12;
    state_.menumode = MenuMode::System;
    state_.voiceno = 27;
    reactions_.voice();
    reactions_.serihu();
    reactions_.face();
    reactions_.camera();
}

void Conversation::pickuserline()
{
    GameState& s = state_;
    int k = drawIndex(clock_, s.userlinecount);
    if (s.userlineorder == 1) {
        k = s.userlineindex;
        if (s.userlineindex < s.userlinecount - 1)
            s.userlineindex += 1;
        else
            s.userlineindex = 0;
    }
    k = std::clamp(k, 0, kMaxRecords - 1);
    s.linetext = linetexts[static_cast<size_t>(k)].toText();
    const std::optional<long long> code = linecodes[static_cast<size_t>(k)].toInteger();
    // A code that is not a whole number 0..255 keeps the face (face 0).
    s.faceno = (code && *code >= 0 && *code <= 255) ? static_cast<byte>(*code) : 0;
    s.mood -= 1;
    if (code && *code >= 0 && *code <= 255) {
        if (const auto reserved = content::reservedLineCode(static_cast<int>(*code))) {
            // Asleep (only her own rows put her to sleep) the line shows,
            // but its clip is not heard, as with her idle lines.
            if (s.scene != content::Pose::Asleep) {
                s.voiceno = static_cast<int16>(reserved->voiceno);
                reactions_.voice();
            }
            s.faceno = static_cast<byte>(reserved->faceno);
        }
    }
}

}   // namespace mirel
