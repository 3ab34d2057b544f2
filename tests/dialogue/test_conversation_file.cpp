/*
 * Unit tests of the conversation reader's layers. readItems splits text into a flat list of items,
 * each text, a number or empty. readRecords pairs those items as text and code up to a record
 * limit. Variant converts an item to text or a whole number. The item rows pin how quotes, blanks,
 * commas, line ends and Ctrl-Z shape the list.
 */
#include "dialogue/conversation_file.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

Variant T(const char* text) { return Variant::ofText(QString::fromUtf8(text)); }
Variant N(double n) { return Variant::ofNumber(n); }

struct ItemsRow {
    const char* name;
    const char* content;
    std::vector<Variant> items;
};

class ReadItemsTest : public ::testing::TestWithParam<ItemsRow> {};

TEST_P(ReadItemsTest, SplitsAsTheFileSays)
{
    const ItemsRow& row = GetParam();
    EXPECT_EQ(readItems(QString::fromUtf8(row.content)), row.items);
}

// Unquoted items lose ASCII blanks at their ends but keep U+3000. Anything between a closing quote
// and the next comma is dropped. An item counts as a number only when all of it parses, so 1e2
// reads as 100 while 12a stays text.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadItemsTest,
    ::testing::Values(
        ItemsRow{"OneRecordPerLine", "\"おはよう\",5\r\n\"ねえ\",91\r\n", {T("おはよう"), N(5), T("ねえ"), N(91)}},
        ItemsRow{"QuotesKeepCommasAndBlanks", "\"a, b ,c\",3", {T("a, b ,c"), N(3)}},
        ItemsRow{"UnquotedCommasSplit", "a, b ,c,3", {T("a"), T("b"), T("c"), N(3)}},
        ItemsRow{"EmptyLineIsAnItem", "\"x\",1\r\n\r\n\"y\",2", {T("x"), N(1), {}, T("y"), N(2)}},
        ItemsRow{"TwoCommasGiveAnEmptyItem", "a,,b", {T("a"), {}, T("b")}},
        ItemsRow{"LineEndsAloneOrPaired", "a\nb\rc\r\nd", {T("a"), T("b"), T("c"), T("d")}},
        ItemsRow{"TextAfterClosingQuoteIsSkipped", "\"a\" junk,7", {T("a"), N(7)}},
        ItemsRow{"LeadingBlanksSkipped", "  \t\"a\",  8  ", {T("a"), N(8)}},
        ItemsRow{"FullWidthSpacesAtTheEndsStay", "\u3000あ\u3000 \t,2", {T("\u3000あ\u3000"), N(2)}},
        ItemsRow{"FullWidthPunctuationIsText", "あ、い,2", {T("あ、い"), N(2)}},
        ItemsRow{"TrailingCommaGivesEmptyLastItem", "\"a\",", {T("a"), {}}},
        ItemsRow{"UnclosedQuoteRunsToTheEnd", "\"a,b", {T("a,b")}},
        ItemsRow{"CtrlZEndsTheFile", "\"a\",1\r\n\x1a garbage", {T("a"), N(1)}},
        ItemsRow{"NumbersWithSignAndPoint", "-3,+2.5,1e2,12a", {N(-3), N(2.5), N(100), T("12a")}},
        ItemsRow{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRecords, PairsItemsAndStopsAtTheLimit)
{
    QString content;
    for (int i = 0; i < 105; ++i)
        content += QStringLiteral("\"line %1\",%2\r\n").arg(i).arg(i % 30);
    const auto records = readRecords(content, 101);
    ASSERT_EQ(records.size(), 101u);
    EXPECT_EQ(records[100].text.toText(), "line 100");
    EXPECT_EQ(records[100].code, Variant::ofNumber(10));
}

TEST(ReadRecords, LastTextWithoutCodeIsDropped)
{
    // The final "b" has no code item after it, so it forms no record.
    const auto records = readRecords(QStringLiteral("\"a\",1\r\n\"b\""), 101);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, T("a"));
}

TEST(ReadRecords, TrailingCommaGivesAnEmptyCodeNotAMissingOne)
{
    // The trailing comma yields an empty item, which becomes the code, so the record is kept.
    const auto records = readRecords(QStringLiteral("\"a\","), 101);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].code.isEmpty());
}

TEST(Variant, TextAndWholeNumberForms)
{
    // An empty value gives empty text and the integer 0, while text that is not a number gives no
    // integer. Text is trimmed first, so " 7 " gives 7.
    EXPECT_EQ(N(91).toText(), "91");
    EXPECT_EQ(N(2.5).toText(), "2.5");
    EXPECT_EQ(Variant{}.toText(), "");
    EXPECT_EQ(N(12).toInteger(), 12);
    EXPECT_EQ(T(" 7 ").toInteger(), 7);
    EXPECT_EQ(T("face").toInteger(), std::nullopt);
    EXPECT_EQ(Variant{}.toInteger(), 0);
}

}   // namespace
