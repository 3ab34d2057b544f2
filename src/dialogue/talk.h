#pragma once
// Inside the talk topics: how a topic speaks, and what each edition's talk
// has of its own (talk_topics_full.cpp, talk_topics_platonic.cpp).

#include "content/talk_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/reactions.h"
#include "platform/clock.h"

namespace mirel::talk {

using content::kNoClip;
using content::TalkPool;

// What differs between the editions' talk, as data.
struct TalkEdition {
    int dailyDrawFromStage1;   // daily talk's pool from stage 1 on
    bool fondLine;             // daily talk's line once she is fond of you
    struct {
        TalkPool pool;
        int line;
    } praise5;                 // the line of praise entry 5
    bool loveDrawsAffection;   // love talk adds draw(5) to a low affection, else 1
    int fortuneDraw;           // the fortune's pool
    bool (*refusesSeriousTalk)(int affection);
    bool secretTalk;    // the further talk topic (code 3)
    bool fullWording;   // false: the platonic edition's own wording where it has one
};

// Each edition's, defined in its own file.
extern const TalkEdition kTalkEdition;

// The topics share one way of speaking: line, face, and a clip played at once.
class Talk {
public:
    Talk(GameState& state, const Clock& clock, Reactions& reactions) : s_(state), clock_(clock), reactions_(reactions)
    {
    }

    int drawn(int n) const { return draw(clock_, n); }

    // Entry k of a pool: its line, face and clip.
    void say(TalkPool pool, int k)
    {
        const content::TalkRow* row = content::talkRowOf(pool, k, kTalkEdition.fullWording);
        if (!row)
            return;
        s_.linetext = QString::fromUtf16(row->line);
        s_.faceno = static_cast<byte>(row->face);
        if (row->clip != kNoClip)
            play(row->clip);
    }
    void play(int clip)
    {
        s_.voiceno = static_cast<int16>(clip);
        reactions_.voice();
    }
    // Entry k of a pool and its own changes.
    void take(TalkPool pool, int k)
    {
        say(pool, k);
        if (const content::TalkRow* row = content::talkRowOf(pool, k, kTalkEdition.fullWording)) {
            add(s_.mood, row->mood);
            add(s_.power, row->power);
        }
    }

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

}   // namespace mirel::talk
