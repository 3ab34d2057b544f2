// The platonic edition's own talk: its pools' sizes and lines, the quarrel
// and the advice.

#include "dialogue/talk.h"

#include <array>

namespace mirel::talk {

const TalkEdition kTalkEdition{
    33,
    false,
    {TalkPool::PraisePlatonic, 1},
    true,
    10,
    [](int affection) { return affection <= 1; },
    false,
};

constexpr std::array<int, 3> kAdvicePlatonicFaces = {1, 20, 12};

void Talk::quarrel()
{
    const int d = drawn(8);
    // Entry 1 first, whatever the draw; entry 5 does not exist here.
    say(TalkPool::Quarrel, 1, 3, 19);
    if (d >= 2 && d <= 4)
        say(TalkPool::Quarrel, d, 3, 19);
    else if (d == 6)
        say(TalkPool::Quarrel, 6, 3, 19);
    else if (d == 7)
        take(TalkPool::Quarrel, 7, {7, 15, -3});
    else if (d == 8)
        take(TalkPool::Quarrel, 8, {7, 46, -2});
    add(s_.mood, -2);
    add(s_.hvalue, 1);
    add(s_.power, 1);
    if (s_.wardrobesets >= 1)
        s_.wardrobesets -= 1;
}

void Talk::advice()
{
    // Three tips; a draw of 1, 4 or 5 leaves the first.
    const int d = drawn(5);
    say(TalkPool::AdvicePlatonic, 1, kAdvicePlatonicFaces[0], kNoClip);
    if (d == 2 || d == 3)
        say(TalkPool::AdvicePlatonic, d, kAdvicePlatonicFaces[static_cast<size_t>(d - 1)], kNoClip);
    play(14);
    add(s_.power, -2);
    add(s_.mood, -2);
}

} // namespace mirel::talk
