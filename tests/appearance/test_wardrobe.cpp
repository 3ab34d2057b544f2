// Costume changes, the comment through the dispatch and the comment lines,
// in both editions; each edition's own comment rules are in
// test_wardrobe_full.cpp and test_wardrobe_platonic.cpp.

#include "appearance/wardrobe_support.h"
#include "content/menu_labels.h"
#include "content/wardrobe_lookup.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

using test::Wardrobe;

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

// The one-piece dress's colour variant: test_wardrobe_full.cpp and
// test_wardrobe_platonic.cpp.
TEST_F(Wardrobe, ColourVariantOnlyForTheOnePieceDress)
{
    row(QStringLiteral("ニット"));
    EXPECT_EQ(row(content::label::kColourVariant.toString()), 0);
    EXPECT_EQ(f().Picture1.loadedFile, "ho024.vzp");
    EXPECT_EQ(s().scene, 0);
}

TEST_F(Wardrobe, UnknownEntryChangesNoCostume)
{
    row(QStringLiteral("ニット"));
    EXPECT_EQ(row(QStringLiteral("ニット ")), 0);
    EXPECT_EQ(s().costume, "ニット");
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

// Which costume she wears is read from her costume's label: each label
// names its own entry (a label that begins like another is still its own),
// and anything else, a friend's visit included, is no costume and has no
// traits.
TEST(CostumeWorn, EachLabelNamesItsEntryAndNothingElseDoes)
{
    for (const content::WardrobeEntry& entry : content::kWardrobe)
        EXPECT_EQ(content::costumeNumber(QString::fromUtf16(entry.label)), entry.number) << entry.number;
    EXPECT_EQ(content::costumeNumber(QStringLiteral("セーラー服 (部屋)")), content::Costume::SailorUniformIndoors);
    for (const QString& other : {QString(), QStringLiteral("セーラー"), QStringLiteral("セーラー服 ")}) {
        EXPECT_EQ(content::costumeNumber(other), content::Costume::None) << other.toStdString();
        EXPECT_FALSE(content::hasTrait(other, content::kEndsVisit)) << other.toStdString();
    }
}

}   // namespace
