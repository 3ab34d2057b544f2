// The talk topics: each draws an entry of its line pool and answers with
// its line, face, voice and parameter changes, then the topic's overrides
// and closing changes.

#include "dialogue/talk.h"
#include "dialogue/talk_topics.h"

#include <array>

namespace mirel::talk {

namespace {

constexpr std::array<Entry, 34> kDailyEntries = {{
    {5, 13}, {3, 20},       {2, 10},       {6, kNoClip},  {4, kNoClip}, {5, 26},       {12, 10},
    {12, 11}, {12, 14},     {14, kNoClip}, {15, 19},      {17, 28},     {17, 15},      {5, 11},
    {5, 10}, {17, 15},      {5, 14},       {5, 16},       {12, 14},     {5, 14},       {4, 20},
    {20, 14}, {21, kNoClip}, {21, kNoClip}, {22, kNoClip}, {27, 25, 2}, {12, 12},      {25, 24},
    {5, 26}, {5, 27},       {28, 11},      {28, 11},      {28, 11},     {30, 0},
}};

// Daily talk's outfit lines: the wardrobe entry worn, face and clip.
struct CostumeOverride {
    int wardrobeEntry;
    int face;
    int clip;
};
constexpr std::array<CostumeOverride, 15> kDailyCostume = {{
    {3, 2, 0},   {5, 2, 16},   {16, 4, 20},  {10, 2, 16},  {15, 16, 13}, {14, 7, 15},  {18, 12, 11}, {20, 3, 44},
    {12, 5, 26}, {32, 5, 11},  {19, 2, 31},  {30, 12, 16}, {25, 16, 26}, {26, 18, 26}, {24, 16, 26},
}};

constexpr std::array<Entry, 8> kSecretEntries = {{
    {3, 20}, {4, 19}, {3, 19}, {3, 19}, {3, 19}, {4, 15}, {3, 19}, {4, 20},
}};
// Away from the everyday pose, by the draw: 1, 2, 3–4, 5–6, 7, 8.
constexpr std::array<Entry, 6> kSecretOutside = {{{7, 20}, {10, 5}, {7, 46}, {4, 19}, {10, 19}, {8, 8}}};

constexpr std::array<Entry, 6> kPraiseEntries = {{
    {6, 0, 2}, {5, 10, 2}, {21, 20, -1}, {4, 20, -5}, {12, 23}, {21, 17, -1},
}};


constexpr std::array<Entry, 10> kLoveEntries = {{
    {5, 12}, {5, 43}, {12, 12}, {12, 12}, {12, 14}, {12, 43}, {2, 12}, {2, 25}, {2, 43}, {5, 23},
}};

// Entry 7 plays clip 10 and then clip 25.
constexpr std::array<Entry, 11> kFortuneEntries = {{
    {5, 25, 1}, {4, kNoClip, -3}, {6, kNoClip},  {16, kNoClip, 2}, {16, 11, 1}, {14, kNoClip},
    {5, 10},    {17, kNoClip, -3}, {6, kNoClip, -3}, {16, 25},      {28, 26},
}};

constexpr std::array<Entry, 9> kPlayEntries = {{
    {28, 25, 0, -2}, {26, 16, 0, -5}, {12, 16}, {25, 28}, {5, 16}, {12, 16}, {23, 16}, {26, 20, 0, -5}, {29, 24},
}};

constexpr std::array<Entry, 18> kSeriousEntries = {{
    {5, 16, 3},       {16, 16, 1},      {17, kNoClip, 2}, {17, kNoClip, 2}, {18, 16, 2}, {16, 16, 1},
    {15, 16, 1},      {2, kNoClip, 2},  {18, 15},         {15, kNoClip},    {15, 19},    {21, kNoClip},
    {15, 16, 1},      {2, 25},          {18, 15, 2},      {18, kNoClip, 2}, {2, kNoClip, 2}, {2, 19, 2},
}};

} // namespace

void Talk::dailyTalk()
{
    int d = drawn(30);
    if (s_.level >= 1)
        d = drawn(kTalkEdition.dailyDrawFromStage1);
    const int e = drawn(3);
    take(TalkPool::Daily, d, kDailyEntries[static_cast<size_t>(d - 1)]);

    for (size_t i = 0; i < kDailyCostume.size(); ++i)
        if (wearing(kDailyCostume[i].wardrobeEntry) && e == 1)
            say(TalkPool::DailyCostume, static_cast<int>(i) + 1, kDailyCostume[i].face, kDailyCostume[i].clip);

    if (s_.mood <= 5)
        say(TalkPool::DailyState, 1, 3, 19);
    if (s_.level == 5 && s_.outdoor == 1)
        say(TalkPool::DailyState, 2, 9, 55);
    if (kTalkEdition.fondLine && s_.affection >= 50 && e == 1)
        say(TalkPool::DailyState, 3, 7, 28);
}

void Talk::secretTalk()
{
    const int d = drawn(8);
    take(TalkPool::Secret, d, kSecretEntries[static_cast<size_t>(d - 1)]);
    if (s_.scene >= 1) {
        const int group = d <= 2 ? d : d <= 4 ? 3 : d <= 6 ? 4 : d == 7 ? 5 : 6;
        const Entry& line = kSecretOutside[static_cast<size_t>(group - 1)];
        say(TalkPool::SecretOutside, group, line.face, line.clip);
    }
    if (s_.level >= 4)
        say(TalkPool::SecretClose, 1, 9, 55);
    if (s_.level >= 4 && d >= 3) {
        // A confidence ends the talk: nothing else changes.
        say(TalkPool::SecretClose, 2, 9, 55);
        return;
    }
    add(s_.hvalue, 1);
    s_.mood = static_cast<int16>(s_.mood - 6 + s_.level);
    add(s_.power, 1);
}

void Talk::praise()
{
    const int d = drawn(6);
    const Entry& entry = kPraiseEntries[static_cast<size_t>(d - 1)];
    if (d == 5) {
        // The full edition's line mentions the present the special menu now holds.
        take(kTalkEdition.praise5.pool, kTalkEdition.praise5.line, entry);
        s_.hiddenparam = 1;
    } else {
        take(TalkPool::Praise, d, entry);
    }
    if (s_.mood >= 70)
        add(s_.mood, -1);
    add(s_.hvalue, -3);
}

void Talk::love()
{
    const int d = drawn(10);
    const int e = kTalkEdition.loveDrawsAffection ? drawn(5) : 1;
    take(TalkPool::Love, d, kLoveEntries[static_cast<size_t>(d - 1)]);
    if (s_.affection <= 5)
        add(s_.affection, e);
    add(s_.mood, 1);
    add(s_.hvalue, -4);
    s_.outdoor = 0;
}

void Talk::fortune()
{
    const int d = drawn(kTalkEdition.fortuneDraw);
    take(TalkPool::Fortune, d, kFortuneEntries[static_cast<size_t>(d - 1)]);
    if (d == 7)
        play(25);
    add(s_.power, -1);
    if (s_.wardrobesets < 255)
        s_.wardrobesets += 1;
}

void Talk::games()
{
    const int d = drawn(9);
    take(TalkPool::Play, d, kPlayEntries[static_cast<size_t>(d - 1)]);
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
        s_.linetext = content::talkLine(TalkPool::SeriousRefusal, 1);
        s_.faceno = 17;
        add(s_.mood, -3);
        d = 99;
        play(17);
    }
    if (d >= 1 && d <= 18)
        take(TalkPool::Serious, d, kSeriousEntries[static_cast<size_t>(d - 1)]);
    add(s_.mood, 1);
    s_.outdoor = 0;
}

} // namespace mirel::talk

namespace mirel {

void TalkTopics::talkTopic(int actioncode)
{
    talk::Talk talk(state_, clock_, reactions_);
    switch (actioncode) {
    case 1: talk.dailyTalk(); break;
    case 3:
        if (talk::kTalkEdition.secretTalk)
            talk.secretTalk();
        break;
    case 4: talk.praise(); break;
    case 5: talk.quarrel(); break;
    case 6: talk.advice(); break;
    case 7: talk.love(); break;
    case 8: talk.fortune(); break;
    case 9: talk.games(); break;
    case 11: talk.seriousTalk(); break;
    default: break;
    }
}

} // namespace mirel
