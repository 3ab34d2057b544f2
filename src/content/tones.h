#pragma once
// Tones: what a line, a face and a voice clip each say about how she feels,
// so that the three agree. Every face picture and every clip has one tone;
// every row of her own content names the tone of its line, and the tone
// lists which face tones and clip tones fit it. A line said without a clip
// fits any tone. The content tests hold every row to its tone.

#include "content/clips.h"

#include <array>
#include <cstdint>

namespace mirel::content {

enum class Tone : std::uint8_t {
    Unset,       // a row that forgot its tone
    Cheerful,    // bright, happy
    Calm,        // a gentle smile, content
    Loving,      // tender, warm
    Shy,         // bashful and pleased
    Flustered,   // embarrassed, a flustered protest
    Startled,    // surprised, taken aback
    Cross,       // annoyed, sulking
    Sad,         // down, near tears
    Troubled,    // at a loss, a little dismayed, a bump
    Tired,       // a sigh, out of breath, resting
    Sleepy,      // drowsy or asleep
    Curious,     // a question, a thought, a doubt
    Eager,       // fired up, trying hard
    Playful,     // teasing, joking, laughing
    Proud,       // pleased with herself, "ta-da"
    Bored,       // unimpressed
    Agreeing,    // an answer: yes, understood
    Posing,      // "say cheese"
    Leaving,     // off she goes
    Home,        // back home
    Eating,      // a meal
    Thanks,      // thank you
    Inviting,    // "hey, listen", "let's play"
    Pensive,     // thoughtful or a little down: "hmm, I see"
    Sorry,       // regretful, making up
    Brave,       // trying hard after a bump or a scare
    Sheepish,    // an embarrassed laugh: lost, fell, got it wrong
    Tickled,     // a happy surprise or a happy protest: "what, for me?!"
};
inline constexpr int kToneCount = static_cast<int>(Tone::Tickled) + 1;

using ToneSet = std::uint32_t;
static_assert(kToneCount <= 32);
template <typename... T>
constexpr ToneSet tones(T... t)
{
    return ((ToneSet{1} << static_cast<int>(t)) | ...);
}
constexpr bool inSet(ToneSet set, Tone t) { return (set >> static_cast<int>(t)) & 1; }

// The faces "kao01" .. "kao30" (tools/art/data/faces.txt), by number.
inline constexpr std::array<Tone, 31> kFaceTones = {
    Tone::Unset,       // 0: no face of its own
    Tone::Calm,        // 01 neutral: a gentle smile
    Tone::Cheerful,    // 02 happy
    Tone::Cross,       // 03 annoyed
    Tone::Cross,       // 04 sulking, looking away with a pout
    Tone::Calm,        // 05 smiling
    Tone::Proud,       // 06 proud, pleased with herself
    Tone::Flustered,   // 07 flustered and cross
    Tone::Flustered,   // 08 embarrassed protest
    Tone::Loving,      // 09 tender, dreamy
    Tone::Troubled,    // 10 troubled smile
    Tone::Sleepy,      // 11 sleepy, yawning
    Tone::Cheerful,    // 12 cheerful
    Tone::Sad,         // 13 on the verge of tears
    Tone::Curious,     // 14 curious
    Tone::Troubled,    // 15 hurt, "ouch"
    Tone::Shy,         // 16 shy and happy, blushing
    Tone::Sad,         // 17 sad
    Tone::Eager,       // 18 earnest
    Tone::Curious,     // 19 thinking
    Tone::Tired,       // 20 relieved: calm eyes, a sigh (also her face asleep)
    Tone::Bored,       // 21 bored, unimpressed
    Tone::Troubled,    // 22 dismayed
    Tone::Eager,       // 23 eager, fired up
    Tone::Cross,       // 24 angry
    Tone::Troubled,    // 25 vexed, lost the game
    Tone::Startled,    // 26 startled
    Tone::Cheerful,    // 27 delighted
    Tone::Playful,     // 28 playful, teasing
    Tone::Flustered,   // 29 embarrassed
    Tone::Cheerful,    // 30 in a good mood, humming
};

// The voice clips (tools/voice/clips.tsv), by clip number; Unset: no clip.
constexpr Tone clipTone(int clip)
{
    switch (clip) {
    case 0: return Tone::Cheerful;     // はーいっ、みれるだよ！
    case 1: return Tone::Agreeing;     // うん、いいよっ！
    case 2: return Tone::Agreeing;     // うん、わかったっ！
    case 3: return Tone::Curious;      // そうなの？
    case 4: return Tone::Posing;       // はいっ、ぽーず！
    case 5: return Tone::Flustered;    // やめてよーっ！
    case 6: return Tone::Curious;      // えっとね、えっとね。
    case 7: return Tone::Curious;      // ほんとにー？
    case 8: return Tone::Startled;     // きゃあっ、なにっ！？
    case 10: return Tone::Agreeing;    // そうだねっ！
    case 11: return Tone::Calm;        // うふふっ。
    case 12: return Tone::Loving;      // だーいすきっ！
    case 13: return Tone::Cheerful;    // やっほーっ！
    case 14: return Tone::Inviting;    // ねえねえ、きいて！
    case 15: return Tone::Pensive;     // うーん、そっかあ。
    case 16: return Tone::Eager;       // うんっ、がんばるっ！
    case 17: return Tone::Bored;       // もう、つまんないっ！
    case 18: return Tone::Cross;       // いいかげんにしてよっ！
    case 19: return Tone::Cross;       // もうっ、しらないっ！
    case 20: return Tone::Startled;    // えーっ、なんでー！？
    case 21: return Tone::Inviting;    // ねえ、あそぼうよ！
    case 22: return Tone::Eating;      // いただきまーすっ！
    case 23: return Tone::Thanks;      // ありがとうっ！
    case 24: return Tone::Playful;     // あはははっ！
    case 25: return Tone::Cheerful;    // やったあっ！
    case 26: return Tone::Shy;         // えへへっ！
    case 27: return Tone::Proud;       // じゃじゃーん！
    case 28: return Tone::Troubled;    // あうう、どうしよう。
    case 31: return Tone::Shy;         // にあうかな？えへへっ。
    case 32: return Tone::Cheerful;    // わあっ、かわいいっ！
    case 33: return Tone::Bored;       // まあまあ、かな！
    case 34: return Tone::Startled;    // なにこれー、へんなのー！
    case 35: return Tone::Flustered;   // ちょっと、はずかしいよお。
    case 36: return Tone::Shy;         // どきどきしちゃう。
    case 37: return Tone::Flustered;   // てれちゃうよーっ！
    case 41: return Tone::Sad;         // にあわないよ。
    case 42: return Tone::Sad;         // もう、おわりにするの？
    case 43: return Tone::Loving;      // ずーっと、いっしょだよ。
    case 44: return Tone::Flustered;   // はずかしいってばっ！
    case 45: return Tone::Cheerful;    // ふんふふーん。
    case 46: return Tone::Flustered;   // もう、ばかあっ！
    case 51: return Tone::Leaving;     // いってきまーすっ！
    case 52: return Tone::Home;        // ただいまーっ！
    case 53: return Tone::Eager;       // わんちゃん、まってー！
    case 54: return Tone::Cheerful;    // たのしかったね！
    case 55: return Tone::Loving;      // また、いっしょにおでかけしようね。
    case 56: return Tone::Cheerful;    // また、あそぼうねっ！
    case 92: return Tone::Agreeing;    // うんうんっ！
    default: return Tone::Unset;
    }
}

// What fits a line of each tone: the face tones and the clip tones.
struct ToneFit {
    ToneSet faces;
    ToneSet clips;
};

constexpr ToneFit toneFit(Tone t)
{
    using enum Tone;
    switch (t) {
    case Unset: return {0, 0};
    case Cheerful: return {tones(Cheerful, Calm, Proud, Playful, Eager, Shy), tones(Cheerful, Calm, Playful, Proud)};
    case Calm: return {tones(Calm, Cheerful, Tired, Loving), tones(Calm, Cheerful)};
    case Loving: return {tones(Loving, Shy, Calm, Cheerful), tones(Loving, Shy, Calm)};
    case Shy: return {tones(Shy, Flustered, Loving, Cheerful, Calm), tones(Shy, Flustered)};
    case Flustered: return {tones(Flustered, Startled, Shy), tones(Flustered, Startled, Shy, Troubled)};
    case Startled: return {tones(Startled, Flustered, Troubled), tones(Startled, Flustered)};
    case Cross: return {tones(Cross, Flustered, Troubled, Bored), tones(Cross, Flustered, Bored, Startled, Pensive)};
    case Sad: return {tones(Sad, Troubled), tones(Sad, Pensive, Troubled)};
    case Troubled: return {tones(Troubled, Startled, Sad), tones(Troubled, Pensive, Startled, Flustered)};
    case Tired: return {tones(Tired, Troubled, Calm, Sleepy), tones(Troubled, Calm)};
    case Sleepy: return {tones(Sleepy, Tired), 0};
    case Curious: return {tones(Curious, Calm, Cheerful, Troubled), tones(Curious, Cheerful)};
    case Eager: return {tones(Eager, Cheerful, Proud, Calm, Shy), tones(Eager, Cheerful, Proud, Shy)};
    case Playful: return {tones(Playful, Cheerful, Proud), tones(Playful, Cheerful, Calm, Proud, Shy, Bored, Cross)};
    case Proud: return {tones(Proud, Cheerful, Playful), tones(Proud, Cheerful, Playful)};
    case Bored: return {tones(Bored, Cross, Sad), tones(Bored)};
    case Agreeing: return {tones(Cheerful, Calm), tones(Agreeing)};
    case Posing: return {tones(Cheerful, Proud, Playful, Shy), tones(Posing)};
    case Leaving: return {tones(Cheerful, Eager, Calm), tones(Leaving)};
    case Home: return {tones(Cheerful, Calm), tones(Home, Cheerful)};
    case Eating: return {tones(Cheerful, Calm), tones(Eating)};
    case Thanks: return {tones(Shy, Cheerful, Calm), tones(Thanks, Shy)};
    case Inviting: return {tones(Cheerful, Calm, Playful, Eager, Tired), tones(Inviting)};
    case Pensive: return {tones(Curious, Calm, Sad, Troubled, Eager), tones(Pensive)};
    case Sorry: return {tones(Flustered, Sad, Troubled, Shy), tones(Pensive, Flustered, Troubled, Sad)};
    case Brave: return {tones(Troubled, Sad, Eager, Startled), tones(Eager)};
    case Sheepish: return {tones(Flustered, Shy, Troubled), tones(Playful, Shy, Troubled)};
    case Tickled: return {tones(Cheerful, Shy, Playful, Startled), tones(Startled, Flustered, Playful)};
    }
    return {0, 0};
}

constexpr bool faceFits(Tone t, int face)
{
    return face >= 1 && face <= 30 && inSet(toneFit(t).faces, kFaceTones[face]);
}
constexpr bool clipFits(Tone t, int clip)
{
    return t != Tone::Unset && (clip == kNoClip || inSet(toneFit(t).clips, clipTone(clip)));
}

// For messages.
constexpr const char* toneName(Tone t)
{
    constexpr const char* names[] = {"unset",    "cheerful", "calm",    "loving",   "shy",    "flustered",
                                     "startled", "cross",    "sad",     "troubled", "tired",  "sleepy",
                                     "curious",  "eager",    "playful", "proud",    "bored",  "agreeing",
                                     "posing",   "leaving",  "home",    "eating",   "thanks", "inviting",
                                     "pensive",  "sorry",    "brave",   "sheepish", "tickled"};
    static_assert(std::size(names) == kToneCount);
    return names[static_cast<int>(t)];
}

}   // namespace mirel::content
