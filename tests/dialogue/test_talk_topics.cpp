// The talk topics, entry by entry at pinned seconds: line, face, clips and
// parameter changes, the overrides in their order and each edition's
// differences.

#include "content/talk_lines.h"
#include "content/wardrobe_lookup.h"
#include "dialogue/speech_support.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;
using content::TalkPool;

namespace {

constexpr int kNoClip = -1;

// What one turn of a topic did.
struct Outcome {
    QString line;
    int face;
    QStringList clips;
    int mood, hvalue, affection, power, sets;   // changes
    int hiddenparam;
    int outdoor;
};

// A pool entry as the tables give it.
struct Row {
    int face;
    int clip;
    int mood = 0;
    int power = 0;
};

class TalkTopics : public ::testing::Test {
protected:
    void SetUp() override { game.startAndOpenMain(); }

    // A calm start: no override applies unless a test sets one up.
    void reset(int level)
    {
        GameState& s = game.state();
        s.mood = 40;
        s.hvalue = 20;
        s.affection = 10;
        s.power = 50;
        s.wardrobesets = 3;
        s.level = static_cast<byte>(level);
        s.scene = 0;
        s.outdoor = 0;
        s.hiddenparam = 0;
        s.costume = QStringLiteral("セーラー服");
        s.voiceno = 33;
        s.faceno = 1;
        game.device("Form1.MMControl2").takeLog();
    }

    Outcome turn(int code)
    {
        GameState& s = game.state();
        const GameState before = s;
        RecordingDevice& voice = game.device("Form1.MMControl2");
        const QString lastFile = voice.fileName;
        game.form().talkTopic(code);
        return {s.linetext,
                s.faceno,
                test::clipsPlayed(voice.takeLog(), lastFile),
                s.mood - before.mood,
                s.hvalue - before.hvalue,
                s.affection - before.affection,
                s.power - before.power,
                s.wardrobesets - before.wardrobesets,
                s.hiddenparam,
                s.outdoor};
    }

    Outcome turnAt(int code, int n, int k)
    {
        test::pinDraw(game.time, n, k);
        return turn(code);
    }

    static QStringList clips(const std::vector<int>& numbers) { return test::clipFiles(numbers, "mirel33.wav"); }
    static QStringList clipOf(int clip) { return clip == kNoClip ? QStringList{} : clips({clip}); }

    test::GameFixture game;
};

#define AT(k) "entry " << (k)

// --- daily talk ----------------------------------------------------------------

constexpr Row kDaily[34] = {
    {5, 13},       {3, 20},       {2, 10},       {6, kNoClip}, {4, kNoClip}, {5, 26},  {12, 10},
    {12, 11},      {12, 14},      {14, kNoClip}, {15, 19},     {17, 28},     {17, 15}, {5, 11},
    {5, 10},       {17, 15},      {5, 14},       {5, 16},      {12, 14},     {5, 14},  {4, 20},
    {20, 14},      {21, kNoClip}, {21, kNoClip}, {22, kNoClip}, {27, 25, 2}, {12, 12}, {25, 24},
    {5, 26},       {5, 27},       {28, 11},      {28, 11},     {28, 11},     {30, 0},
};

TEST_F(TalkTopics, DailyTalkEntriesFromStageOne)
{
    const int n = kFullEdition ? 34 : 33;
    for (int k = 1; k <= n; ++k) {
        reset(1);
        const Outcome o = turnAt(1, n, k);
        const Row& row = kDaily[k - 1];
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Daily, k)) << AT(k);
        EXPECT_EQ(o.face, row.face) << AT(k);
        EXPECT_EQ(o.clips, clipOf(row.clip)) << AT(k);
        EXPECT_EQ(o.mood, row.mood) << AT(k);
        EXPECT_EQ((std::array{o.hvalue, o.affection, o.power, o.sets}), (std::array{0, 0, 0, 0})) << AT(k);
    }
}

