// The scenario driver's words for the event window: "click Form2",
// "choose2 TEXT" and the window in the dump.

#include "support/scenario_run.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace mirel;
using test::runScript;
using test::ScriptRun;

namespace {

TEST(EventScenario, AnOutingAndItsWayBackThroughTheDriver)
{
    const ScriptRun r = runScript("start\nclick Form3\ndump\nchoose 犬の散歩【イベント】\ndump\n"
                                  "click Form2\nchoose2 戻る\ndump\nclick Form2\nchoose2 戻る\nwait 100\ndump\n");
    ASSERT_EQ(r.rc, 0) << r.notes.toStdString();
    ASSERT_EQ(r.dumps.size(), 4);

    // Before the first outing the window does not exist yet.
    EXPECT_FALSE(r.dumps[0]["windows"]["Form2"]["visible"].toBool());
    EXPECT_FALSE(r.dumps[0].contains("form2"));

    const QJsonObject out = r.dumps[1];
    EXPECT_TRUE(out["windows"]["Form2"]["visible"].toBool());
    EXPECT_EQ(out["windows"]["Form2"]["caption"].toString(), "イベント画面");
    EXPECT_FALSE(out["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(out["form2"]["controls"]["List1"]["items"].toArray(), QJsonArray{"戻る"});
    EXPECT_EQ(out["form2"]["controls"]["Label3"]["caption"].toString(), "ＰＯＷＥＲ");
    EXPECT_EQ(out["form2"]["controls"]["Line4"]["x2"].toInt(), 56 + 3 * 99);
    EXPECT_EQ(out["form2"]["eventline"].toString(), out["state"]["linetext"].toString());
    EXPECT_EQ(out["devices"]["Form2.MMControl3"]["fileName"].toString(), "bgm01.mid");
    EXPECT_EQ(out["devices"]["Form2.MMControl2"]["fileName"].toString(), "mirel13.wav");

    // A click hides the list: "戻る" cannot be chosen until the next click.
    const QJsonObject hidden = r.dumps[2];
    EXPECT_TRUE(r.notes.contains("choose2 ignored"));
    EXPECT_TRUE(hidden["windows"]["Form2"]["visible"].toBool());
    EXPECT_FALSE(hidden["form2"]["controls"]["List1"]["visible"].toBool());
    EXPECT_FALSE(hidden["form2"]["controls"]["Line4"]["visible"].toBool());

    const QJsonObject back = r.dumps[3];
    EXPECT_FALSE(back["windows"]["Form2"]["visible"].toBool());
    EXPECT_TRUE(back["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(back["state"]["linetext"].toString(), "えへへっ♪");
    EXPECT_EQ(back["devices"]["Form2.MMControl2"]["fileName"].toString(), "mirel261.wav");
}

} // namespace
