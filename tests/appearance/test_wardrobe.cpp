// Costume changes and her comment on the new outfit, in both editions.

#include "content/menu_labels.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "dialogue/speech_support.h"
#include "support/game_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// A program folder whose body pictures are small plain images, so that
// every load succeeds and shows which file it was.
class Wardrobe : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStringList pictures{QString::fromLatin1(content::wardrobeEntry(2).picture),
                             content::kColourVariantPicture.toString()};
        for (const content::WardrobeEntry& entry : content::kWardrobe)
            pictures << QString::fromLatin1(entry.picture);
        for (const QString& name : pictures) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::white);
            ASSERT_TRUE(image.save(dir.filePath(name), "PNG"));
        }
        game = std::make_unique<test::GameFixture>(dir.path());
        game->startAndOpenMain();
    }

    Form1& f() { return game->form(); }
    GameState& s() { return game->state(); }

    // A costume row as the dispatch runs it; returns the action code.
    int row(const QString& text)
    {
        int actioncode = 0;
        f().List1.select(text);
        f().wardrobeRows(actioncode);
#if MIREL_FULL_EDITION
        f().actionRows(actioncode);
#endif
        return actioncode;
    }

    struct Comment {
        QStringList lines;   // the K numbers in the order they were said, as texts
        QString line;
        int face;
        QStringList clips;
        int mood, hvalue;
    };

    // The comment on `entry` worn in its own scene, with r pinned.
    Comment comment(int entry, int r)
    {
        s().costume = content::wardrobeLabel(entry);
        s().scene = static_cast<int16>(content::wardrobeEntry(entry).scene);
        return commentNow(r);
    }
    Comment commentNow(int r)
    {
        test::pinDraw(game->time, 2, r);
        RecordingDevice& voice = game->device("Form1.MMControl2");
        voice.takeLog();
        const int mood = s().mood, hvalue = s().hvalue;
        f().costumeComment();
        return {{}, s().linetext, s().faceno, test::clipsPlayed(voice.takeLog()), s().mood - mood,
                s().hvalue - hvalue};
    }
    void start(int mood, int hvalue, int affection = 10)
    {
        s().mood = static_cast<int16>(mood);
        s().hvalue = static_cast<int16>(hvalue);
        s().affection = static_cast<int16>(affection);
    }
    static QString K(int k) { return content::costumeCommentLine(k); }
    static QStringList clips(const std::vector<int>& n) { return test::clipFiles(n); }

    QTemporaryDir dir;
    std::unique_ptr<test::GameFixture> game;
};

TEST_F(Wardrobe, EveryRowPutsOnItsCostumePictureAndScene)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe) {
        f().nanae = 1;
        f().yuzuha = 1;
        s().scene = 9;
        const QString label = QString::fromUtf16(entry.label);
        EXPECT_EQ(row(label), 10) << entry.number;
        EXPECT_EQ(s().costume, label) << entry.number;
        EXPECT_EQ(f().Picture1.loadedFile, QString::fromLatin1(entry.picture)) << entry.number;
        EXPECT_EQ(s().scene, entry.scene) << entry.number;
        const bool uniform = entry.number == 2 || entry.number == 4;
        EXPECT_EQ(f().nanae, uniform ? 0 : 1) << entry.number;
        EXPECT_EQ(f().yuzuha, uniform ? 0 : 1) << entry.number;
    }
}

TEST_F(Wardrobe, ColourVariantOnlyForTheOnePieceDress)
{
    row(QStringLiteral("ニット"));
    EXPECT_EQ(row(content::label::kColourVariant.toString()), 0);
    EXPECT_EQ(f().Picture1.loadedFile, "ho024.vzp");
    EXPECT_EQ(s().scene, 0);

    row(QStringLiteral("ワンピース"));
    s().scene = 0;
    const int code = row(content::label::kColourVariant.toString());
    if constexpr (kFullEdition) {
        EXPECT_EQ(code, 10);
        EXPECT_EQ(f().Picture1.loadedFile, "ho00601.vzp");
        EXPECT_EQ(s().scene, 7);
        EXPECT_EQ(s().costume, "ワンピース");
    } else {
        EXPECT_EQ(code, 0);   // the platonic menus never offer it
    }
}

