// The friends' visits (full edition): a friend takes the heroine's place in
// the view, chats, and once hands over her costume set.

#include "content/friend_lines.h"
#include "content/menu_labels.h"
#include "core/draw.h"
#include "core/form1.h"

namespace mirel {

namespace {

namespace label = content::label;

// One friend: her rows, her pool and her flags.
struct Friend {
    QStringView talkEntry;     // talk menu, during her visit
    QStringView visitEntry;    // special menu
    QStringView picture;
    int actioncode;
    const QStringView* lines;
    int lineCount;             // the last line announces the gift
    QStringView badMoodLine;
};

const Friend kYuzuha{label::kTalkYuzuha,           label::kVisitYuzuha,
                     content::kYuzuhaPicture,      14,
                     content::kYuzuhaLines.data(), int(content::kYuzuhaLines.size()),
                     content::kYuzuhaBadMoodLine};
const Friend kNanae{label::kTalkNanae,           label::kVisitNanae,
                    content::kNanaePicture,      15,
                    content::kNanaeLines.data(), int(content::kNanaeLines.size()),
                    content::kNanaeBadMoodLine};

} // namespace

void Form1::friendRows(int& actioncode)
{
    for (const Friend* f : {&kYuzuha, &kNanae}) {
        if (List1.text != f->talkEntry && List1.text != f->visitEntry)
            continue;
        Picture1.loadPicture(f->picture.toString());
        state_.power -= 2;
        state_.scene = 9;
        state_.costume.clear();
        actioncode = f->actioncode;
    }
}

void Form1::friendTalk(int actioncode)
{
    const Friend& f = actioncode == 14 ? kYuzuha : kNanae;
    byte& gift = actioncode == 14 ? kiseplus2 : kiseplus;
    int16& present = actioncode == 14 ? yuzuha : nanae;

    int d = draw(ports_.clock, f.lineCount);
    if (d == 1)
        d = f.lineCount;   // the gift comes twice as often as any other line
    if (state_.menumode != 1)
        d = 1;             // called in from the special menu: she introduces herself
    state_.linetext = f.lines[d - 1].toString();
    if (d == f.lineCount)
        gift = 1;
    if (state_.mood <= 12)
        state_.linetext = f.badMoodLine.toString();
    present = 1;
    state_.mood -= 1;
}

} // namespace mirel
