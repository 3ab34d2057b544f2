// Picture files whose header claims a giant size are refused before any
// memory is taken for them; the box keeps what it had. Cursors larger than
// a cursor can be are refused too.
#include "platform/controls.h"
#include "platform/cursor_file.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

QStringList g_warnings;

void captureMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The program's own warnings; the decoders may add their own.
    const QString category = QString::fromLatin1(context.category ? context.category : "default");
    if (type == QtWarningMsg && category.startsWith("mirel."))
        g_warnings << category + ": " + text;
}

void put32le(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void put32be(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * (3 - i))) & 0xFF);
}

// A 24-bit BMP header with a few bytes of pixels: the decoder reads what is
// there, so only the size check stops it.
QByteArray bmpHeader(int width, int height)
{
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32le(b, 2, 54 + 16);
    put32le(b, 10, 54);
    put32le(b, 14, 40);
    put32le(b, 18, quint32(width));
    put32le(b, 22, quint32(height));
    b[26] = 1;
    b[28] = 24;
    put32le(b, 34, 16);
    b.append(16, '\x7F');
    return b;
}

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    put32be(chunk, 0, quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    chunk += body;
    QByteArray crc(4, '\0');
    put32be(crc, 0, crc32(body));
    return chunk + crc;
}

// A PNG signature and header (8-bit RGB) with an empty pixel data chunk.
QByteArray pngHeader(int width, int height)
{
    QByteArray ihdr(13, '\0');
    put32be(ihdr, 0, quint32(width));
    put32be(ihdr, 4, quint32(height));
    ihdr[8] = 8;
    ihdr[9] = 2;
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", {}) + pngChunk("IEND", {});
}

struct GiantCase {
    const char* name;
    QByteArray bytes;
};

TEST(PictureBox, GiantHeadersAreRefusedAndTheBoxKeepsItsPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.png");
    QImage small(6, 4, QImage::Format_RGB32);
    small.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(small.save(good, "PNG"));

    const GiantCase cases[] = {
        {"bmp_60000x60000", bmpHeader(60000, 60000)},
        {"png_60000x60000", pngHeader(60000, 60000)},
        // Under the decoder library's own allocation limit: only the
        // program's limit refuses these.
        {"bmp_8000x4000", bmpHeader(8000, 4000)},
        {"bmp_2049x2048", bmpHeader(2049, 2048)},
        // A negative height is a bitmap stored top-down.
        {"bmp_top_down_2057x7909", bmpHeader(2057, -7909)},
        // The size the header tells (the first image, 264x13890) is not
        // what the decoder allocates for (the screen, 264x64895).
        {"gif_screen_264x64895", QByteArray::fromBase64("R0lGODdhCAF//SwsLCwsLCwsLCwWCjoKUE4sLCwsLBYKClBORxYrGgA=")},
        {"png_8000x4000", pngHeader(8000, 4000)},
    };
    for (const GiantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".vzp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        PictureBox box("p", {0, 0, 10, 10});
        ASSERT_TRUE(box.loadPicture(good));
        const QImage image = box.image;
        const auto version = box.version;

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        const bool loaded = box.loadPicture(path);
        qInstallMessageHandler(previous);

        EXPECT_FALSE(loaded);
        EXPECT_EQ(g_warnings.size(), 1) << g_warnings.join('\n').toStdString();
        const QString warning = g_warnings.value(g_warnings.size() - 1);
        EXPECT_TRUE(warning.startsWith("mirel.pictures: cannot load picture " + path)) << warning.toStdString();
        EXPECT_TRUE(warning.endsWith("- the box keeps its picture")) << warning.toStdString();
        EXPECT_EQ(box.picture.size(), small.size());
        EXPECT_EQ(box.image, image);
        EXPECT_EQ(box.version, version);
        EXPECT_EQ(box.loadedFile, good);
    }
}

// Small pictures (her faces) are kept decoded between loads; a file that
// changed under the same name, or went, is never answered from memory.
TEST(PictureBox, AKeptSmallPictureFollowsItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("face.png");
    const auto write = [&](QRgb colour, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        // Written under another name and renamed, as an editor saves.
        const QString next = dir.filePath("next.png");
        ASSERT_TRUE(picture.save(next, "PNG"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(next, path));
    };
    PictureBox box("p", {0, 0, 8, 8});
    write(qRgb(200, 10, 10), QSize(8, 8));
    ASSERT_TRUE(box.loadPicture(path));
    ASSERT_TRUE(box.loadPicture(path));   // from memory
    EXPECT_EQ(box.picture.pixel(0, 0), qRgb(200, 10, 10));

    write(qRgb(10, 10, 200), QSize(8, 8));
    ASSERT_TRUE(box.loadPicture(path));
    EXPECT_EQ(box.picture.pixel(0, 0), qRgb(10, 10, 200));

    QFile::remove(path);
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    EXPECT_FALSE(box.loadPicture(path));
    qInstallMessageHandler(previous);
}

TEST(PictureBox, DecodePictureGivesRgb32AndTheReasonOfARefusal)
{
    QByteArray bytes = pngHeader(60000, 60000);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QString error;
    EXPECT_TRUE(decodePicture(buffer, &error).isNull());
    EXPECT_TRUE(error.contains("60000x60000")) << error.toStdString();

    QImage small(3, 5, QImage::Format_Indexed8);
    small.setColorCount(1);
    small.setColor(0, qRgb(1, 2, 3));
    small.fill(0);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&out, "PNG"));
    QBuffer in(&png);
    in.open(QIODevice::ReadOnly);
    const QImage decoded = decodePicture(in);
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded.size(), QSize(3, 5));
    EXPECT_EQ(decoded.pixel(2, 4), qRgb(1, 2, 3));
}

// A cursor file whose one entry is a PNG (which carries its own size).
QByteArray cursorWithPng(const QImage& picture)
{
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    QByteArray cur(6 + 16, '\0');
    cur[2] = 2;    // cursor
    cur[4] = 1;    // one image
    cur[6] = 32;   // the directory says 32x32
    cur[7] = 32;
    cur[10] = 4;   // hotspot (4, 5)
    cur[12] = 5;
    put32le(cur, 14, quint32(png.size()));
    put32le(cur, 18, 22);
    return cur + png;
}

TEST(CursorFile, AnImageLargerThanACursorCanBeIsRefused)
{
    QImage picture(257, 40, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 255));
    EXPECT_FALSE(decodeCursorFile(cursorWithPng(picture)));

    QImage small(48, 40, QImage::Format_ARGB32);
    small.fill(qRgb(0, 0, 255));
    const auto cursor = decodeCursorFile(cursorWithPng(small));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image.size(), QSize(48, 40));
    EXPECT_EQ(cursor->hotspot, QPoint(4, 5));
}

}   // namespace
