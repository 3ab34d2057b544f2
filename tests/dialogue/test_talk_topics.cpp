// The talk topics both editions share, entry by entry at pinned seconds:
// line, face, clips and parameter changes, and the overrides in their
// order. Each edition's own topics and differences are in
// test_talk_topics_full.cpp and test_talk_topics_platonic.cpp.

#include "content/sound_tables.h"
#include "content/talk_lines.h"
#include "content/wardrobe_lookup.h"
#include "dialogue/talk.h"
#include "dialogue/talk_topics_support.h"

#include <gtest/gtest.h>
#include <map>

using namespace mirel;
using content::TalkPool;

namespace {

using test::Editions;
using test::kNoClip;
using test::Outcome;
using test::Row;
using test::TalkTopics;

// --- daily talk ----------------------------------------------------------------

// Entries 1..30 at stage 0; from stage 1 the edition's larger draw
// (test_talk_topics_full.cpp, test_talk_topics_platonic.cpp).
TEST_F(TalkTopics, DailyTalkDrawsAmong30AtStageZero)
{
    // The last thirtieth of the seconds: entry 30 at stage 0.
    reset(0);
    EXPECT_EQ(turnAt(1, 30, 30).line, content::talkLine(TalkPool::Daily, 30));
    // Stage 0 never reaches 31..34: those lines only come from the larger draw.
    for (int k = 1; k <= 30; ++k) {
        reset(0);
        EXPECT_EQ(turnAt(1, 30, k).line, content::talkLine(TalkPool::Daily, k)) << AT(k);
    }
}

// With e = 1 the outfit she wears may add its own line after the entry's
// clip: each outfit line belongs to one outfit of the wardrobe and changes
// nothing but what she says; an outfit without a line leaves the entry as
// it is.
TEST_F(TalkTopics, DailyTalkOutfitLinesFollowTheEntrysClip)
{
    reset(0);
    pinEntryOneWithE1();
    const Outcome plain = turn(1);   // the sailor suit has no outfit line
    ASSERT_EQ(plain.line, content::talkLine(TalkPool::Daily, 1));
    ASSERT_EQ(plain.clips.size(), 1);
    const int lines = content::talkPoolSize(TalkPool::DailyCostume);
    std::map<int, int> outfitOfLine;
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        reset(0);
        game.state().costume = QString::fromUtf16(entry.label);
        pinEntryOneWithE1();
        const Outcome o = turn(1);
        if (o.line == plain.line) {
            EXPECT_EQ(o, plain) << "outfit " << entry.number;
            continue;
        }
        int k = 1;
        while (k <= lines && content::talkLine(TalkPool::DailyCostume, k) != o.line)
            ++k;
        ASSERT_LE(k, lines) << "outfit " << entry.number << " says " << o.line.toStdString();
        EXPECT_TRUE(outfitOfLine.emplace(k, entry.number).second)
            << "outfit line " << k << " for outfits " << outfitOfLine[k] << " and " << entry.number;
        EXPECT_TRUE(o.face >= 1 && o.face <= 30) << "outfit " << entry.number << ": face " << o.face;
        ASSERT_EQ(o.clips.size(), 2) << "outfit " << entry.number;
        EXPECT_EQ(o.clips.first(), plain.clips.first()) << "outfit " << entry.number << ": the entry's clip first";
        EXPECT_EQ(o.clips.last(), clipFileOf(o, Editions::Both)) << "outfit " << entry.number;
        EXPECT_EQ((std::array{o.mood, o.hvalue, o.affection, o.power, o.sets}),
                  (std::array{plain.mood, plain.hvalue, plain.affection, plain.power, plain.sets}))
            << "outfit " << entry.number;
    }
    EXPECT_EQ(int(outfitOfLine.size()), lines) << "every outfit line has its outfit";
}

TEST_F(TalkTopics, DailyTalkOutfitLineNeedsTheThirdDrawToBeOne)
{
    // r in [24/30, 25/30): entry 25 and e = 3.
    reset(0);
    const Outcome inSailorSuit = turnAt(1, 30, 25);
    reset(0);
    game.state().costume = QStringLiteral("パジャマ");
    const Outcome o = turnAt(1, 30, 25);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::Daily, 25));
    EXPECT_EQ(o, inSailorSuit) << "the entry as in an outfit without a line";
}

// Their clips and the full edition's last word: test_talk_topics_full.cpp,
// test_talk_topics_platonic.cpp.
TEST_F(TalkTopics, DailyTalkStateOverridesInTheirOrder)
{
    // Bad mood replaces the pajama line.
    reset(0);
    game.state().costume = QStringLiteral("パジャマ");
    game.state().mood = 5;
    pinEntryOneWithE1();
    Outcome o = turn(1);
    EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 1));
    EXPECT_EQ(o.line, "きょうはなんかキミとは話したくない気分だよ・・・");
    EXPECT_EQ(o.face, 3);
    EXPECT_EQ(o.clips, clips({13, 26, 19}));

    // At stage 5 outdoors the next line replaces that.
    o = dailyTalkInABadMoodOutdoorsAtStageFive();
    EXPECT_EQ(o.line, content::talkLine(TalkPool::DailyState, 2));
    EXPECT_EQ(o.face, 9);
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

// --- praise, quarrel -------------------------------------------------------------

