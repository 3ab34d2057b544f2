// The full edition's own talk: its pools' sizes and lines, the quarrel and
// the advice.

#include "dialogue/talk.h"

#include <array>

namespace mirel::talk {

const TalkEdition kTalkEdition{
    34,
    true,
    {TalkPool::Praise, 5},
    false,
    11,
    [](int affection) { return affection == 0; },
    true,
};

constexpr std::array<int, 18> kAdviceFaces = {1, 22, 1, 1, 12, 3, 1, 22, 2, 2, 12, 20, 21, 12, 2, 2, 3, 3};

void Talk::quarrel()
{
    const int d = drawn(8);
    if (d <= 6)
        say(TalkPool::Quarrel, d, 3, 19);
    else if (d == 7)
        take(TalkPool::Quarrel, 7, {7, 15, -3});
    else
        take(TalkPool::Quarrel, 8, {7, 46, -2});
    add(s_.mood, -2);
    add(s_.hvalue, 1);
    add(s_.power, 1);
    if (s_.wardrobesets >= 1)
        s_.wardrobesets -= 1;
}

void Talk::advice()
{
    const int d = drawn(18);
    say(TalkPool::Advice, d, kAdviceFaces[static_cast<size_t>(d - 1)], kNoClip);
    play(14);
    add(s_.power, -2);
    add(s_.mood, -2);
}

} // namespace mirel::talk
