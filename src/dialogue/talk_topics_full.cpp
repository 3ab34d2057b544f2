// The full edition's own talk: its pools' sizes and lines, the quarrel and
// the advice.

#include "dialogue/talk.h"

namespace mirel::talk {

const TalkEdition kTalkEdition{
    .dailyDrawFromStage1 = 34,
    .fondLine = true,
    .praise5 = {TalkPool::Praise, 5},
    .loveDrawsAffection = false,
    .fortuneDraw = 11,
    .refusesSeriousTalk = [](int affection) { return affection == 0; },
    .secretTalk = true,
    .fullWording = true,
};

void Talk::quarrel()
{
    const int d = drawn(8);
    take(TalkPool::Quarrel, d);
    add(s_.mood, -2);
    add(s_.hvalue, 1);
    add(s_.power, 1);
    if (s_.wardrobesets >= 1)
        s_.wardrobesets -= 1;
}

void Talk::advice()
{
    const int d = drawn(18);
    say(TalkPool::Advice, d);
    play(14);   // every tip in the same voice
    add(s_.power, -2);
    add(s_.mood, -2);
}

}   // namespace mirel::talk
