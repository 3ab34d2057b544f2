// The full edition's talk: daily talk among 34 entries and its last word
// when she is fond of you, the secret talk, the present in praise entry 5,
// every quarrel line, 18 tips, the affection step of one, fortune entry 11
// and serious talk from affection 1 (the topics both editions share are in
// test_talk_topics.cpp).

#include "dialogue/talk_topics_support.h"

#include <gtest/gtest.h>

using namespace mirel;
using content::TalkPool;

namespace {

using test::Editions;
using test::Outcome;
using test::Row;
using test::TalkTopics;

// --- daily talk ----------------------------------------------------------------

TEST_F(TalkTopics, DailyTalkEntriesFromStageOne) { expectDailyEntriesFromStageOne(Editions::Full, 34); }

TEST_F(TalkTopics, DailyTalkDrawsAmong34FromStageOne)
{
    // The last thirty-fourth: entry 34.
    reset(1);
    EXPECT_EQ(turnAt(1, 34, 34).line, content::talkLine(TalkPool::Daily, 34));
}

TEST_F(TalkTopics, DailyTalkStateAtStageFiveOutdoorsPlaysClip55)
{
    const Outcome o = dailyTalkInABadMoodOutdoorsAtStageFive();
    EXPECT_EQ(o.clips, clips({13, 26, 19, 55}, Editions::Full));
}

// Fond of you, and e = 1: the full edition's last word.
TEST_F(TalkTopics, DailyTalkFondOfYouHasTheLastWord)
{
    const Outcome o = dailyTalkFondOfYou(34);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 3));
    EXPECT_EQ(o.face, 7);
    EXPECT_EQ(o.clips, clips({10, 28}));
}

// --- the secret talk -------------------------------------------------------------

constexpr Row kSecret[8] = {{3, 20}, {4, 19}, {3, 19}, {3, 19}, {3, 19}, {4, 15}, {3, 19}, {4, 20}};

TEST_F(TalkTopics, SecretTalkEntriesAndClosingChanges)
{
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
    constexpr int group[8] = {1, 2, 3, 3, 4, 4, 5, 6};
    constexpr Row outside[6] = {{7, 20}, {10, 5}, {7, 46}, {4, 19}, {10, 19}, {8, 8}};
    for (int k = 1; k <= 8; ++k) {
        reset(0);
        game.state().scene = 6;
        game.state().outdoor = 1;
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
            EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip, 55}, Editions::Full)) << AT(k);
            EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{1, -6 + 4, 1})) << AT(k);
        } else {
            // Ends at once: no parameter changes at all.
            EXPECT_EQ(o.line, content::talkLine(TalkPool::SecretClose, 2)) << AT(k);
            EXPECT_EQ(o.clips, clips({kSecret[k - 1].clip, 55, 55}, Editions::Full)) << AT(k);
            EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{0, 0, 0})) << AT(k);
        }
    }
    // Close to you but out of doors, or in a pose at home, she keeps the
    // secret for home: the same faces, clips and changes, other words.
    for (const auto& [scene, outdoor] : {std::pair{6, 1}, std::pair{0, 1}, std::pair{4, 0}, std::pair{2, 0}}) {
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(testing::Message() << "scene " << scene << ", outdoor " << outdoor);
            reset(4);
            game.state().scene = static_cast<int16>(scene);
            game.state().outdoor = static_cast<byte>(outdoor);
            const Outcome o = turnAt(3, 8, k);
            EXPECT_EQ(o.face, 9) << AT(k);
            EXPECT_EQ(o.line, content::talkLine(TalkPool::SecretClose, k <= 2 ? 3 : 4)) << AT(k);
        }
    }
}

// At home away from the everyday pose she answers by what she is doing,
// out of doors as above; asleep she talks in her sleep, without a clip,
// even at the stage of confidences (which then still ends the talk).
TEST_F(TalkTopics, SecretTalkAnswersByWhereSheIsAndWhatSheIsDoing)
{
    struct Case {
        const char* name;
        int scene, outdoor, level;
        TalkPool pool;   // Secret: the drawn entry stands
    };
    const Case cases[] = {
        {"at ease out of doors", 0, 1, 0, TalkPool::Secret},
        {"sitting", 4, 0, 0, TalkPool::SecretSitting},
        {"shy", 2, 0, 0, TalkPool::SecretPosed},
        {"striking a pose", 3, 0, 0, TalkPool::SecretPosed},
        {"busy", 5, 0, 0, TalkPool::SecretPosed},
        {"changed clothes out of doors", 1, 1, 0, TalkPool::SecretOutside},
        {"asleep", 8, 0, 0, TalkPool::SecretAsleep},
        {"asleep at stage 4", 8, 0, 4, TalkPool::SecretAsleep},
    };
    constexpr int outsideGroup[8] = {1, 2, 3, 3, 4, 4, 5, 6};
    for (const Case& c : cases) {
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << AT(k));
            reset(c.level);
            game.state().scene = static_cast<int16>(c.scene);
            game.state().outdoor = static_cast<byte>(c.outdoor);
            const Outcome o = turnAt(3, 8, k);
            const int entry = c.pool == TalkPool::Secret          ? k
                              : c.pool == TalkPool::SecretOutside ? outsideGroup[k - 1]
                                                                  : (k <= 4 ? 1 : 2);
            const content::TalkRow* row = content::talkRow(c.pool, entry);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(o.line, QString::fromUtf16(row->line));
            EXPECT_EQ(o.face, row->face);
            if (c.pool == TalkPool::SecretAsleep) {
                EXPECT_EQ(o.clips, QStringList{});
                if (c.level >= 4 && k >= 3) {
                    EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{0, 0, 0}));
                }
            } else {
                const int first = kSecret[k - 1].clip;
                EXPECT_EQ(o.clips, c.pool == TalkPool::Secret ? clips({first}) : clips({first, row->clip}));
            }
        }
    }
}

