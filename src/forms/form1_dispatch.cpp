// The dispatch of a chosen command-list entry: the entry's text becomes an
// action code, the row sections and the coded section run, then the
// heroine reacts and the menu closes.

#include "forms/form1.h"

#include "content/menu_labels.h"
#include "content/system_texts.h"
#include "core/idle_intervals.h"
#include "menus/label_table.h"

namespace mirel {

// A talk that says she is home (`outdoor` 0) while she was out brings her
// picture home too.
void Form1::talkTopic(int actioncode)
{
    const bool wasOut = state_.outdoor == 1;
    talk_.talkTopic(actioncode);
    if (wasOut && state_.outdoor == 0)
        wardrobe_.comeHome();
}

namespace label = content::label;
using namespace action;

void Form1::List1_Click()
{
    state_.musicloop = 0;
    if (List1.text.isEmpty())
        return;
    int actioncode = action::actionCodeFor(List1.text, MyPos);
    if (List1.text == label::kJustPause) {
        closeMenu();
        return;
    }
    if (List1.text == label::kBack) {
        Picture1.loadPicture(content::kStartBodyPicture.toString());
        state_.scene = content::Pose::AtEase;
        nanae = 0;
        yuzuha = 0;
        actioncode = kNone;
        state_.linetext = label::kBackLine.toString();
        state_.faceno = 20;
        state_.costume = content::kStartCostume.toString();
    }

    wardrobeRows(actioncode);
    editionRows(actioncode);

    // clang-format off
    switch (actioncode) {
    case kDailyTalk: case kSecretTalk: case kPraise: case kQuarrel: case kAdvice: case kLove: case kFortune:
    case kPlay: case kSerious:
        talkTopic(actioncode);
        break;
    case kUserLine:
        pickuserline();
        break;
    case kCostumeComment:
        costumeComment();
        break;
    case kVoiceSwitch:
        toggleVoice();
        break;
    case kMusicSwitch:
        toggleMusic();
        break;
    case kUserLineSwitch:
        toggleUserLines();
        break;
    case kSlowLineSwitch:
        toggleSlowLines();
        break;
    default:
        editionEntry(actioncode);
        break;
    }
    // clang-format on

    serihu();
    face();
    camera();
    para();
    closeMenu();
}

void Form1::closeMenu()
{
    List1.clear();
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
    Timer1.setInterval(kAfterMenuMs);
}

}   // namespace mirel
