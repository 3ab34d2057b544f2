/*
 * Maps the text of a chosen command-list entry to its action code. The conversation-file entry
 * built from `myPos` gives kUserLine, then each table row compares its label exactly, and a later
 * match replaces an earlier one; with no match the result is kNone. Both labels of each on/off
 * pair share one switch code, so the dispatch toggles the setting whichever of the two labels is
 * shown.
 */
#include "menus/label_table.h"

#include "content/menu_labels.h"

namespace mirel::action {

int actionCodeFor(const QString& text, const QString& myPos)
{
    namespace label = content::label;
    struct Row {
        int code;
        QStringView text;
    };
    // clang-format off
    static constexpr Row rows[] = {
        {kDailyTalk, label::kDailyTalk},         {kPlay, label::kPlay},
        {kSecretTalk, label::kSecretTalk},       {kPraise, label::kPraise},
        {kQuarrel, label::kQuarrel},             {kAdvice, label::kAdvice},
        {kLove, label::kLove},                   {kFortune, label::kFortune},
        {kSerious, label::kSerious},             {kMemorySave, label::kMemorySave},
        {kVoiceSwitch, label::kVoiceOff},        {kVoiceSwitch, label::kVoiceOn},
        {kMusicSwitch, label::kMusicOff},        {kMusicSwitch, label::kMusicOn},
        {kUserLineSwitch, label::kUserLinesOn},  {kUserLineSwitch, label::kUserLinesOff},
        {kSaveToFile, label::kSave},             {kLoadFromFile, label::kLoad},
        {kSlowLineSwitch, label::kSlowLines},    {kSlowLineSwitch, label::kSlowLinesOff},
    };
    // clang-format on
    int code = kNone;
    if (text == myPos + label::kFileSuffix.toString())
        code = kUserLine;
    for (const Row& row : rows)
        if (text == row.text)
            code = row.code;
    return code;
}

}   // namespace mirel::action
