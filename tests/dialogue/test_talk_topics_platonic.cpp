// The platonic edition's talk: daily talk among 33 entries without the
// last word when she is fond of you, no secret talk, praise entry 5 without
// a present, quarrel's entry 1 first, three tips, the affection step of the
// second draw, fortune among 10 entries and serious talk refused up to
// affection 1 (the topics both editions share are in test_talk_topics.cpp).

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

TEST_F(TalkTopics, DailyTalkEntriesFromStageOne) { expectDailyEntriesFromStageOne(Editions::Platonic, 33); }

TEST_F(TalkTopics, DailyTalkDrawsAmong33FromStageOne)
{
    // The last thirty-fourth of the seconds gives entry 33.
    reset(1);
    EXPECT_EQ(turnAt(1, 34, 34).line, content::talkLineOf(TalkPool::Daily, 33, false));
}

// There is no clip 55: the clip before it plays again.
TEST_F(TalkTopics, DailyTalkStateAtStageFiveOutdoorsPlaysClip55)
{
    const Outcome o = dailyTalkInABadMoodOutdoorsAtStageFive();
    EXPECT_EQ(o.clips, clips({13, 26, 19, 55}, Editions::Platonic));
}

TEST_F(TalkTopics, DailyTalkFondOfYouHasNoLastWord)
{
    const Outcome o = dailyTalkFondOfYou(33);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::Daily, 3));
    EXPECT_EQ(o.clips, clips({10}));
}

// --- the secret talk -------------------------------------------------------------

TEST_F(TalkTopics, SecretTalkDoesNothing)
{
    reset(4);
    game.state().linetext = QStringLiteral("before");
    const Outcome o = turnAt(3, 8, 5);
    EXPECT_EQ(o.line, "before");
    EXPECT_TRUE(o.clips.isEmpty());
    EXPECT_EQ((std::array{o.hvalue, o.mood, o.power}), (std::array{0, 0, 0}));
}

// --- praise, quarrel, advice -----------------------------------------------------

TEST_F(TalkTopics, PraiseEntryFiveWithoutAPresent)
{
    reset(1);
    EXPECT_EQ(turnAt(4, 6, 5).line, content::talkLine(TalkPool::PraisePlatonic, 1));
}

// Entry 1 first, whatever the draw; entry 5 does not exist here.
TEST_F(TalkTopics, QuarrelSaysEntryOneFirst)
{
    for (int k = 1; k <= 8; ++k) {
        reset(1);
        const Outcome o = turnAt(5, 8, k);
        const int clip = k == 7 ? 15 : k == 8 ? 46 : 19;
        const int shown = k == 5 ? 1 : k;
        EXPECT_EQ(o.line, content::talkLine(TalkPool::Quarrel, shown)) << AT(k);
        EXPECT_EQ(o.clips, (k == 1 || k == 5) ? clips({19}) : clips({19, clip})) << AT(k);
    }
}

TEST_F(TalkTopics, AdviceTipsAlwaysEndWithClip14)
{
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

// --- love, fortune, serious talk --------------------------------------------------

// The second draw e = draw(5) comes from the same second.
TEST_F(TalkTopics, LoveAddsTheSecondDrawToALowAffection)
{
    for (int k = 1; k <= 10; ++k) {
        reset(4);
        game.state().affection = 3;
        game.state().outdoor = 1;
        EXPECT_EQ(turnAt(7, 10, k).affection, (k + 1) / 2) << AT(k);
    }
}

TEST_F(TalkTopics, FortuneEntriesAndEntrySevensTwoClips)
{
    expectFortuneEntries(Editions::Platonic, 10);
    // The last eleventh of the seconds: entry 10, for 11 does not exist.
    reset(1);
    EXPECT_EQ(turnAt(8, 11, 11).line, content::talkLine(TalkPool::Fortune, 10));
}

TEST_F(TalkTopics, SeriousTalkRefusal)
{
    for (int affection : {0, 1}) {
        reset(1);
        game.state().affection = static_cast<int16>(affection);
        game.state().outdoor = 1;
        const Outcome o = turnAt(11, 18, 1);
        EXPECT_EQ(o.line, content::talkLine(TalkPool::SeriousRefusal, 1)) << affection;
        EXPECT_EQ(o.face, 17);
        EXPECT_EQ(o.clips, clips({17}));
        EXPECT_EQ(o.mood, -2);
        EXPECT_EQ(o.outdoor, 0);
    }
}

// --- the lines themselves ---------------------------------------------------------

TEST(TalkLines, EveryReachableEntryOfThePlatonicEditionHasALine)
{
    test::expectReachableLines({
        {TalkPool::Daily, 33},
        {TalkPool::DailyState, 2},
        {TalkPool::PraisePlatonic, 1},
        {TalkPool::AdvicePlatonic, 3},
        {TalkPool::Fortune, 10},
        {TalkPool::PlatonicOwn, 9},
        // The full edition's own lines are never taken here.
        {TalkPool::Secret, 0},
        {TalkPool::SecretOutside, 0},
        {TalkPool::SecretClose, 0},
        {TalkPool::Advice, 0},
    });
}

// Every entry of every pool she can end a turn on, counted exactly: the
// full edition's own lines never, quarrel entry 5 and daily entry 34 never,
// and the entries it words its own way only in its own words.
TEST_F(TalkTopics, EveryLineOfEveryPoolCanBeDrawn)
{
    // Two tips of the platonic edition are the full edition's word for word.
    // clang-format off
    const std::map<TalkPool, int> expected = {
        {TalkPool::Daily, 32},        {TalkPool::DailyCostume, 15},  {TalkPool::DailyState, 2},
        {TalkPool::Secret, 0},        {TalkPool::SecretOutside, 0},  {TalkPool::SecretSitting, 0},
        {TalkPool::SecretPosed, 0},   {TalkPool::SecretAsleep, 0},   {TalkPool::SecretClose, 0},
        {TalkPool::Praise, 5},        {TalkPool::PraisePlatonic, 1}, {TalkPool::Quarrel, 7},
        {TalkPool::Advice, 2},        {TalkPool::AdvicePlatonic, 3}, {TalkPool::Love, 3},
        {TalkPool::Fortune, 9},       {TalkPool::Play, 9},           {TalkPool::Serious, 18},
        {TalkPool::SeriousRefusal, 1}, {TalkPool::PlatonicOwn, 9},
    };
    // clang-format on
    EXPECT_EQ(entriesSaidPerPool(), expected);
}

}   // namespace
