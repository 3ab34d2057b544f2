#pragma once
// Mirel's lines for the talk topics: one pool per table, entries numbered
// from 1 in the order the topics draw or test them, each with the face and
// clip it is said with. A full-width space marks where the speech label
// breaks the line.

#include "content/clips.h"
#include "content/tones.h"

#include <QString>

namespace mirel::content {

enum class TalkPool {
    Daily,            // daily talk, 1..34 (the platonic edition draws 1..33)
    DailyCostume,     // daily talk's outfit lines, 1..15 in the order they are tested
    DailyState,       // 1 bad mood, 2 a day out at the highest stage, 3 fond of you (full edition)
    Secret,           // "ひみつの話", 1..8
    SecretOutside,    // its lines out of doors, 1..6 by the draw's group
    SecretSitting,    // at home, sitting: 1 for the draws 1..4, 2 for 5..8
    SecretPosed,      // at home in any other pose (shy, busy, striking a pose): as above
    SecretAsleep,     // asleep she talks in her sleep: as above
    SecretClose,      // at stage 4 and up: at home and at ease 1 a confidence, 2 the one that ends
                      // the talk; anywhere else 3 and 4 likewise, keeping the secret for home
    Praise,           // 1..6; entry 5 mentions the present of the special menu
    PraisePlatonic,   // 1: the platonic edition's entry 5, without a present
    Quarrel,          // 1..8
    Advice,           // 1..18 tips about the game
    AdvicePlatonic,   // 1..3 tips of the platonic edition
    Love,             // 1..10
    Fortune,          // 1..11 (the platonic edition draws 1..10)
    Play,             // 1..9
    Serious,          // 1..18
    SeriousRefusal,   // 1
    PlatonicOwn,      // the platonic edition's own wording of some entries (platonicTalkRow)
};

// clang-format off
inline constexpr TalkPool kAllTalkPools[] = {
    TalkPool::Daily,   TalkPool::DailyCostume,   TalkPool::DailyState, TalkPool::Secret,  TalkPool::SecretOutside,
    TalkPool::SecretSitting, TalkPool::SecretPosed, TalkPool::SecretAsleep, TalkPool::SecretClose, TalkPool::Praise,     TalkPool::PraisePlatonic, TalkPool::Quarrel, TalkPool::Advice,
    TalkPool::AdvicePlatonic, TalkPool::Love,    TalkPool::Fortune,    TalkPool::Play,    TalkPool::Serious,
    TalkPool::SeriousRefusal, TalkPool::PlatonicOwn,
};
// clang-format on

// One entry: her line, her face, the voice clip played with it (kNoClip:
// none), the tone of the line (the face and the clip fit it), the entry's
// own changes of mood and power, and for the daily talk's outfit lines the
// wardrobe entry she must wear.
struct TalkRow {
    const char16_t* line;
    int face;
    int clip = kNoClip;
    Tone tone = Tone::Unset;
    int mood = 0;
    int power = 0;
    int wardrobeEntry = 0;
};

// Number of entries of `pool`.
int talkPoolSize(TalkPool pool);
// Entry `k` (1-based) of `pool`; nullptr outside the pool.
const TalkRow* talkRow(TalkPool pool, int k);
// The tone of entry `k` of `pool` (Unset outside the pool).
Tone talkTone(TalkPool pool, int k);
// Its line; an empty string outside the pool.
QString talkLine(TalkPool pool, int k);

// The platonic edition's own wording of entry `k` of `pool` (friendship
// where the full edition's words are romance), or nullptr where it says
// what the full edition says. Face, clip and changes are the entry's own.
const TalkRow* platonicTalkRow(TalkPool pool, int k);
// The entry the given edition says, and its line.
inline const TalkRow* talkRowOf(TalkPool pool, int k, bool fullEdition)
{
    const TalkRow* own = fullEdition ? nullptr : platonicTalkRow(pool, k);
    return own ? own : talkRow(pool, k);
}
inline QString talkLineOf(TalkPool pool, int k, bool fullEdition)
{
    const TalkRow* row = talkRowOf(pool, k, fullEdition);
    return row ? QString::fromUtf16(row->line) : QString();
}

}   // namespace mirel::content
