// The talk topics: each draws an entry of its line pool and answers with
// its line, face, voice and parameter changes, then the topic's overrides
// and closing changes.

#include "content/talk_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/edition.h"
#include "dialogue/talk_topics.h"

#include <array>

namespace mirel {

namespace {

using content::TalkPool;

constexpr int kNoClip = -1;

// One pool entry: face, voice clip (kNoClip: none) and its own changes.
struct Entry {
    int face;
    int clip;
    int mood = 0;
    int power = 0;
};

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

constexpr std::array<int, 18> kAdviceFaces = {1, 22, 1, 1, 12, 3, 1, 22, 2, 2, 12, 20, 21, 12, 2, 2, 3, 3};
constexpr std::array<int, 3> kAdvicePlatonicFaces = {1, 20, 12};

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

// The topics share one way of speaking: line, face, and a clip played at once.
class Talk {
public:
    Talk(GameState& state, const Clock& clock, Reactions& reactions) : s_(state), clock_(clock), reactions_(reactions)
    {
    }

    int drawn(int n) const { return draw(clock_, n); }

    void say(TalkPool pool, int k, int face, int clip)
    {
        s_.linetext = content::talkLine(pool, k);
        s_.faceno = static_cast<byte>(face);
        if (clip != kNoClip)
            play(clip);
    }
    void play(int clip)
    {
        s_.voiceno = static_cast<int16>(clip);
        reactions_.voice();
    }
    // Entry k of a pool and its own changes.
    void take(TalkPool pool, int k, const Entry& entry)
    {
        say(pool, k, entry.face, entry.clip);
        add(s_.mood, entry.mood);
        add(s_.power, entry.power);
    }
    bool wearing(int wardrobeEntry) const { return s_.costume == content::wardrobeLabel(wardrobeEntry); }

    void dailyTalk();
    void secretTalk();
    void praise();
    void quarrel();
    void advice();
    void love();
    void fortune();
    void games();
    void seriousTalk();

private:
    GameState& s_;
    const Clock& clock_;
    Reactions& reactions_;
};

void Talk::dailyTalk()
{
    int d = drawn(30);
    if (s_.level >= 1)
        d = drawn(kFullEdition ? 34 : 33);
    const int e = drawn(3);
    take(TalkPool::Daily, d, kDailyEntries[static_cast<size_t>(d - 1)]);

    for (size_t i = 0; i < kDailyCostume.size(); ++i)
        if (wearing(kDailyCostume[i].wardrobeEntry) && e == 1)
            say(TalkPool::DailyCostume, static_cast<int>(i) + 1, kDailyCostume[i].face, kDailyCostume[i].clip);

    if (s_.mood <= 5)
        say(TalkPool::DailyState, 1, 3, 19);
    if (s_.level == 5 && s_.outdoor == 1)
        say(TalkPool::DailyState, 2, 9, 55);
    if constexpr (kFullEdition) {
        if (s_.affection >= 50 && e == 1)
            say(TalkPool::DailyState, 3, 7, 28);
    }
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
        if constexpr (kFullEdition)
            take(TalkPool::Praise, d, entry);
        else
            take(TalkPool::PraisePlatonic, 1, entry);
        s_.hiddenparam = 1;
    } else {
        take(TalkPool::Praise, d, entry);
    }
    if (s_.mood >= 70)
        add(s_.mood, -1);
    add(s_.hvalue, -3);
}

void Talk::quarrel()
{
    const int d = drawn(8);
    if constexpr (kFullEdition) {
        if (d <= 6)
            say(TalkPool::Quarrel, d, 3, 19);
        else if (d == 7)
            take(TalkPool::Quarrel, 7, {7, 15, -3});
        else
            take(TalkPool::Quarrel, 8, {7, 46, -2});
    } else {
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
    }
    add(s_.mood, -2);
    add(s_.hvalue, 1);
    add(s_.power, 1);
    if (s_.wardrobesets >= 1)
        s_.wardrobesets -= 1;
}

void Talk::advice()
{
    if constexpr (kFullEdition) {
        const int d = drawn(18);
        say(TalkPool::Advice, d, kAdviceFaces[static_cast<size_t>(d - 1)], kNoClip);
    } else {
        // Three tips; a draw of 1, 4 or 5 leaves the first.
        const int d = drawn(5);
        say(TalkPool::AdvicePlatonic, 1, kAdvicePlatonicFaces[0], kNoClip);
        if (d == 2 || d == 3)
            say(TalkPool::AdvicePlatonic, d, kAdvicePlatonicFaces[static_cast<size_t>(d - 1)], kNoClip);
    }
    play(14);
    add(s_.power, -2);
    add(s_.mood, -2);
}

void Talk::love()
{
    const int d = drawn(10);
    const int e = kFullEdition ? 1 : drawn(5);
    take(TalkPool::Love, d, kLoveEntries[static_cast<size_t>(d - 1)]);
    if (s_.affection <= 5)
        add(s_.affection, e);
    add(s_.mood, 1);
    add(s_.hvalue, -4);
    s_.outdoor = 0;
}

void Talk::fortune()
{
    const int d = drawn(kFullEdition ? 11 : 10);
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
    const bool refuses = kFullEdition ? s_.affection == 0 : s_.affection <= 1;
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

} // namespace

void TalkTopics::talkTopic(int actioncode)
{
    Talk talk(state_, clock_, reactions_);
    switch (actioncode) {
    case 1: talk.dailyTalk(); break;
    case 3:
        if constexpr (kFullEdition)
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
