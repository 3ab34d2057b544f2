// The platonic edition's wardrobe: no colour variant, and her comment on
// the new outfit without the closing update.

#include "appearance/wardrobe_support.h"
#include "content/menu_labels.h"

#include <gtest/gtest.h>

namespace mirel::test {

void costumeRows(Form1& form, int& actioncode) { form.wardrobeRows(actioncode); }

}   // namespace mirel::test

using namespace mirel;

namespace {

using test::Wardrobe;

QStringList clips(const std::vector<int>& numbers) { return test::clipFiles(test::Editions::Platonic, numbers); }

TEST_F(Wardrobe, ColourVariantOfTheOnePieceDress)
{
    row(QStringLiteral("ワンピース"));
    s().scene = 0;
    const int code = row(content::label::kColourVariant.toString());
    EXPECT_EQ(code, 0);   // the platonic menus never offer it
}

TEST_F(Wardrobe, PlatonicSailorUniformSaysK1WithoutClosingUpdate)
{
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

}   // namespace
