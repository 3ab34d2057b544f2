// The full edition's wardrobe: the colour variant of the one-piece dress and
// her comment on the new outfit with its closing update.

#include "appearance/wardrobe_support.h"
#include "content/menu_labels.h"
#include "support/full_edition.h"

#include <gtest/gtest.h>

namespace mirel::test {

// Defines, for the full edition, the hook that wardrobe_support.h declares. The shared wardrobe
// rows run first, then this edition's action rows, and both get the same actioncode reference.
// Whichever row matches the text selected in List1 sets the code, and a row that matches none
// leaves it at 0. The platonic definition stops after wardrobeRows.
void costumeRows(Form1& form, int& actioncode)
{
    form.wardrobeRows(actioncode);
    fullForm(form).actionRows(actioncode);
}

}   // namespace mirel::test

using namespace mirel;

namespace {

using test::Wardrobe;

// Turns clip numbers into the file names the full edition plays, so the expected clip lists below
// can be written as short numbers.
QStringList clips(const std::vector<int>& numbers) { return test::clipFiles(test::Editions::Full, numbers); }

TEST_F(Wardrobe, ColourVariantOfTheOnePieceDress)
{
    row(QStringLiteral("ワンピース"));
    // Scene is cleared after the dress row, which itself sets scene 7. The scene check below then
    // proves that the variant row sets scene 7 again, rather than the value being left over from
    // the dress.
    s().scene = 0;
    const int code = row(content::label::kColourVariant.toString());
    EXPECT_EQ(code, 10);
    EXPECT_EQ(f().Picture1.loadedFile, "ho00601.vzp");
    EXPECT_EQ(s().scene, 7);
    EXPECT_EQ(s().costume, "ワンピース");
}

// Her poses in the dress keep the colour she wears it in, until she puts
// it on again from the wardrobe.
TEST_F(Wardrobe, HerPosesKeepTheOtherColourOfTheDress)
{
    // She wears the variant first, so every pose below should load the variant's picture (names
    // ending in 1) and its own scene.
    row(QStringLiteral("ワンピース"));
    row(content::label::kColourVariant.toString());
    struct Step {
        const char* entry;
        const char* picture;
        int scene;
    };
    for (const Step& step : {Step{"すわる", "ho00641.vzp", 4}, Step{"くるっと回る", "ho00651.vzp", 5},
                             Step{"ふだんのポーズ", "ho00601.vzp", 7}, Step{"リボンをなおす", "ho00621.vzp", 2},
                             Step{"おさんぽに行く", "ho00661.vzp", 6}}) {
        row(QString::fromUtf8(step.entry));
        EXPECT_EQ(f().Picture1.loadedFile, step.picture) << step.entry;
        EXPECT_EQ(s().scene, step.scene) << step.entry;
    }
    s().outdoor = 0;
    // Putting the dress on again from the wardrobe restores the plain colour. The same sitting
    // pose then loads ho00640 instead of ho00641, and the ordinary pose gives back ho006 with the
    // scene of wardrobe entry 12.
    row(QStringLiteral("ワンピース"));
    row(QStringLiteral("すわる"));
    EXPECT_EQ(f().Picture1.loadedFile, "ho00640.vzp");
    row(QStringLiteral("ふだんのポーズ"));
    EXPECT_EQ(f().Picture1.loadedFile, "ho006.vzp");
    EXPECT_EQ(s().scene, content::wardrobeEntry(12).scene);
}

TEST_F(Wardrobe, FullSailorUniformSaysK1AndTheClosingUpdateRuns)
{
    // Mood 40 and hvalue 0. Entry 2 is worn with r pinned to 1, and eventflag ends equal to that
    // r, as it does with r 2 in the one-piece test.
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
    // With the odd outfit the comment stops at K5. None of the later rules' lines replace it, so
    // only clips 33 and 34 play.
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
    // Mood and hvalue both start at 60, which is high enough for the good-mood lines K21 and K22
    // to follow.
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

// One row of the full edition's comment table. entry is the wardrobe number, worn in its own
// scene. r is the pinned draw, and mood and affection are the starting values (hvalue is fixed at
// 30). line and face are the K number and face left shown, and clips are the clips played, given
// as numbers. Example: VeryClose wears entry 20 with r 1 and affection 99, plays 33, 34, 31, and
// ends on K23 instead of the K15 that PoseR1 ends on.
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

// Each rule runs in a fresh fixture. The mood and hvalue changes are measured across
// costumeComment alone, so they include the closing update.
TEST_P(FullComment, SaysTheLastMatchingLine)
{
    const FullRule& rule = GetParam();
    start(rule.mood, 30, rule.affection);
    const Comment c = comment(rule.entry, rule.r);
    EXPECT_EQ(c.line, K(rule.line));
    EXPECT_EQ(c.face, rule.face);
    EXPECT_EQ(c.clips, clips(rule.clips));
    EXPECT_EQ(c.mood, rule.moodChange);
    EXPECT_EQ(c.hvalue, rule.hvalueChange);
}

// hvalue starts at 30: the closing update adds 1, and 1 more with mood − 1 in scene ≥ 1.
INSTANTIATE_TEST_SUITE_P(Rules, FullComment,
                         ::testing::Values(FullRule{"WinterUniform", 4, 2, 40, 10, 2, 2, {25}, 0, 1},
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

}   // namespace