TEST_F(TalkTopics, DailyTalkDrawsAmong30AtStageZeroAnd34OrNotFromStageOne)
{
    // The last thirtieth of the seconds: entry 30 at stage 0.
    reset(0);
    EXPECT_EQ(turnAt(1, 30, 30).line, content::talkLine(TalkPool::Daily, 30));
    // The last thirty-fourth: entry 34 in the full edition, 33 in the platonic one.
    reset(1);
    EXPECT_EQ(turnAt(1, 34, 34).line, content::talkLine(TalkPool::Daily, kFullEdition ? 34 : 33));
    // Stage 0 never reaches 31..34: those lines only come from the larger draw.
    for (int k = 1; k <= 30; ++k) {
        reset(0);
        EXPECT_EQ(turnAt(1, 30, k).line, content::talkLine(TalkPool::Daily, k)) << AT(k);
    }
}

struct CostumeRow {
    int wardrobeEntry;
    int face;
    int clip;
};
constexpr CostumeRow kCostumeOverrides[15] = {
    {3, 2, 0},   {5, 2, 16},  {16, 4, 20}, {10, 2, 16},  {15, 16, 13}, {14, 7, 15},  {18, 12, 11}, {20, 3, 44},
    {12, 5, 26}, {32, 5, 11}, {19, 2, 31}, {30, 12, 16}, {25, 16, 26}, {26, 18, 26}, {24, 16, 26},
};

// Entry 1 (clip 13) with e = 1: both come from r < 1/30.
void pinEntryOneWithE1(VirtualTime& time)
{
    test::pinClock(time, [](const Clock& c) { return draw(c, 30) == 1 && draw(c, 3) == 1; });
}

TEST_F(TalkTopics, DailyTalkOutfitLinesFollowTheEntrysClip)
{
    for (size_t i = 0; i < std::size(kCostumeOverrides); ++i) {
        const CostumeRow& row = kCostumeOverrides[i];
        reset(0);
        game.state().costume = content::wardrobeLabel(row.wardrobeEntry);
        pinEntryOneWithE1(game.time);
        const Outcome o = turn(1);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyCostume, int(i) + 1)) << "outfit " << row.wardrobeEntry;
        EXPECT_EQ(o.face, row.face) << "outfit " << row.wardrobeEntry;
        EXPECT_EQ(o.clips, clips({13, row.clip})) << "outfit " << row.wardrobeEntry;
    }
}

TEST_F(TalkTopics, DailyTalkOutfitLineNeedsTheThirdDrawToBeOne)
{
    reset(0);
    game.state().costume = QStringLiteral("パジャマ");
    // r in [24/30, 25/30): entry 25 and e = 3.
    const Outcome o = turnAt(1, 30, 25);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::Daily, 25));
    EXPECT_EQ(o.face, 22);
    EXPECT_TRUE(o.clips.isEmpty());
}

TEST_F(TalkTopics, DailyTalkStateOverridesInTheirOrder)
{
    // Bad mood replaces the pajama line.
    reset(0);
    game.state().costume = QStringLiteral("パジャマ");
    game.state().mood = 5;
    pinEntryOneWithE1(game.time);
    Outcome o = turn(1);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 1));
    EXPECT_EQ(o.line, "きょうはなんかキミとは話したくない気分だよ・・・");
    EXPECT_EQ(o.face, 3);
    EXPECT_EQ(o.clips, clips({13, 26, 19}));

    // At stage 5 outdoors the next line replaces that.
    reset(5);
    game.state().costume = QStringLiteral("パジャマ");
    game.state().mood = 5;
    game.state().outdoor = 1;
    test::pinClock(game.time, [](const Clock& c) { return draw(c, 34) == 1; });
    o = turn(1);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 2));
    EXPECT_EQ(o.face, 9);
    EXPECT_EQ(o.clips, clips({13, 26, 19, 55}));

    // Fond of you, and e = 1: the full edition's last word.
    reset(1);
    game.state().affection = 50;
    test::pinClock(game.time, [](const Clock& c) { return draw(c, kFullEdition ? 34 : 33) == 3; });
    o = turn(1);
    if constexpr (kFullEdition) {
        EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 3));
        EXPECT_EQ(o.face, 7);
        EXPECT_EQ(o.clips, clips({10, 28}));
    } else {
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Daily, 3));
        EXPECT_EQ(o.clips, clips({10}));
    }
}

