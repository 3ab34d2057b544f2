// The scenario driver's words for the event window: "click Form2",
// "choose2 TEXT" and the window in the dump.

#include "content/photo_session.h"
#include "persistence/save_file.h"
#include "support/scenario_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
using test::runScript;
using test::ScriptRun;

namespace {

// The script opens the dog walk from the main window, then clicks the event window once, which
// hides its list, so the first "choose2 戻る" is refused. A second click brings the list back, "戻る"
// is chosen and 100 ms let the wipe finish; the four dumps show the windows before the outing,
// during it, with the list hidden, and after the return.
TEST(EventScenario, AnOutingAndItsWayBackThroughTheDriver)
{
    const ScriptRun r = runScript("start\nclick Form3\ndump\nchoose 犬の散歩【イベント】\ndump\n"
                                  "click Form2\nchoose2 戻る\ndump\nclick Form2\nchoose2 戻る\nwait 100\ndump\n");
    // A zero return code means the driver ran every line; on failure the driver's notes are
    // printed to explain which line stopped it.
    ASSERT_EQ(r.rc, 0) << r.notes.toStdString();
    ASSERT_EQ(r.dumps.size(), 4);

    // Before the first outing the window does not exist yet.
    EXPECT_FALSE(r.dumps[0]["windows"]["Form2"]["visible"].toBool());
    // Until the first outing the dump has no "form2" section at all, only the window entry whose
    // visible flag is false.
    EXPECT_FALSE(r.dumps[0].contains("form2"));

    const QJsonObject out = r.dumps[1];
    EXPECT_TRUE(out["windows"]["Form2"]["visible"].toBool());
    EXPECT_EQ(out["windows"]["Form2"]["caption"].toString(), "イベント画面");
    EXPECT_FALSE(out["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(out["form2"]["controls"]["List1"]["items"].toArray(), QJsonArray{"戻る"});
    EXPECT_EQ(out["form2"]["controls"]["Label3"]["caption"].toString(), "ＰＯＷＥＲ");
    // The gauge's right end sits at 56 plus 3 per power point, so 56 + 3 * 99 = 353 once the
    // outing has taken its one point.
    EXPECT_EQ(out["form2"]["controls"]["Line4"]["x2"].toInt(), 56 + 3 * 99);
    // The line shown in the event window is the same text the shared state keeps as linetext.
    EXPECT_EQ(out["form2"]["eventline"].toString(), out["state"]["linetext"].toString());
    EXPECT_EQ(out["devices"]["Form2.MMControl3"]["fileName"].toString(), "bgm01.mid");
    EXPECT_EQ(out["devices"]["Form2.MMControl2"]["fileName"].toString(), "mirel13.wav");

    // A click hides the list: "戻る" cannot be chosen until the next click.
    const QJsonObject hidden = r.dumps[2];
    // The first "choose2" came while the list was hidden, so the driver notes it as ignored
    // instead of failing the run.
    EXPECT_TRUE(r.notes.contains("choose2 ignored"));
    EXPECT_TRUE(hidden["windows"]["Form2"]["visible"].toBool());
    EXPECT_FALSE(hidden["form2"]["controls"]["List1"]["visible"].toBool());
    EXPECT_FALSE(hidden["form2"]["controls"]["Line4"]["visible"].toBool());

    const QJsonObject back = r.dumps[3];
    EXPECT_FALSE(back["windows"]["Form2"]["visible"].toBool());
    EXPECT_TRUE(back["windows"]["Form1"]["visible"].toBool());
    EXPECT_EQ(back["state"]["linetext"].toString(), "えへへっ♪");
    // After the return the voice device holds the clip of the welcome-home line, as in the full
    // way-back log.
    EXPECT_EQ(back["devices"]["Form2.MMControl2"]["fileName"].toString(), "mirel261.wav");
}

// A program folder of links to the real one, with a save file of its own.
bool linkProgramFolder(const QTemporaryDir& dir, const SaveRecord& saved)
{
    // MIREL_PROGRAM_DIR names the real program folder; every file in it except the save file is
    // linked into the temporary folder, and the first link that fails makes the whole call return
    // false.
    const QDir program(QStringLiteral(MIREL_PROGRAM_DIR));
    for (const QString& name : program.entryList(QDir::Files))
        if (name != "mirel.dat" && !QFile::link(program.filePath(name), dir.filePath(name)))
            return false;
    // The folder gets its own save file from the given record; false if it cannot be opened or
    // nothing is written.
    QFile save(dir.filePath("mirel.dat"));
    return save.open(QIODevice::WriteOnly) && save.write(formatSaveRecord(saved)) > 0;
}

// From a saved game at stage 1, in the cardigan, through the photo session
// and its tune to the way home.
TEST(EventScenario, ThePhotoSessionThroughTheDriver)
{
    QTemporaryDir dir;
    // The record written here is what the script's "ロード" loads, and the first dump checks that it
    // puts the game at stage 1.
    ASSERT_TRUE(linkProgramFolder(dir, SaveRecord{50, 30, 10, 80, 0, 0, 0, 0, 0}));
    // "dir" points the driver at the linked folder, Command9 with "ロード" loads the save, Command3
    // with "カーディガン" dresses her, and Command5 opens the list that must offer the photo session
    // before it is chosen.
    const QString script = QStringLiteral("dir %1\nstart\nclick Form3\nclick Command9\nchoose ロード\n"
                                          "click Command3\nchoose カーディガン\nclick Command5\ndump\n"
                                          "choose 写真を撮りに行く【イベント】\ndump\n"
                                          "choose2 ピースで一枚\nwait 100\ndump\nwait 1500\ndump\n"
                                          "choose2 戻る\nwait 100\ndump\n")
                               .arg(dir.path());
    const ScriptRun r = runScript(script, dir.path());
    ASSERT_EQ(r.rc, 0) << r.notes.toStdString();
    ASSERT_EQ(r.dumps.size(), 5);

    EXPECT_EQ(r.dumps[0]["state"]["level"].toInt(), 1);
    EXPECT_TRUE(r.dumps[0]["controls"]["List1"]["items"].toArray().contains(content::kPhotoSessionLabel.toString()));

    const QJsonObject park = r.dumps[1];
    EXPECT_TRUE(park["windows"]["Form2"]["visible"].toBool());
    EXPECT_EQ(park["state"]["eventno"].toInt(), content::kPhotoSessionEvent);
    EXPECT_EQ(park["form2"]["controls"]["List1"]["items"].toArray(),
              (QJsonArray{"ピースで一枚", "お花といっしょに", "戻る"}));
    EXPECT_EQ(park["devices"]["Form2.MMControl3"]["fileName"].toString(), "bgm01.mid");

    const QJsonObject posing = r.dumps[2];
    // Choosing the pose switches to the shoot event, changes the tune to bgm02 with musicno 1 and
    // empties the list while the shot runs.
    EXPECT_EQ(posing["state"]["musicno"].toInt(), 1);
    EXPECT_EQ(posing["state"]["eventno"].toInt(), content::kPhotoShootEvent);
    EXPECT_EQ(posing["devices"]["Form2.MMControl3"]["fileName"].toString(), "bgm02.mid");
    EXPECT_EQ(posing["devices"]["Form2.MMControl2"]["fileName"].toString(), "mirel04.wav");
    EXPECT_TRUE(posing["form2"]["controls"]["List1"]["items"].toArray().isEmpty());

    // After 1500 ms more the shot is over: the list is back with its three entries and her line
    // opens with the shutter sound.
    const QJsonObject shot = r.dumps[3];
    EXPECT_EQ(shot["form2"]["controls"]["List1"]["items"].toArray().size(), 3);
    EXPECT_TRUE(shot["form2"]["eventline"].toString().startsWith(QStringLiteral("パシャッ！")));

    const QJsonObject home = r.dumps[4];
    EXPECT_FALSE(home["windows"]["Form2"]["visible"].toBool());
    EXPECT_TRUE(home["windows"]["Form1"]["visible"].toBool());
    // On the way home musicno returns to 0 and the main window's own tune is loaded again.
    EXPECT_EQ(home["state"]["musicno"].toInt(), 0);
    EXPECT_EQ(home["devices"]["Form1.MMControl1"]["fileName"].toString(), "bgm152.mid");
}

}   // namespace