TEST_F(Wardrobe, UnknownEntryChangesNoCostume)
{
    row(QStringLiteral("ニット"));
    EXPECT_EQ(row(QStringLiteral("ニット ")), 0);
    EXPECT_EQ(s().costume, "ニット");
}

// --- the full edition's comment ---------------------------------------------------

TEST_F(Wardrobe, FullSailorUniformSaysK1AndTheClosingUpdateRuns)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition";
    start(40, 0);
    const Comment c = comment(2, 1);
    EXPECT_EQ(c.line, K(1));
    EXPECT_EQ(c.face, 2);
    EXPECT_EQ(c.clips, clips({26}));
    EXPECT_EQ(c.hvalue, 2);
    EXPECT_EQ(c.mood, -1);
    EXPECT_EQ(s().eventflag, 1);
}

TEST_F(Wardrobe, FullOddOutfitStopsAfterK5)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition";
    start(40, 10);
    const Comment c = comment(27, 1);   // ねこみみ, scene 3
    EXPECT_EQ(c.line, K(5));
    EXPECT_EQ(c.face, 29);
    EXPECT_EQ(c.clips, clips({33, 34}));
    EXPECT_EQ(c.mood, -2 - 2);
    EXPECT_EQ(c.hvalue, 3);
}

TEST_F(Wardrobe, FullOnePieceInAGoodMoodSaysFourLines)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition";
    start(60, 60);
    const Comment c = comment(12, 2);   // ワンピース, scene 7
    EXPECT_EQ(c.line, K(22));
    EXPECT_EQ(c.face, 5);
    EXPECT_EQ(c.clips, clips({33, 11, 32, 32}));   // K4, K7, K21, K22
    // + 2 from K21 and K22, then − 1 for scene ≥ 1; hvalue only + 1 (above 50).
    EXPECT_EQ(c.mood, 2 - 1);
    EXPECT_EQ(c.hvalue, 1);
    EXPECT_EQ(s().eventflag, 2);
}

struct FullRule {
    const char* name;
    int entry;
    int r;
    int mood, affection;
    int line, face;
    std::vector<int> clips;
    int moodChange;   // the rules' own changes and the closing update together
    int hvalueChange;
};

class FullComment : public Wardrobe, public ::testing::WithParamInterface<FullRule> {};

TEST_P(FullComment, SaysTheLastMatchingLine)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "full edition";
    const FullRule& rule = GetParam();
    start(rule.mood, 30, rule.affection);
    const Comment c = comment(rule.entry, rule.r);
    EXPECT_EQ(c.line, K(rule.line));
    EXPECT_EQ(c.face, rule.face);
    EXPECT_EQ(c.clips, test::clipFiles(rule.clips));
    EXPECT_EQ(c.mood, rule.moodChange);
    EXPECT_EQ(c.hvalue, rule.hvalueChange);
}

