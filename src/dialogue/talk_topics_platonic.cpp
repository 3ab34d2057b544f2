// The platonic edition's own talk: its pools' sizes and lines, the quarrel
// and the advice.

#include "dialogue/talk.h"

namespace mirel::talk {

const TalkEdition kTalkEdition{
    .dailyDrawFromStage1 = 33,
    .fondLine = false,
    .praise5 = {TalkPool::PraisePlatonic, 1},
    .loveDrawsAffection = true,
    .fortuneDraw = 10,
    .refusesSeriousTalk = [](int affection) { return affection <= 1; },
    .secretTalk = false,
    .fullWording = false,
};

void Talk::quarrel()
{
    const int d = drawn(8);
    // Entry 1 first, whatever the draw; entry 5 does not exist here.
    say(TalkPool::Quarrel, 1);
    if (d != 1 && d != 5)
        take(TalkPool::Quarrel, d);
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
    say(TalkPool::AdvicePlatonic, 1);
    if (d == 2 || d == 3)
        say(TalkPool::AdvicePlatonic, d);
    play(14);   // every tip in the same voice
    add(s_.power, -2);
    add(s_.mood, -2);
}

}   // namespace mirel::talk