// --- praise, quarrel, advice -----------------------------------------------------

TEST_F(TalkTopics, PraiseEntryFiveMentionsThePresent)
{
    reset(1);
    EXPECT_EQ(turnAt(4, 6, 5).line, content::talkLine(TalkPool::Praise, 5));
}

TEST_F(TalkTopics, QuarrelSaysTheDrawnEntry)
{
    for (int k = 1; k <= 8; ++k) {
        reset(1);
        const Outcome o = turnAt(5, 8, k);
        const int clip = k == 7 ? 15 : k == 8 ? 46 : 19;
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Quarrel, k)) << AT(k);
        EXPECT_EQ(o.clips, clips({clip})) << AT(k);
    }
}

TEST_F(TalkTopics, AdviceTipsAlwaysEndWithClip14)
{
    constexpr int faces[18] = {1, 22, 1, 1, 12, 3, 1, 22, 2, 2, 12, 20, 21, 12, 2, 2, 3, 3};
    for (int k = 1; k <= 18; ++k) {
        reset(1);
        const Outcome o = turnAt(6, 18, k);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Advice, k)) << AT(k);
        EXPECT_EQ(o.face, faces[k - 1]) << AT(k);
        EXPECT_EQ(o.clips, clips({14})) << AT(k);
        EXPECT_EQ((std::array{o.power, o.mood}), (std::array{-2, -2})) << AT(k);
    }
}

// --- love, fortune, serious talk --------------------------------------------------

TEST_F(TalkTopics, LoveAddsOneToALowAffection)
{
    for (int k = 1; k <= 10; ++k) {
        reset(4);
        game.state().affection = 3;
        game.state().outdoor = 1;
        EXPECT_EQ(turnAt(7, 10, k).affection, 1) << AT(k);
    }
}

TEST_F(TalkTopics, FortuneEntriesAndEntrySevensTwoClips)
{
    expectFortuneEntries(Editions::Full, 11);
    // The last eleventh of the seconds: entry 11.
    reset(1);
    EXPECT_EQ(turnAt(8, 11, 11).line, content::talkLine(TalkPool::Fortune, 11));
}

TEST_F(TalkTopics, SeriousTalkRefusal)
{
    for (int affection : {0, 1}) {
        reset(1);
        game.state().affection = static_cast<int16>(affection);
        game.state().outdoor = 1;
        const Outcome o = turnAt(11, 18, 1);
        if (affection == 0) {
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

// --- the lines themselves ---------------------------------------------------------

TEST(TalkLines, EveryReachableEntryOfTheFullEditionHasALine)
{
    test::expectReachableLines({
        {TalkPool::Daily, 34},
        {TalkPool::DailyState, 3},
        {TalkPool::Secret, 8},
        {TalkPool::SecretOutside, 6},
        {TalkPool::SecretSitting, 2},
        {TalkPool::SecretPosed, 2},
        {TalkPool::SecretAsleep, 2},
        {TalkPool::SecretClose, 2},
        {TalkPool::Advice, 18},
        {TalkPool::Fortune, 11},
        // The platonic edition's own lines are never taken here.
        {TalkPool::PraisePlatonic, 0},
        {TalkPool::AdvicePlatonic, 0},
    });
}

// Every entry of every pool she can end a turn on, counted exactly: a line
// that no draw in no state reaches, or one the edition should never say,
// shows here.
TEST_F(TalkTopics, EveryLineOfEveryPoolCanBeDrawn)
{
    // Two tips of the platonic edition are the full edition's word for word.
    // clang-format off
    const std::map<TalkPool, int> expected = {
        {TalkPool::Daily, 34},        {TalkPool::DailyCostume, 15},  {TalkPool::DailyState, 3},
        {TalkPool::Secret, 8},        {TalkPool::SecretOutside, 6},  {TalkPool::SecretSitting, 2},
        {TalkPool::SecretPosed, 2},   {TalkPool::SecretAsleep, 2},   {TalkPool::SecretClose, 4},
        {TalkPool::Praise, 6},        {TalkPool::PraisePlatonic, 0}, {TalkPool::Quarrel, 8},
        {TalkPool::Advice, 18},       {TalkPool::AdvicePlatonic, 2}, {TalkPool::Love, 10},
        {TalkPool::Fortune, 11},      {TalkPool::Play, 9},           {TalkPool::Serious, 18},
        {TalkPool::SeriousRefusal, 1}, {TalkPool::PlatonicOwn, 0},
    };
    // clang-format on
    EXPECT_EQ(entriesSaidPerPool(), expected);
}

}   // namespace