// Entry 5's line: test_talk_topics_full.cpp, test_talk_topics_platonic.cpp.
TEST_F(TalkTopics, PraiseEntriesAlwaysCostThreeOfHvalueAndEntryFiveOpensThePresent)
{
    constexpr Row praise[6] = {{6, 0, 2}, {5, 10, 2}, {21, 20, -1}, {4, 20, -5}, {12, 23}, {21, 17, -1}};
    for (int k = 1; k <= 6; ++k) {
        reset(1);
        const Outcome o = turnAt(4, 6, k);
        if (k != 5) {
            EXPECT_EQ(o.line, content::talkLine(TalkPool::Praise, k)) << AT(k);
        }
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

// Her lines and clips: test_talk_topics_full.cpp, test_talk_topics_platonic.cpp.
TEST_F(TalkTopics, QuarrelEntriesAndClosingChanges)
{
    for (int k = 1; k <= 8; ++k) {
        reset(1);
        const Outcome o = turnAt(5, 8, k);
        const int own = k == 7 ? -3 : k == 8 ? -2 : 0;
        EXPECT_EQ(o.face, k >= 7 ? 7 : 3) << AT(k);
        EXPECT_EQ((std::array{o.mood, o.hvalue, o.power, o.sets}), (std::array{own - 2, 1, 1, -1})) << AT(k);
    }
    reset(1);
    game.state().wardrobesets = 0;
    EXPECT_EQ(turnAt(5, 8, 2).sets, 0);
}

// --- love, play -------------------------------------------------------------------

// The affection step: test_talk_topics_full.cpp, test_talk_topics_platonic.cpp.
TEST_F(TalkTopics, LoveEntriesAndTheAffectionStep)
{
    constexpr Row love[10] = {{5, 12},  {5, 43}, {12, 12}, {12, 12}, {12, 14},
                              {12, 43}, {2, 12}, {2, 25},  {2, 43},  {5, 23}};
    for (int k = 1; k <= 10; ++k) {
        reset(4);
        game.state().affection = 3;
        game.state().outdoor = 1;
        const Outcome o = turnAt(7, 10, k);
        EXPECT_EQ(o.line, content::talkLineOf(TalkPool::Love, k, talk::kTalkEdition.fullWording)) << AT(k);
        EXPECT_EQ(o.face, love[k - 1].face) << AT(k);
        EXPECT_EQ(o.clips, clips({love[k - 1].clip})) << AT(k);
        EXPECT_EQ((std::array{o.mood, o.hvalue, o.outdoor}), (std::array{1, -4, 0})) << AT(k);
    }
    reset(4);
    game.state().affection = 6;
    EXPECT_EQ(turnAt(7, 10, 10).affection, 0);
}

TEST_F(TalkTopics, PlayEntriesAndClosingChanges)
{
    constexpr Row play[9] = {{28, 25, 0, -2}, {26, 16, 0, -5}, {12, 16},        {25, 28}, {5, 16},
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
    // clang-format off
    constexpr Row serious[18] = {
        {5, 16, 3},  {16, 16, 1},      {17, kNoClip, 2}, {17, kNoClip, 2}, {18, 16, 2},      {16, 16, 1},
        {15, 16, 1}, {2, kNoClip, 2},  {18, 15},         {15, kNoClip},    {15, 19},         {21, kNoClip},
        {15, 16, 1}, {2, 25},          {18, 15, 2},      {18, kNoClip, 2}, {2, kNoClip, 2},  {2, 19, 2},
    };
    // clang-format on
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

// The pools both editions draw alike; each edition's own in
// test_talk_topics_full.cpp and test_talk_topics_platonic.cpp.
TEST(TalkLines, EveryReachableEntryHasALine)
{
    test::expectReachableLines({
        {TalkPool::DailyCostume, 15},
        {TalkPool::Praise, 6},
        {TalkPool::Quarrel, 8},
        {TalkPool::Love, 10},
        {TalkPool::Play, 9},
        {TalkPool::Serious, 18},
        {TalkPool::SeriousRefusal, 1},
    });
}

// Every row is said with a face she has and a clip the table knows; only the
// outfit lines name a wardrobe entry, and each names one.
TEST(TalkLines, EveryRowHasAFaceAClipAndOnlyOutfitLinesAnOutfit)
{
    for (TalkPool pool : content::kAllTalkPools) {
        for (int k = 1; k <= content::talkPoolSize(pool); ++k) {
            SCOPED_TRACE(content::talkLine(pool, k).toStdString());
            const content::TalkRow* row = content::talkRow(pool, k);
            ASSERT_NE(row, nullptr);
            EXPECT_GE(row->face, 1);
            EXPECT_LE(row->face, 30);
            if (row->clip > 0)
                EXPECT_FALSE(content::voiceFile(row->clip, true).isEmpty());
            else
                EXPECT_TRUE(row->clip == 0 || row->clip == content::kNoClip);
            if (pool == TalkPool::DailyCostume)
                EXPECT_FALSE(content::wardrobeLabel(row->wardrobeEntry).isEmpty());
            else
                EXPECT_EQ(row->wardrobeEntry, 0);
        }
        EXPECT_EQ(content::talkRow(pool, 0), nullptr);
        EXPECT_EQ(content::talkRow(pool, content::talkPoolSize(pool) + 1), nullptr);
    }
}

}   // namespace