TEST_F(TalkTopics, TwoTurnsInOneSecondGiveTheSameEntry)
{
    reset(1);
    test::pinDraw(game.time, 34, 12);
    const Outcome first = turn(1);
    const Outcome second = turn(1);
    EXPECT_EQ(first.line, second.line);
    EXPECT_EQ(first.face, second.face);
}

// --- the secret talk (full edition) -------------------------------------------

constexpr Row kSecret[8] = {{3, 20}, {4, 19}, {3, 19}, {3, 19}, {3, 19}, {4, 15}, {3, 19}, {4, 20}};

TEST_F(TalkTopics, SecretTalkEntriesAndClosingChanges)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition only";
    for (int k = 1; k <= 8; ++k) {
        reset(2);
        const Outcome o = turnAt(3, 8, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Secret, k)) << AT(k);
        EXPECT_EQ(o.face, kSecret[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip})) << AT(k);
        EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{1, -6 + 2, 1})) << AT(k);
    }
}

TEST_F(TalkTopics, SecretTalkAwayFromTheEverydayPoseAndItsEarlyEnd)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition only";
    constexpr int group[8] = {1, 2, 3, 3, 4, 4, 5, 6};
    constexpr Row outside[6] = {{7, 20}, {10, 5}, {7, 46}, {4, 19}, {10, 19}, {8, 8}};
    for (int k = 1; k <= 8; ++k) {
        reset(0);
        game.state().scene = 3;
        const Outcome o = turnAt(3, 8, k);
        const Row& row = outside[group[k - 1] - 1];
        EXPECT_EQ(o.line, content::talkLine(TalkPool::SecretOutside, group[k - 1])) << AT(k);
        EXPECT_EQ(o.face, row.face) << AT(k);
        EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip, row.clip})) << AT(k);
    }
    for (int k = 1; k <= 8; ++k) {
        reset(4);
        const Outcome o = turnAt(3, 8, k);
        EXPECT_EQ(o.face, 9) << AT(k);
        if (k <= 2) {
            EXPECT_EQ(o.line, content::talkLine(TalkPool::SecretClose, 1)) << AT(k);
            EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip, 55})) << AT(k);
            EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{1, -6 + 4, 1})) << AT(k);
        } else {
            // Ends at once: no parameter changes at all.
            EXPECT_EQ(o.line, content::talkLine(TalkPool::SecretClose, 2)) << AT(k);
            EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip, 55, 55})) << AT(k);
            EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{0, 0, 0})) << AT(k);
        }
    }
}

TEST_F(TalkTopics, SecretTalkDoesNothingInThePlatonicEdition)
{
    if constexpr (kFullEdition)
        GTEST_SKIP() << "platonic edition only";
    reset(4);
    game.state().linetext = QStringLiteral("before");
    const Outcome o = turnAt(3, 8, 5);
    EXPECT_EQ(o.line, "before");
    EXPECT_TRUE(o.clips.isEmpty());
    EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{0, 0, 0}));
}

// --- praise, quarrel, advice -----------------------------------------------------

