// The two built programs themselves: the platonic one carries none of the
// event window's or the save file's texts, the full one does.

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool contains(const QByteArray& program, const QString& text)
{
    // Texts live in the programs as UTF-16 (Qt string literals) or as bytes.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return program.contains(utf16) || program.contains(text.toUtf8());
}

TEST(ProgramFiles, OnlyTheFullEditionCarriesTheEventWindowAndTheSaveFile)
{
    QFile full(QStringLiteral(MIREL_PROGRAM_DIR "/mirel1"));
    QFile platonic(QStringLiteral(MIREL_PROGRAM_DIR "/mirel"));
    if (!full.open(QIODevice::ReadOnly) || !platonic.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the programs are not built yet";
    const QByteArray fullBytes = full.readAll();
    const QByteArray platonicBytes = platonic.readAll();
    for (const char* text : {"mirel.dat", "イベント画面", "i01.vzp", "bgm01.mid", "メモリロードしました♪"}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_TRUE(contains(fullBytes, t)) << text;
        EXPECT_FALSE(contains(platonicBytes, t)) << text;
    }
}

}   // namespace
