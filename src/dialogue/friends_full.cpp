// The friends' visits (full edition): a friend takes the heroine's place in
// the view, chats, and once hands over her costume set.

#include "dialogue/friends.h"

#include "content/friend_lines.h"
#include "content/menu_labels.h"
#include "core/action_codes.h"
#include "core/draw.h"

namespace mirel {

namespace {

namespace label = content::label;

// One friend: her rows, her pool and her flags.
struct Friend {
    QStringView talkEntry;    // talk menu, during her visit
    QStringView visitEntry;   // special menu
    QStringView picture;
    int actioncode;
    const QStringView* lines;
    int lineCount;   // the last line announces the gift
    QStringView badMoodLine;
};

const Friend kYuzuha{label::kTalkYuzuha,         label::kVisitYuzuha,          content::kYuzuhaPicture,
                     action::kYuzuhaTalk,        content::kYuzuhaLines.data(), int(content::kYuzuhaLines.size()),
                     content::kYuzuhaBadMoodLine};
const Friend kNanae{label::kTalkNanae,         label::kVisitNanae,          content::kNanaePicture,
                    action::kNanaeTalk,        content::kNanaeLines.data(), int(content::kNanaeLines.size()),
                    content::kNanaeBadMoodLine};

}   // namespace

void Friends::friendRows(int& actioncode)
{
    for (const Friend* f : {&kYuzuha, &kNanae}) {
        if (List1.text != f->talkEntry && List1.text != f->visitEntry)
            continue;
        Picture1.loadPicture(f->picture.toString());
        state_.power -= 2;
        state_.scene = content::Pose::Visit;
        state_.costume.clear();
        actioncode = f->actioncode;
    }
}

void Friends::friendTalk(int actioncode)
{
    const Friend& f = actioncode == action::kYuzuhaTalk ? kYuzuha : kNanae;
    byte& gift = actioncode == action::kYuzuhaTalk ? fields_.kiseplus2 : fields_.kiseplus;
    int16& present = actioncode == action::kYuzuhaTalk ? fields_.yuzuha : fields_.nanae;

    int d = draw(clock_, f.lineCount);
    if (d == 1)
        d = f.lineCount;   // the gift comes twice as often as any other line
    if (state_.menumode != MenuMode::Talk)
        d = 1;   // called in from the special menu: she introduces herself
    state_.linetext = f.lines[d - 1].toString();
    if (d == f.lineCount)
        gift = 1;
    if (state_.mood <= 12)
        state_.linetext = f.badMoodLine.toString();
    present = 1;
    state_.mood -= 1;
}

}   // namespace mirel