TEST_F(TalkTopics, PraiseEntriesAlwaysCostThreeOfHvalueAndEntryFiveOpensThePresent)
{
    constexpr Row praise[6] = {{6, 0, 2}, {5, 10, 2}, {21, 20, -1}, {4, 20, -5}, {12, 23}, {21, 17, -1}};
    for (int k = 1; k <= 6; ++k) {
        reset(1);
        const Outcome o = turnAt(4, 6, k);
        const QString line = k == 5 && !kFullEdition ? content::talkLine(TalkPool::PraisePlatonic, 1)
                                                     : content::talkLine(TalkPool::Praise, k);
        EXPECT_EQ(o.line, line) << AT(k);
        EXPECT_EQ(o.face, praise[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clips({praise[k - 1].clip})) << AT(k);
        EXPECT_EQ(o.mood, praise[k - 1].mood) << AT(k);
        EXPECT_EQ(o.hvalue, -3) << AT(k);
        EXPECT_EQ(o.hiddenparam, k == 5 ? 1 : 0) << AT(k);
    }
    // In a very good mood praise costs one more point.
    reset(1);
    game.state().mood = 70;
    EXPECT_EQ(turnAt(4, 6, 1).mood, 2 - 1);
}

TEST_F(TalkTopics, QuarrelEntriesAndClosingChanges)
{
    for (int k = 1; k <= 8; ++k) {
        reset(1);
        const Outcome o = turnAt(5, 8, k);
        const int own = k == 7 ? -3 : k == 8 ? -2 : 0;
        const int clip = k == 7 ? 15 : k == 8 ? 46 : 19;
        // The platonic edition says entry 1 first; it has no entry 5.
        const int shown = !kFullEdition && k == 5 ? 1 : k;
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Quarrel, shown)) << AT(k);
        EXPECT_EQ(o.face, k >= 7 ? 7 : 3) << AT(k);
        if constexpr (kFullEdition)
            EXPECT_EQ(o.clips, clips({clip})) << AT(k);
        else
            EXPECT_EQ(o.clips, (k == 1 || k == 5) ? clips({19}) : clips({19, clip})) << AT(k);
        EXPECT_EQ((std::array{o.mood, o.hvalue, o.power, o.sets}), (std::array{own - 2, 1, 1, -1})) << AT(k);
    }
    reset(1);
    game.state().wardrobesets = 0;
    EXPECT_EQ(turnAt(5, 8, 2).sets, 0);
}

TEST_F(TalkTopics, AdviceTipsAlwaysEndWithClip14)
{
    if constexpr (kFullEdition) {
        constexpr int faces[18] = {1, 22, 1, 1, 12, 3, 1, 22, 2, 2, 12, 20, 21, 12, 2, 2, 3, 3};
        for (int k = 1; k <= 18; ++k) {
            reset(1);
            const Outcome o = turnAt(6, 18, k);
            EXPECT_EQ(o.line, content::talkLine(TalkPool::Advice, k)) << AT(k);
            EXPECT_EQ(o.face, faces[k - 1]) << AT(k);
            EXPECT_EQ(o.clips, clips({14})) << AT(k);
            EXPECT_EQ((std::array{o.power, o.mood}), (std::array{-2, -2})) << AT(k);
        }
    } else {
        constexpr int tip[5] = {1, 2, 3, 1, 1};
        constexpr int faces[5] = {1, 20, 12, 1, 1};
        for (int d = 1; d <= 5; ++d) {
            reset(1);
            const Outcome o = turnAt(6, 5, d);
            EXPECT_EQ(o.line, content::talkLine(TalkPool::AdvicePlatonic, tip[d - 1])) << AT(d);
            EXPECT_EQ(o.face, faces[d - 1]) << AT(d);
            EXPECT_EQ(o.clips, clips({14})) << AT(d);
            EXPECT_EQ((std::array{o.power, o.mood}), (std::array{-2, -2})) << AT(d);
        }
    }
}

// --- love, fortune, play -------------------------------------------------------

