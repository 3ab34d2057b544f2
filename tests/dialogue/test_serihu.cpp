/*
 * Checks how a spoken line is laid out in the speech label: speechStyle picks a font size and
 * colour from a length in UTF-16 units, speechCaption inserts carriage returns after full-width
 * spaces, and Form1::serihu applies both to Label1 from the game state's linetext. The first two
 * suites are table-driven, one row per case, and the last tests run the form through a
 * GameFixture.
 */
#include "forms/form1.h"
#include "dialogue/speech_label.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

// One expected style per length; the length is fed to speechStyle directly, not taken from a
// string.
struct StyleRow {
    int length;
    double fontSize;
    Color color;
};

class SpeechStyleTest : public ::testing::TestWithParam<StyleRow> {};

TEST_P(SpeechStyleTest, SizeAndColourFollowLength)
{
    const StyleRow row = GetParam();
    const SpeechStyle style = speechStyle(row.length);
    EXPECT_EQ(style.fontSize, row.fontSize) << "length " << row.length;
    EXPECT_EQ(style.color, row.color) << "length " << row.length;
}

constexpr Color kRed{255, 0, 0};
constexpr Color kDarkRed{128, 0, 0};

// Rows sit on both sides of each threshold: 0–8 gives 30 points red, 9–12 gives 24 red, 13–40
// gives 18 dark red, 41–79 gives 16, 80–99 gives 14, and 100 and beyond gives 12; 5000 checks that
// there is no upper bound.
INSTANTIATE_TEST_SUITE_P(Thresholds, SpeechStyleTest,
                         ::testing::Values(StyleRow{0, 30, kRed}, StyleRow{8, 30, kRed}, StyleRow{9, 24, kRed},
                                           StyleRow{12, 24, kRed}, StyleRow{13, 18, kDarkRed},
                                           StyleRow{40, 18, kDarkRed}, StyleRow{41, 16, kDarkRed},
                                           StyleRow{79, 16, kDarkRed}, StyleRow{80, 14, kDarkRed},
                                           StyleRow{99, 14, kDarkRed}, StyleRow{100, 12, kDarkRed},
                                           StyleRow{5000, 12, kDarkRed}));

struct BreakRow {
    const char16_t* line;
    const char16_t* caption;
};

class SpeechCaptionTest : public ::testing::TestWithParam<BreakRow> {};

TEST_P(SpeechCaptionTest, BreaksAfterTheFirstTwoFullWidthSpaces)
{
    const BreakRow row = GetParam();
    EXPECT_EQ(speechCaption(QString::fromUtf16(row.line)), QString::fromUtf16(row.caption));
}

// Every expected caption holds exactly two returns. Each of the first two full-width spaces gets
// one after it, and any that are missing are added at the end, so a line with one space ends in a
// single return and one without spaces ends in two.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpeechCaptionTest,
    ::testing::Values(BreakRow{u"", u"\r\r"},                                     // empty: two returns only
                      BreakRow{u"あ　い　う　え", u"あ　\rい　\rう　え"},         // third space stays inside
                      BreakRow{u"　はじまり", u"　\rはじまり\r"},                 // leading space
                      BreakRow{u"おしまい　", u"おしまい　\r\r"},                 // trailing space
                      BreakRow{u"half width space", u"half width space\r\r"},     // no break
                      BreakRow{u"「かぎ」・かっこ", u"「かぎ」・かっこ\r\r"}));   // brackets do not break

TEST(Serihu, ShowsTheCurrentLineWithItsStyle)
{
    test::GameFixture game;
    // Fifteen units fall in the 13–40 band, hence 18 points in dark red; the single space takes
    // the first return and the second is appended at the end.
    game.state().linetext = QStringLiteral("あいうえおかきくけこさしす　せ");   // 15 units, one break
    game.form().serihu();
    EXPECT_EQ(game.form().Label1.caption, QStringLiteral("あいうえおかきくけこさしす　\rせ\r"));
    EXPECT_EQ(game.form().Label1.fontSize, 18);
    EXPECT_EQ(game.form().Label1.foreColor, (Color{128, 0, 0}));
}

TEST(Serihu, CountsUtf16UnitsNotCharacters)
{
    // Four characters outside the basic plane are eight UTF-16 units: still 30 points.
    // A ninth unit tips it to 24.
    EXPECT_EQ(speechStyle(QStringLiteral("😀😀😀😀").size()).fontSize, 30);
    EXPECT_EQ(speechStyle(QStringLiteral("😀😀😀😀a").size()).fontSize, 24);
}

}   // namespace
