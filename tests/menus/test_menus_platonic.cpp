// The platonic edition's menus: no secret talk and no keeping entries, and
// a wardrobe that follows the calendar and the clock.

#include "menus/menu_fixture.h"
#include "menus/menu_gates.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

using test::MenuTest;

TEST_F(MenuTest, TalkMenuHasNoSecretTalk)
{
    f().Command2_Click();
    EXPECT_EQ(f().List1.items,
              (QStringList{"【説明】（ファイル）", "日常会話", "ほめる", "けんか", "まじめな話", "アドバイス"}));
}

TEST_F(MenuTest, SystemMenuKeepsNothing)
{
    openSystemMenuWithVoiceOff();
    EXPECT_EQ(f().List1.items, (QStringList{"ユーザーセリフＯＮ", "音声ＯＮ", "演奏ＯＦＦ", "ポーズしただけ"}));
}

struct DateRow {
    const char* when;
    std::vector<int> entries;
};

TEST(PlatonicWardrobe, FollowsTheCalendarAndTheClock)
{
    const DateRow rows[] = {
        // A Sunday, the 9th of February, 09:30.
        {"2025-02-09T09:30:00", {2, 8, 28, 25, 23, 4}},
        // The 16th offers the robot costume, the 15th does not (Wednesday / Tuesday in July, 16:00).
        {"2025-07-16T16:00:00", {2, 16, 19, 34, 30, 7, 31, 13}},
        {"2025-07-15T16:00:00", {2, 16, 19, 26, 7, 31, 13}},
        // Late night on a Saturday in December: the home outfits and pyjamas.
        {"2025-12-06T23:00:00", {2, 3, 24, 34, 17, 27, 33, 32, 4}},
    };
    for (const DateRow& row : rows) {
        const QList<int> got = platonicWardrobeEntries(QDateTime::fromString(row.when, Qt::ISODate));
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), row.entries) << row.when;
    }
}

// Over a year's days and hours every costume of the calendar comes round:
// all but the full edition's own entries 1 and 35..38.
TEST(PlatonicWardrobe, EveryCostumeComesRoundInAYear)
{
    QSet<int> offered;
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1))
        for (int hour = 0; hour < 24; ++hour)
            for (int entry : platonicWardrobeEntries(QDateTime(day, QTime(hour, 0))))
                offered.insert(entry);
    QSet<int> expected;
    for (int entry = 2; entry <= 34; ++entry)
        expected.insert(entry);
    EXPECT_EQ(offered, expected);
}

}   // namespace