TEST_F(TalkTopics, LoveEntriesAndTheAffectionStep)
{
    constexpr Row love[10] = {{5, 12}, {5, 43}, {12, 12}, {12, 12}, {12, 14},
                              {12, 43}, {2, 12}, {2, 25},  {2, 43},  {5, 23}};
    for (int k = 1; k <= 10; ++k) {
        reset(4);
        game.state().affection = 3;
        game.state().outdoor = 1;
        const Outcome o = turnAt(7, 10, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Love, k)) << AT(k);
        EXPECT_EQ(o.face, love[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clips({love[k - 1].clip})) << AT(k);
        // The platonic edition's second draw e = draw(5) comes from the same second.
        const int step = kFullEdition ? 1 : (k + 1) / 2;
        EXPECT_EQ((std::array{o.affection, o.mood, o.hvalue, o.outdoor}), (std::array{step, 1, -4, 0})) << AT(k);
    }
    reset(4);
    game.state().affection = 6;
    EXPECT_EQ(turnAt(7, 10, 10).affection, 0);
}

TEST_F(TalkTopics, FortuneEntriesAndEntrySevensTwoClips)
{
    constexpr Row fortune[11] = {{5, 25, 1},       {4, kNoClip, -3},  {6, kNoClip}, {16, kNoClip, 2},
                                 {16, 11, 1},      {14, kNoClip},     {5, 10},      {17, kNoClip, -3},
                                 {6, kNoClip, -3}, {16, 25},          {28, 26}};
    const int n = kFullEdition ? 11 : 10;
    for (int k = 1; k <= n; ++k) {
        reset(1);
        const Outcome o = turnAt(8, n, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Fortune, k)) << AT(k);
        EXPECT_EQ(o.face, fortune[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, k == 7 ? clips({10, 25}) : clipOf(fortune[k - 1].clip)) << AT(k);
        EXPECT_EQ((std::array{o.mood, o.power, o.sets}), (std::array{fortune[k - 1].mood, -1, 1})) << AT(k);
    }
    // The last eleventh of the seconds: entry 11, or 10 where it does not exist.
    reset(1);
    EXPECT_EQ(turnAt(8, 11, 11).line, content::talkLine(TalkPool::Fortune, kFullEdition ? 11 : 10));
}

TEST_F(TalkTopics, PlayEntriesAndClosingChanges)
{
    constexpr Row play[9] = {{28, 25, 0, -2}, {26, 16, 0, -5}, {12, 16}, {25, 28}, {5, 16},
                             {12, 16},        {23, 16},        {26, 20, 0, -5}, {29, 24}};
    for (int k = 1; k <= 9; ++k) {
        reset(1);
        const Outcome o = turnAt(9, 9, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Play, k)) << AT(k);
        EXPECT_EQ(o.face, play[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clips({play[k - 1].clip})) << AT(k);
        EXPECT_EQ((std::array{o.power, o.mood, o.sets}), (std::array{play[k - 1].power - 2, 1, 1})) << AT(k);
    }
}

// --- serious talk -----------------------------------------------------------------

TEST_F(TalkTopics, SeriousTalkEntries)
{
    constexpr Row serious[18] = {
        {5, 16, 3},  {16, 16, 1},      {17, kNoClip, 2}, {17, kNoClip, 2}, {18, 16, 2},      {16, 16, 1},
        {15, 16, 1}, {2, kNoClip, 2},  {18, 15},         {15, kNoClip},    {15, 19},         {21, kNoClip},
        {15, 16, 1}, {2, 25},          {18, 15, 2},      {18, kNoClip, 2}, {2, kNoClip, 2},  {2, 19, 2},
    };
    for (int k = 1; k <= 18; ++k) {
        reset(1);
        game.state().outdoor = 1;
        const Outcome o = turnAt(11, 18, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Serious, k)) << AT(k);
        EXPECT_EQ(o.face, serious[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clipOf(serious[k - 1].clip)) << AT(k);
        EXPECT_EQ(o.mood, serious[k - 1].mood + 1) << AT(k);
        EXPECT_EQ(o.outdoor, 0) << AT(k);
    }
}

