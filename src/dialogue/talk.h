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

using content::TalkPool;

inline constexpr int kNoClip = -1;

// One pool entry: face, voice clip (kNoClip: none) and its own changes.
struct Entry {
    int face;
    int clip;
    int mood = 0;
    int power = 0;
};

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
    bool secretTalk;           // the further talk topic (code 3)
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

} // namespace mirel::talk
