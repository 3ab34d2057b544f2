// The cursor reader: the hotspot from the directory entry, files that are
// no cursor, and the programs' own hand cursors.

#include "platform/cursor_file.h"
#include "support/cursors.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

TEST(CursorFile, HotspotComesFromTheDirectoryEntry)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 255));
    const auto cursor = decodeCursorFile(test::cursorBytes(img, QPoint(7, 21)));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotspot, QPoint(7, 21));
    EXPECT_EQ(cursor->image.size(), QSize(32, 32));
    EXPECT_EQ(QColor(cursor->image.pixel(3, 3)), QColor(255, 0, 255));

    QByteArray icon = test::cursorBytes(img, QPoint(7, 21));
    icon[2] = 1;   // an icon, not a cursor
    EXPECT_FALSE(decodeCursorFile(icon));
    EXPECT_FALSE(decodeCursorFile(QByteArray("not a cursor at all, just text")));
    EXPECT_FALSE(readCursorFile(QStringLiteral("/nonexistent/yubi.cur")));
}

TEST(CursorFile, ProgramHandCursorsLoad)
{
    for (const char* name : {"yubi.cur", "yubi2.cur"}) {
        const QString path = QStringLiteral(MIREL_PROGRAM_DIR "/") + name;
        if (!QFile::exists(path))
            GTEST_SKIP() << name << " is not built";
        const auto cursor = loadCursor(path);
        ASSERT_TRUE(cursor) << name;
        EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    }
}

}   // namespace