TEST_F(TalkTopics, SeriousTalkRefusal)
{
    for (int affection : {0, 1}) {
        reset(1);
        game.state().affection = static_cast<int16>(affection);
        game.state().outdoor = 1;
        const Outcome o = turnAt(11, 18, 1);
        const bool refuses = affection == 0 || !kFullEdition;
        if (refuses) {
            EXPECT_EQ(o.line, content::talkLine(TalkPool::SeriousRefusal, 1)) << affection;
            EXPECT_EQ(o.face, 17);
            EXPECT_EQ(o.clips, clips({17}));
            EXPECT_EQ(o.mood, -2);
        } else {
            EXPECT_EQ(o.line, content::talkLine(TalkPool::Serious, 1)) << affection;
            EXPECT_EQ(o.mood, 3 + 1);
        }
        EXPECT_EQ(o.outdoor, 0);
    }
}

// --- through the dispatch -------------------------------------------------------

TEST_F(TalkTopics, ChoosingATopicShowsItsLineAndFace)
{
    reset(1);
    Form1& f = game.form();
    f.buttonClick(QStringLiteral("Command2"));
    ASSERT_TRUE(f.List1.items.contains(QStringLiteral("ほめる")));
    test::pinDraw(game.time, 6, 2);
    f.List1.select(QStringLiteral("ほめる"));
    f.listClick(QStringLiteral("List1"));
    EXPECT_EQ(game.state().linetext, content::talkLine(TalkPool::Praise, 2));
    EXPECT_EQ(game.state().faceno, 5);
    EXPECT_EQ(f.Label1.caption.section(QChar('\r'), 0, 0),
              content::talkLine(TalkPool::Praise, 2).section(QChar(0x3000), 0, 0) + QChar(0x3000));
    EXPECT_TRUE(f.List1.items.isEmpty());
    EXPECT_EQ(f.Timer1.interval(), 8000);
}

// --- the lines themselves ---------------------------------------------------------

TEST(TalkLines, EveryReachableEntryHasALine)
{
    struct Reach {
        TalkPool pool;
        int entries;   // the entries the rules of this edition can take
    };
    const Reach reach[] = {
        {TalkPool::Daily, kFullEdition ? 34 : 33},
        {TalkPool::DailyCostume, 15},
        {TalkPool::DailyState, kFullEdition ? 3 : 2},
        {TalkPool::Secret, kFullEdition ? 8 : 0},
        {TalkPool::SecretOutside, kFullEdition ? 6 : 0},
        {TalkPool::SecretClose, kFullEdition ? 2 : 0},
        {TalkPool::Praise, 6},
        {TalkPool::PraisePlatonic, kFullEdition ? 0 : 1},
        {TalkPool::Quarrel, 8},
        {TalkPool::Advice, kFullEdition ? 18 : 0},
        {TalkPool::AdvicePlatonic, kFullEdition ? 0 : 3},
        {TalkPool::Love, 10},
        {TalkPool::Fortune, kFullEdition ? 11 : 10},
        {TalkPool::Play, 9},
        {TalkPool::Serious, 18},
        {TalkPool::SeriousRefusal, 1},
    };
    for (const Reach& r : reach) {
        EXPECT_GE(content::talkPoolSize(r.pool), r.entries) << int(r.pool);
        for (int k = 1; k <= r.entries; ++k) {
            const QString line = content::talkLine(r.pool, k);
            EXPECT_FALSE(line.trimmed().isEmpty()) << "pool " << int(r.pool) << AT(k);
            // At most two breaks: the speech label shows three lines.
            EXPECT_LE(line.count(QChar(0x3000)), 2) << line.toStdString();
            EXPECT_FALSE(line.contains(QChar('"')) || line.contains(QChar(','))) << line.toStdString();
        }
    }
}

} // namespace
