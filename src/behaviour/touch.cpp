// Touches: a mouse press on her picture. She protests, grows cross when
// touched again and again, and the idle timer comes back after 2 seconds.

#include "behaviour/touch.h"

#include "content/touch_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"

namespace mirel {

namespace {

// Regions in picture coordinates, both bounds included.
struct Region {
    int left, right, top, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr Region kWaist{85, 150, 340, 470};   // T1 and T2
constexpr Region kHead{50, 180, 0, 150};      // T3

// Wardrobe entries whose waist answers a touch of its own.
constexpr int kWinterUniform = 4;   // "制服（冬服）"
constexpr int kCardigan = 8;

struct OutfitTouch {
    int entry;
    QStringView line;
    QStringView listEntry;
};

constexpr OutfitTouch kOutfitTouches[] = {
    {kWinterUniform, content::kWinterUniformTouchLine, content::kWinterUniformTouchEntry},
    {kCardigan, content::kCardiganTouchLine, content::kCardiganTouchEntry},
};

} // namespace

void Touch::Picture2_mousedown(int /*button*/, int x, int y)
{
    GameState& s = state_;
    c_.Picture2.mouseIcon = content::kPressedHandCursor.toString();
    s.menumode = 1;
    if (s.shotmode != 1 || s.scene == 9)
        return;   // only the middle shot, and not while a friend is visiting

    const int X = x + s.viewx;
    const int Y = y + s.viewy;
    const OutfitTouch* outfit = nullptr;
    for (const OutfitTouch& t : kOutfitTouches)
        if (!outfit && kWaist.contains(X, Y) && s.costume == content::wardrobeLabel(t.entry) && s.scene == 0)
            outfit = &t;

    if (s.linetext == content::kTouchComplaintLine || s.mood <= 10) {
        s.linetext = content::kTouchTooMuchLine.toString();
        s.mood -= 5;
        s.faceno = 4;
        s.voiceno = 18;
        reactions_.voice();
    } else if (outfit) {
        // The outfit's own reaction: her line, then the entry passed to the
        // command list as if it had been clicked, on the outfit's picture.
        s.linetext = outfit->line.toString();
        c_.List1.select(outfit->listEntry.toString());
        c_.Picture1.loadPicture(QString::fromLatin1(content::wardrobeEntry(outfit->entry).picture));
        List1_Click();
        s.faceno = 26;
        s.voiceno = 8;
        reactions_.voice();
        s.mood -= 2;
        s.hvalue += 1;
        s.scene = 2;
    } else {
        s.linetext = content::kTouchComplaintLine.toString();
        s.faceno = 26;
        s.voiceno = 8;
        reactions_.voice();
        if (s.scene >= 1 && s.scene != 7) {
            s.linetext = content::kTouchInPoseLine.toString();
            s.faceno = 8;
            s.voiceno = 5;
            reactions_.voice();
        }
        // The draw is made as always; only the full edition's further
        // regions would read it.
        [[maybe_unused]] const int r = draw(clock_, 3);
        if (kHead.contains(X, Y)) {
            s.linetext = content::kTouchHeadLine.toString();
            s.faceno = 15;
            s.power += 2;
            s.mood -= 2;
        }
        s.mood -= 2;
        s.hvalue += 1;
        if (s.mood <= 10)
            s.hvalue -= 1;   // too cross for the touch to count
    }

    reactions_.face();
    reactions_.camera();
    reactions_.serihu();
    reactions_.para();
    c_.Timer1.setEnabled(false);
    c_.Timer1.setInterval(2000);
    c_.Timer1.setEnabled(true);
    c_.Picture2.mouseIcon = content::kHandCursor.toString();
}

} // namespace mirel
