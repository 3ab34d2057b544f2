// The talk topics: each draws an entry of its line pool and answers with
// its line, face, voice and parameter changes, then the topic's overrides
// and closing changes.

#include "dialogue/talk.h"
#include "dialogue/talk_topics.h"

#include "core/action_codes.h"

namespace mirel::talk {

void Talk::dailyTalk()
{
    int d = drawn(30);
    if (s_.level >= 1)
        d = drawn(kTalkEdition.dailyDrawFromStage1);
    const int e = drawn(3);
    take(TalkPool::Daily, d);

    for (int k = 1; k <= content::talkPoolSize(TalkPool::DailyCostume); ++k)
        if (content::costumeNumber(s_.costume) == content::talkRow(TalkPool::DailyCostume, k)->wardrobeEntry && e == 1)
            say(TalkPool::DailyCostume, k);

    if (s_.mood <= 5)
        say(TalkPool::DailyState, 1);
    if (s_.level == 5 && s_.outdoor == 1)
        say(TalkPool::DailyState, 2);
    if (kTalkEdition.fondLine && s_.affection >= 50 && e == 1)
        say(TalkPool::DailyState, 3);
}

void Talk::secretTalk()
{
    const int d = drawn(8);
    // Away from the everyday pose she answers by where she is and what she
    // is doing; asleep she talks in her sleep (no clip of a waking answer
    // first) and confides nothing.
    const bool asleep = s_.scene == content::Pose::Asleep;
    if (!asleep)
        take(TalkPool::Secret, d);
    if (asleep) {
        say(TalkPool::SecretAsleep, d <= 4 ? 1 : 2);
    } else if (content::posedOrVisited(s_.scene) && (s_.outdoor == 1 || s_.scene == content::Pose::OutOfDoors)) {
        const int group = d <= 2 ? d : d <= 4 ? 3 : d <= 6 ? 4 : d == 7 ? 5 : 6;
        say(TalkPool::SecretOutside, group);
    } else if (content::posedOrVisited(s_.scene)) {
        say(s_.scene == content::Pose::Sitting ? TalkPool::SecretSitting : TalkPool::SecretPosed, d <= 4 ? 1 : 2);
    }
    // Once you are close she confides, but only at home and at ease; out of
    // doors or in a pose her answer keeps the secret for later.
    const bool atHomeAtEase = s_.outdoor == 0 && (s_.scene == 0 || s_.scene == content::Pose::Graceful);
    const int close = atHomeAtEase ? 1 : 3;
    if (s_.level >= 4 && !asleep)
        say(TalkPool::SecretClose, close);
    if (s_.level >= 4 && d >= 3) {
        // A confidence ends the talk: nothing else changes.
        if (!asleep)
            say(TalkPool::SecretClose, close + 1);
        return;
    }
    add(s_.hvalue, 1);
    s_.mood = static_cast<int16>(s_.mood - 6 + s_.level);
    add(s_.power, 1);
}

void Talk::praise()
{
    const int d = drawn(6);
    if (d == 5) {
        // The full edition's line mentions the present the special menu now holds.
        take(kTalkEdition.praise5.pool, kTalkEdition.praise5.line);
        s_.hiddenparam = 1;
    } else {
        take(TalkPool::Praise, d);
    }
    if (s_.mood >= 70)
        add(s_.mood, -1);
    add(s_.hvalue, -3);
}

void Talk::love()
{
    const int d = drawn(10);
    const int e = kTalkEdition.loveDrawsAffection ? drawn(5) : 1;
    take(TalkPool::Love, d);
    if (s_.affection <= 5)
        add(s_.affection, e);
    add(s_.mood, 1);
    add(s_.hvalue, -4);
    s_.outdoor = 0;
}

void Talk::fortune()
{
    const int d = drawn(kTalkEdition.fortuneDraw);
    take(TalkPool::Fortune, d);
    if (d == 7)
        play(25);
    add(s_.power, -1);
    if (s_.wardrobesets < 255)
        s_.wardrobesets += 1;
}

void Talk::games()
{
    const int d = drawn(9);
    take(TalkPool::Play, d);
    add(s_.power, -2);
    add(s_.mood, 1);
    if (s_.wardrobesets < 255)
        s_.wardrobesets += 1;
}

void Talk::seriousTalk()
{
    int d = drawn(18);
    const bool refuses = kTalkEdition.refusesSeriousTalk(s_.affection);
    if (refuses) {
        take(TalkPool::SeriousRefusal, 1);
        d = 99;
    }
    if (d >= 1 && d <= 18)
        take(TalkPool::Serious, d);
    add(s_.mood, 1);
    s_.outdoor = 0;
}

}   // namespace mirel::talk

namespace mirel {

bool TalkTopics::offersSecretTalk() const { return talk::kTalkEdition.secretTalk; }

void TalkTopics::talkTopic(int actioncode)
{
    talk::Talk talk(state_, clock_, reactions_);
    switch (actioncode) {
    case action::kDailyTalk: talk.dailyTalk(); break;
    case action::kSecretTalk:
        if (talk::kTalkEdition.secretTalk)
            talk.secretTalk();
        break;
    case action::kPraise: talk.praise(); break;
    case action::kQuarrel: talk.quarrel(); break;
    case action::kAdvice: talk.advice(); break;
    case action::kLove: talk.love(); break;
    case action::kFortune: talk.fortune(); break;
    case action::kPlay: talk.games(); break;
    case action::kSerious: talk.seriousTalk(); break;
    default: break;
    }
}

}   // namespace mirel
