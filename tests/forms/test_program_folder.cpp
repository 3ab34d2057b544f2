// The game reads its pictures and conversation files from its program
// folder, whatever the working directory is, and never changes it.

#include "forms/form1.h"
#include "support/game_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

TEST(ProgramFolder, FilesAreReadFromTheProgramFolderAndTheWorkingDirectoryStays)
{
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString working = QDir::currentPath();
    {
        test::GameFixture game;
        game.startAndOpenMain();
        EXPECT_EQ(QDir::currentPath(), working);

        Form1& f = game.form();
        EXPECT_EQ(f.Picture1.loadedFile, QStringLiteral("ho001.vzp"));
        EXPECT_FALSE(f.Picture1.picture.isNull());
        EXPECT_FALSE(f.Picture3.picture.isNull());   // her face
        EXPECT_TRUE(f.File1.files.contains(QStringLiteral("【説明】.csv")));
        EXPECT_GT(game.state().userlinecount, 0);   // the default conversation file
        EXPECT_EQ(QFileInfo(f.File1.path).canonicalFilePath(),
                  QFileInfo(QStringLiteral(MIREL_PROGRAM_DIR)).canonicalFilePath());
    }
    QDir::setCurrent(before);
}

}   // namespace