// hvalue starts at 30: the closing update adds 1, and 1 more with mood − 1 in scene ≥ 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, FullComment,
    ::testing::Values(
        FullRule{"WinterUniform", 4, 2, 40, 10, 2, 2, {25}, 0, 1},
        FullRule{"SoSo", 19, 1, 40, 10, 3, 2, {33}, 0, 1},
        FullRule{"SoSoOther", 19, 2, 40, 10, 4, 2, {33}, 0, 1},
        FullRule{"GoodMood", 19, 1, 50, 10, 6, 2, {33, 31}, 0, 1},
        FullRule{"BadMoodR1", 19, 1, 12, 10, 8, 3, {33, 18}, -2, 1},
        FullRule{"BadMoodR2", 19, 2, 12, 10, 9, 4, {33, 19}, -2, 1},
        FullRule{"DoesNotSuit", 19, 1, 25, 10, 10, 17, {33, 41}, -2, 1},
        FullRule{"LivelyR2", 17, 2, 40, 10, 11, 8, {33, 35}, -1, 3},
        FullRule{"LivelyR1", 17, 1, 40, 10, 12, 26, {33, 37}, -1, 3},
        FullRule{"SittingR2", 35, 2, 40, 10, 13, 8, {33, 44}, -1, 3},
        FullRule{"SittingR1", 35, 1, 40, 10, 14, 7, {33, 20}, -1, 3},
        FullRule{"PoseR1", 20, 1, 40, 10, 15, 4, {33, 34}, -1, 3},
        FullRule{"PoseR2", 20, 2, 40, 10, 16, 26, {33, 34, 35}, -1, 4},
        FullRule{"YukataFond", 1, 1, 40, 5, 17, 2, {33, 20}, -1, 4},
        FullRule{"YukataShy", 1, 2, 40, 4, 18, 2, {33, 5}, -1, 4},
        FullRule{"YukataR2", 1, 2, 40, 0, 19, 26, {33, 35}, -1, 4},
        FullRule{"YukataR1", 1, 1, 40, 0, 20, 7, {33, 44}, -1, 4},
        FullRule{"DressR1", 32, 1, 40, 10, 21, 16, {33, 32}, 0, 2},
        FullRule{"VeryClose", 20, 1, 40, 99, 23, 2, {33, 34, 31}, -1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the platonic edition's comment -----------------------------------------------

TEST_F(Wardrobe, PlatonicSailorUniformSaysK1WithoutClosingUpdate)
{
    if constexpr (kFullEdition)
        GTEST_SKIP() << "platonic edition";
    start(50, 50);
    const Comment c = comment(2, 2);
    EXPECT_EQ(c.line, K(1));
    EXPECT_EQ(c.face, 2);
    EXPECT_EQ(c.clips, clips({26}));
    EXPECT_EQ(c.mood, 0);
    EXPECT_EQ(c.hvalue, 0);
}

TEST_F(Wardrobe, PlatonicBadMoodKnitStopsAtK8b)
{
    if constexpr (kFullEdition)
        GTEST_SKIP() << "platonic edition";
    start(15, 50);
    const Comment c = comment(19, 2);
    EXPECT_EQ(c.line, K(content::kCostumeCommentK8b));
    EXPECT_EQ(c.face, 3);
    EXPECT_EQ(c.clips, clips({33, 18}));
    EXPECT_EQ(c.mood, -2);
    EXPECT_EQ(c.hvalue, 0);
}

TEST_F(Wardrobe, PlatonicOddOutfitAndGoodMoodLinesComeLast)
{
    if constexpr (kFullEdition)
        GTEST_SKIP() << "platonic edition";
    start(50, 50);
    Comment c = comment(27, 1);   // ねこみみ, r = 1: K5 stops, face 22
    EXPECT_EQ(c.line, K(5));
    EXPECT_EQ(c.face, 22);
    EXPECT_EQ(c.mood, -3);
    EXPECT_EQ(c.hvalue, 0);

    // ドレス, scene 7, r = 2: K3, K21, K22, then K7 last; s = draw(3) of the same second.
    start(50, 50);
    test::pinDraw(game->time, 2, 2);
    const int sPick = draw(game->time, 3);
    c = comment(32, 2);
    EXPECT_EQ(c.line, K(7));
    EXPECT_EQ(c.face, 12);
    EXPECT_EQ(c.clips, clips({33, 32, 32, 11}));
    EXPECT_EQ(c.mood, 2 - 1);
    EXPECT_EQ(c.hvalue, sPick + 1 + 1);
}

// --- through the dispatch -----------------------------------------------------------

TEST_F(Wardrobe, ChoosingACostumeShowsItAndHerComment)
{
    f().buttonClick(QStringLiteral("Command3"));
    ASSERT_TRUE(f().List1.items.contains(QStringLiteral("セーラー服")));
    test::pinDraw(game->time, 2, 1);
    f().List1.select(QStringLiteral("セーラー服"));
    f().listClick(QStringLiteral("List1"));
    EXPECT_EQ(s().costume, "セーラー服");
    EXPECT_EQ(s().linetext, K(1));
    EXPECT_EQ(s().faceno, 2);
    EXPECT_EQ(s().eventflag, 1);
    EXPECT_TRUE(f().List1.items.isEmpty());
}

TEST(WardrobeLines, EveryCommentHasALine)
{
    for (int k = 1; k <= content::kCostumeCommentK8b; ++k) {
        const QString line = content::costumeCommentLine(k);
        EXPECT_FALSE(line.trimmed().isEmpty()) << "K" << k;
        EXPECT_LE(line.count(QChar(0x3000)), 2) << line.toStdString();
    }
    EXPECT_EQ(content::costumeCommentLine(3), "まあまあ・・・かな♪");
    EXPECT_EQ(content::costumeCommentLine(6), "似合うかな？えへへっ・・・");
    EXPECT_EQ(content::costumeCommentLine(10), "似合わないよ・・・");
}

} // namespace
