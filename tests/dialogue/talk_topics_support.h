#pragma once
// The talk topics' program and one turn of a topic at a pinned second: what
// the turn said, showed and played, and how the parameters moved. The
// topics both editions share are tested in test_talk_topics.cpp, each
// edition's own in test_talk_topics_full.cpp and test_talk_topics_platonic.cpp.

#include "content/talk_lines.h"
#include "content/wardrobe_lookup.h"
#include "dialogue/speech_support.h"
#include "support/game_fixture.h"

#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

namespace mirel::test {

inline constexpr int kNoClip = -1;

// What one turn of a topic did.
struct Outcome {
    QString line;
    int face;
    QStringList clips;
    int mood, hvalue, affection, power, sets;   // changes
    int hiddenparam;
    int outdoor;
    int voiceno;   // the last clip number she was given
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{" << o.line.toStdString() << ", face " << o.face << ", clips " << o.clips.join(' ').toStdString()
        << ", mood " << o.mood << ", hvalue " << o.hvalue << ", affection " << o.affection << ", power " << o.power
        << ", sets " << o.sets << "}";
}

// A pool entry: face, clip and its own changes.
struct Row {
    int face;
    int clip;
    int mood = 0;
    int power = 0;
};

#define AT(k) "entry " << (k)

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
                clipsPlayed(voice.takeLog(), lastFile),
                s.mood - before.mood,
                s.hvalue - before.hvalue,
                s.affection - before.affection,
                s.power - before.power,
                s.wardrobesets - before.wardrobesets,
                s.hiddenparam,
                s.outdoor,
                s.voiceno};
    }

    Outcome turnAt(int code, int n, int k)
    {
        pinDraw(game.time, n, k);
        return turn(code);
    }

    // Entry 1 (clip 13) with e = 1: both come from r < 1/30.
    void pinEntryOneWithE1()
    {
        pinClock(game.time, [](const Clock& c) { return draw(c, 30) == 1 && draw(c, 3) == 1; });
    }

    static QStringList clips(const std::vector<int>& numbers, Editions editions = Editions::Both)
    {
        return clipFiles(editions, numbers, QStringLiteral("mirel33.wav"));
    }
    static QStringList clipOf(int clip) { return clip == kNoClip ? QStringList{} : clips({clip}); }

    // The clip file of the number she was given last, in `editions`; a
    // number without a file there fails.
    static QString clipFileOf(const Outcome& o, Editions editions)
    {
        const QString file =
            forEditions(editions, [&o](bool fullEdition) { return content::voiceFile(o.voiceno, fullEdition); });
        EXPECT_FALSE(file.isEmpty()) << "clip " << o.voiceno << " has no file";
        EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(MIREL_PROGRAM_DIR)).filePath(file))) << file.toStdString();
        return file;
    }

    // Daily talk from stage 1, where `editions` draws among `entries`: entry
    // k says line k with a face of hers and at most one clip the program
    // has, and moves no parameter but the mood; an entry that stage 0's
    // smaller draw reaches too is the same row from either draw.
    void expectDailyEntriesFromStageOne(Editions editions, int entries)
    {
        for (int k = 1; k <= entries; ++k) {
            reset(1);
            const Outcome o = turnAt(1, entries, k);
            EXPECT_EQ(o.line, content::talkLineOf(content::TalkPool::Daily, k, editions == Editions::Full)) << AT(k);
            EXPECT_TRUE(o.face >= 1 && o.face <= 30) << AT(k) << ": face " << o.face;
            EXPECT_LE(o.clips.size(), 1) << AT(k);
            if (!o.clips.isEmpty()) {
                EXPECT_EQ(o.clips.first(), clipFileOf(o, editions)) << AT(k);
            }
            EXPECT_EQ((std::array{o.hvalue, o.affection, o.power, o.sets}), (std::array{0, 0, 0, 0})) << AT(k);
            if (k <= 30) {
                reset(0);
                EXPECT_EQ(turnAt(1, 30, k), o) << AT(k) << ": the same row from stage 0's draw";
            }
        }
    }

    // The bad-mood line replaces the pajama line; at stage 5 outdoors the
    // next line replaces that. Returns that last turn.
    Outcome dailyTalkInABadMoodOutdoorsAtStageFive()
    {
        reset(5);
        GameState& s = game.state();
        s.costume = QStringLiteral("パジャマ");
        s.mood = 5;
        s.outdoor = 1;
        pinClock(game.time, [](const Clock& c) { return draw(c, 34) == 1; });
        return turn(1);
    }

    // Daily talk fond of you (affection 50) at entry 3 with e = 1, where the
    // edition draws among `entries`.
    Outcome dailyTalkFondOfYou(int entries)
    {
        reset(1);
        game.state().affection = 50;
        pinClock(game.time, [entries](const Clock& c) { return draw(c, entries) == 3; });
        return turn(1);
    }

    // Fortune, where the edition draws among `entries`: entry 7 plays a
    // second clip; every entry costs power and opens a costume set.
    void expectFortuneEntries(Editions editions, int entries)
    {
        constexpr Row fortune[11] = {{5, 25, 1},       {4, kNoClip, -3}, {6, kNoClip}, {16, kNoClip, 2},
                                     {16, 11, 1},      {14, kNoClip},    {5, 10},      {17, kNoClip, -3},
                                     {6, kNoClip, -3}, {16, 25},         {28, 26}};
        for (int k = 1; k <= entries; ++k) {
            reset(1);
            const Outcome o = turnAt(8, entries, k);
            EXPECT_EQ(o.line, content::talkLineOf(content::TalkPool::Fortune, k, editions == Editions::Full)) << AT(k);
            EXPECT_EQ(o.face, fortune[k - 1].face) << AT(k);
            EXPECT_EQ(o.clips, k == 7 ? clips({10, 25}) : clipOf(fortune[k - 1].clip)) << AT(k);
            EXPECT_EQ((std::array{o.mood, o.power, o.sets}), (std::array{fortune[k - 1].mood, -1, 1})) << AT(k);
        }
    }

    // How many entries of each pool she can end a turn on: every topic, at
    // one second of each distinct set of draws, in the states that bring
    // out its overrides (every outfit line's costume among them).
    std::map<content::TalkPool, int> entriesSaidPerPool()
    {
        std::vector<QDateTime> seconds;
        std::set<std::vector<int>> draws;
        VirtualTime probe;
        for (QDateTime t(kPinDay, QTime(0, 0)); t.date() == kPinDay; t = t.addSecs(1)) {
            probe.setNow(t);
            std::vector<int> d;
            for (int n : {2, 3, 5, 6, 8, 9, 10, 11, 18, 30, 33, 34})
                d.push_back(draw(probe, n));
            if (draws.insert(d).second)
                seconds.push_back(t);
        }
        struct Case {
            int code;
            std::function<void(GameState&)> setUp;
        };
        auto at = [](int level, int mood, int affection, int outdoor, int scene) {
            return [=](GameState& s) {
                s.level = static_cast<byte>(level);
                s.mood = static_cast<int16>(mood);
                s.affection = static_cast<int16>(affection);
                s.outdoor = static_cast<byte>(outdoor);
                s.scene = static_cast<int16>(scene);
            };
        };
        std::vector<Case> cases;
        for (int code : {1, 3, 4, 5, 6, 7, 8, 9, 11})
            cases.push_back({code, at(0, 40, 10, 0, 0)});
        for (const auto& setUp : {at(1, 40, 10, 0, 0), at(0, 3, 10, 0, 0), at(5, 40, 10, 1, 0), at(1, 40, 60, 0, 0)})
            cases.push_back({1, setUp});
        for (int k = 1; k <= content::talkPoolSize(content::TalkPool::DailyCostume); ++k) {
            const QString costume =
                content::wardrobeLabel(content::talkRow(content::TalkPool::DailyCostume, k)->wardrobeEntry);
            cases.push_back({1, [costume](GameState& s) { s.costume = costume; }});
        }
        for (const auto& setUp : {at(0, 40, 10, 0, 2), at(0, 40, 10, 0, 4), at(0, 40, 10, 0, 5), at(0, 40, 10, 1, 6),
                                  at(0, 40, 10, 0, 8), at(4, 40, 10, 0, 0), at(4, 40, 10, 1, 6)})
            cases.push_back({3, setUp});
        cases.push_back({11, at(0, 40, 0, 0, 0)});

        std::set<std::pair<content::TalkPool, int>> said;
        for (const Case& c : cases) {
            for (const QDateTime& second : seconds) {
                reset(0);
                c.setUp(game.state());
                game.state().linetext.clear();
                game.time.setNow(second);
                game.form().talkTopic(c.code);
                for (content::TalkPool pool : content::kAllTalkPools)
                    for (int k = 1; k <= content::talkPoolSize(pool); ++k)
                        if (content::talkLine(pool, k) == game.state().linetext)
                            said.insert({pool, k});
            }
        }
        std::map<content::TalkPool, int> perPool;
        for (content::TalkPool pool : content::kAllTalkPools)
            perPool[pool] = 0;
        for (const auto& entry : said)
            ++perPool[entry.first];
        return perPool;
    }

    GameFixture game;
};

// A pool and the entries the rules of an edition can take from it.
struct Reach {
    content::TalkPool pool;
    int entries;
};

// Every reachable entry has a line the speech label can show.
inline void expectReachableLines(std::initializer_list<Reach> reach)
{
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

}   // namespace mirel::test
