// The dispatch of a chosen command-list entry: the entry's text becomes an
// action code, the row sections and the coded section run, then the
// heroine reacts and the menu closes.

#include "content/menu_labels.h"
#include "content/system_texts.h"
#include "core/edition.h"
#include "core/form1.h"

namespace mirel {

namespace {

namespace label = content::label;

// The label table: exact string equality, 0 when nothing matches.
int actionCodeFor(const QString& text, const QString& myPos)
{
    struct Row {
        int code;
        QStringView text;
    };
    static constexpr Row rows[] = {
        {1, label::kDailyTalk},     {9, label::kPlay},           {3, label::kSecretTalk},
        {4, label::kPraise},        {5, label::kQuarrel},        {6, label::kAdvice},
        {7, label::kLove},          {8, label::kFortune},        {11, label::kSerious},
        {50, label::kMemorySave},   {51, label::kVoiceOff},      {51, label::kVoiceOn},
        {52, label::kMusicOff},     {52, label::kMusicOn},       {53, label::kUserLinesOn},
        {53, label::kUserLinesOff}, {54, label::kSave},          {55, label::kLoad},
        {56, label::kSlowLines},    {56, label::kSlowLinesOff},
    };
    int code = 0;
    // The talk menu's conversation-file entry is MyPos followed by the file suffix. With MyPos
    // "a", only "a" plus that suffix gives 13, and a table row can still replace that code if its
    // label is the same text.
    if (text == myPos + label::kFileSuffix.toString())
        code = 13;
    // Every row is tested, with no early exit. The two rows of each on/off switch share a code, so
    // either label gives it.
    for (const Row& row : rows)
        if (text == row.text)
            code = row.code;
    return code;
}

} // namespace

void Form1::List1_Click()
{
    // This is cleared before the empty check, so even a click on no entry resets musicloop.
    state_.musicloop = 0;
    if (List1.text.isEmpty())
        return;
    int actioncode = actionCodeFor(List1.text, MyPos);
    // The pause entry only closes the menu: no row section, topic, reaction or closing step beyond
    // closeMenu runs.
    if (List1.text == label::kJustPause) {
        closeMenu();
        return;
    }
    // The way back from a visit resets the picture, the scene and both friends, and sets her line,
    // face and costume. It also sets actioncode to 0, so the switch below does nothing, but the
    // reaction still follows.
    if (List1.text == label::kBack) {
        Picture1.loadPicture(content::kStartBodyPicture.toString());
        state_.scene = 0;
        nanae = 0;
        yuzuha = 0;
        actioncode = 0;
        state_.linetext = label::kBackLine.toString();
        state_.faceno = 20;
        state_.costume = content::kStartCostume.toString();
    }

    // The label table never gives codes 10, 14 or 15, so those cases run only if a row section
    // leaves actioncode holding one of them.
    wardrobeRows(actioncode);
    if constexpr (kFullEdition) {
        actionRows(actioncode);
        friendRows(actioncode);
        outingRows();
    }

    switch (actioncode) {
    case 1: case 4: case 5: case 6: case 7: case 8: case 9: case 11:
        talkTopic(actioncode);
        break;
    // In the platonic edition the secret-talk code reaches the reaction with no topic.
    case 3:
        if constexpr (kFullEdition)
            talkTopic(actioncode);
        break;
    case 13:
        pickuserline();
        break;
    case 10:
        costumeComment();
        break;
    case 14: case 15:
        if constexpr (kFullEdition)
            friendTalk(actioncode);
        break;
    case 50:
        if constexpr (kFullEdition)
            memorySave();
        break;
    case 54:
        if constexpr (kFullEdition)
            saveToFile();
        break;
    case 55:
        if constexpr (kFullEdition)
            loadFromFile();
        break;
    case 51:
        toggleVoice();
        break;
    case 52:
        toggleMusic();
        break;
    case 53:
        toggleUserLines();
        break;
    case 56:
        toggleSlowLines();
        break;
    default:
        break;
    }

    // These run after every code, including 0 and codes no case handles.
    serihu();
    face();
    camera();
    para();
    closeMenu();
}

// Empties the list and switches Timer1 back on with an interval of 8000; openMenu switched it off.
void Form1::closeMenu()
{
    List1.clear();
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
    Timer1.setInterval(8000);
}

} // namespace mirel
