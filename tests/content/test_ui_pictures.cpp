// The window pictures, button faces, emblem and hand cursors that tools/ui
// draws at build time: each file is present beside the programs, decodes at
// the size its window needs, and the cursor files are well-formed with the
// hotspot on the fingertip. Every one but the emblems also lies beside them
// at twice the density ("<name>@2x.<ext>"); that those are drawn finer, not
// scaled up, is checked with the heroine's pictures (test_pictures.cpp).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Joins the build-time program directory with a file name.
QString programFile(const std::string& name)
{
    return QString::fromUtf8(MIREL_PROGRAM_DIR) + '/' + QString::fromStdString(name);
}

// Qt picks the decoder itself. A file that is missing or cannot be decoded gives a null image,
// which every caller checks.
QImage readPicture(const std::string& name)
{
    QImageReader reader(programFile(name));
    return reader.read();
}

// ---------------------------------------------------------------- sizes

struct PictureSize {
    // Width and height in pixels at the plain density. The twice-the-density test expects exactly
    // double both.
    const char* file;
    int width;
    int height;
};

// Lets googletest print a case by its file name.
std::ostream& operator<<(std::ostream& os, const PictureSize& p) { return os << p.file; }

// clang-format off
const PictureSize kPictures[] = {
    {"title_mirel1.jpg", 640, 476},
    {"title_mirel.jpg", 640, 476},
    {"back_mirel1.jpg", 765, 586},
    {"mirel1.png", 256, 256},
    {"mirel.png", 256, 256},
    {"yubi.cur", 32, 32},
    {"yubi2.cur", 32, 32},
    {"btn_talk.png", 81, 73},           {"btn_talk_down.png", 81, 73},
    {"btn_talk_disabled.png", 81, 73},  {"btn_wardrobe.png", 81, 73},
    {"btn_wardrobe_down.png", 81, 73},  {"btn_wardrobe_disabled.png", 81, 73},
    {"btn_action.png", 81, 73},         {"btn_action_down.png", 81, 73},
    {"btn_action_disabled.png", 81, 73}, {"btn_special.png", 81, 73},
    {"btn_special_down.png", 81, 73},   {"btn_special_disabled.png", 81, 73},
    {"btn_select.png", 89, 25},         {"btn_select_down.png", 89, 25},
    {"btn_select_disabled.png", 89, 25}, {"btn_select_large.png", 121, 73},
    {"btn_select_large_down.png", 121, 73}, {"btn_select_large_disabled.png", 121, 73},
    {"btn_zoom.png", 153, 73},          {"btn_zoom_down.png", 153, 73},
    {"btn_zoom_disabled.png", 153, 73}, {"btn_restart.png", 57, 57},
    {"btn_restart_down.png", 57, 57},   {"btn_restart_disabled.png", 57, 57},
    {"btn_exit.png", 57, 57},           {"btn_exit_down.png", 57, 57},
    {"btn_exit_disabled.png", 57, 57},  {"btn_memory.png", 57, 57},
    {"btn_memory_down.png", 57, 57},    {"btn_memory_disabled.png", 57, 57},
};
// clang-format on

class UiPictureSize : public testing::TestWithParam<PictureSize> {};

TEST_P(UiPictureSize, ExistsAndDecodesAtItsWindowSize)
{
    const PictureSize& p = GetParam();
    // Checking for the file first gives a clearer message than the reader's decode error for a
    // file that is not there.
    ASSERT_TRUE(QFile::exists(programFile(p.file))) << p.file << " is missing";
    QImageReader reader(programFile(p.file));
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << p.file << ": " << reader.errorString().toStdString();
    EXPECT_EQ(img.width(), p.width) << p.file;
    EXPECT_EQ(img.height(), p.height) << p.file;
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore: "btn_talk.png" gives "btn_talk_png".
INSTANTIATE_TEST_SUITE_P(AllFiles, UiPictureSize, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureSize>& info) {
                             std::string n = info.param.file;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// ---------------------------------------------------------------- twice the density

// "btn_talk.png" -> "btn_talk@2x.png"
std::string atTwiceTheDensity(const std::string& name)
{
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

// Every picture of the table but the emblems, which are large enough for any screen.
std::vector<PictureSize> picturesAtTwiceTheDensity()
{
    // The two emblems are left out by their exact names. Every other row, the cursors included, is
    // expected at twice the density.
    std::vector<PictureSize> out;
    for (const PictureSize& p : kPictures)
        if (std::string(p.file) != "mirel1.png" && std::string(p.file) != "mirel.png")
            out.push_back(p);
    return out;
}

class UiPictureAtTwiceTheDensity : public testing::TestWithParam<PictureSize> {};

TEST_P(UiPictureAtTwiceTheDensity, LiesBesideAtTwiceTheSizeInTheSameFormat)
{
    const PictureSize& p = GetParam();
    const std::string twice = atTwiceTheDensity(p.file);
    QImageReader plain(programFile(p.file));
    // format() probes the file's content, so an empty answer means Qt recognises no image format
    // in it. Both formats are taken this way, so the file extension alone cannot make them match.
    plain.setDecideFormatFromContent(true);
    ASSERT_FALSE(plain.format().isEmpty()) << p.file;
    QImageReader reader(programFile(twice));
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), plain.format()) << twice;
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << twice << ": " << reader.errorString().toStdString();
    EXPECT_EQ(img.width(), 2 * p.width) << twice;
    EXPECT_EQ(img.height(), 2 * p.height) << twice;
}

INSTANTIATE_TEST_SUITE_P(AllButTheEmblems, UiPictureAtTwiceTheDensity, testing::ValuesIn(picturesAtTwiceTheDensity()),
                         [](const testing::TestParamInfo<PictureSize>& info) {
                             std::string n = info.param.file;
                             std::replace_if(
                                 n.begin(), n.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

// ---------------------------------------------------------------- cursors

std::uint32_t le16(const QByteArray& b, int at)
{
    // Each byte is cast to uint8_t first, so a byte at 0x80 or above is not sign-extended into the
    // upper bits.
    return std::uint8_t(b[at]) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8);
}

// Two little-endian words, the low word first.
std::uint32_t le32(const QByteArray& b, int at) { return le16(b, at) | (le16(b, at + 2) << 16); }

class UiCursor : public testing::TestWithParam<const char*> {
protected:
    // 22 bytes is the 6-byte directory header (reserved, type, count) plus one 16-byte image
    // entry. The tests read the entry's fields at offsets 6 to 21.
    void SetUp() override
    {
        QFile f(programFile(GetParam()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << GetParam() << " is missing";
        bytes = f.readAll();
        ASSERT_GE(bytes.size(), 22) << "shorter than a cursor directory";
    }
    QByteArray bytes;
};

TEST_P(UiCursor, DirectoryDeclaresOneCursorImage)
{
    EXPECT_EQ(le16(bytes, 0), 0u) << "reserved word";
    EXPECT_EQ(le16(bytes, 2), 2u) << "type 2 marks a cursor (1 would be an icon)";
    EXPECT_EQ(le16(bytes, 4), 1u) << "image count";
    // Entry bytes 6 and 7 hold the image width and height.
    EXPECT_EQ(std::uint8_t(bytes[6]), 32);
    EXPECT_EQ(std::uint8_t(bytes[7]), 32);
    // Bytes 14 and 18 of the file hold the image's byte size and its offset from the start of the
    // file.
    const std::uint32_t size = le32(bytes, 14), offset = le32(bytes, 18);
    // The sum is taken in 64 bits, so a corrupt size or offset cannot wrap around and match by
    // accident.
    EXPECT_EQ(std::uint64_t(offset) + size, std::uint64_t(bytes.size()))
        << "the image must fill the file after the directory";
}

TEST_P(UiCursor, BitmapIsThirtyTwoBitWithDoubleHeightAndMatchingMask)
{
    const int offset = int(le32(bytes, 18));
    ASSERT_GE(bytes.size(), offset + 40);
    EXPECT_EQ(le32(bytes, offset), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(le32(bytes, offset + 4), 32u) << "width";
    // A cursor bitmap's height covers both parts: 32 colour rows plus 32 mask rows gives 64.
    EXPECT_EQ(le32(bytes, offset + 8), 64u) << "height counts colour rows and mask rows";
    EXPECT_EQ(le16(bytes, offset + 12), 1u) << "planes";
    EXPECT_EQ(le16(bytes, offset + 14), 32u) << "bits per pixel";
    EXPECT_EQ(le32(bytes, offset + 16), 0u) << "uncompressed";

    // The colour part takes 32 * 32 * 4 = 4096 bytes. A 32-pixel mask row is 32 bits, 4 bytes,
    // already a multiple of four, so it needs no padding.
    const int colour = offset + 40, mask = colour + 32 * 32 * 4, maskStride = 4;
    // The file must end exactly after the header, colour part and mask: offset + 40 + 4096 + 128
    // bytes.
    ASSERT_EQ(bytes.size(), mask + maskStride * 32) << "colour rows then a 1-bit mask, rows of 4 bytes";
    // Rows run bottom-up in both parts; a set mask bit must mean a clear pixel.
    int mismatches = 0, opaque = 0;
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x) {
            // Pixels are stored as blue, green, red, alpha, so byte 3 of each is alpha.
            const int alpha = std::uint8_t(bytes[colour + (row * 32 + x) * 4 + 3]);
            // Mask bits run from the most significant bit of each byte. For x = 10 that is byte 1,
            // bit 0x80 >> 2 = 0x20.
            const bool maskSet = std::uint8_t(bytes[mask + row * maskStride + x / 8]) & (0x80 >> (x % 8));
            // A set mask bit must coincide exactly with alpha 0, in both directions.
            if (maskSet != (alpha == 0))
                ++mismatches;
            if (alpha)
                ++opaque;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(opaque, 150) << "a hand covers a good part of the 32 x 32 square";
    // So the opaque count must lie strictly between 150 and 824 of the 1024 pixels.
    EXPECT_LT(opaque, 32 * 32 - 200) << "the hand must leave the background visible around it";
}

TEST_P(UiCursor, HotspotIsTheFingertip)
{
    // Entry bytes 10 and 12 hold the hotspot's x and y.
    const int hx = int(le16(bytes, 10)), hy = int(le16(bytes, 12));
    ASSERT_LT(hx, 32);
    ASSERT_LT(hy, 32);
    const QImage img = readPicture(GetParam());
    ASSERT_FALSE(img.isNull()) << "the platform's image reader must load the cursor";
    ASSERT_EQ(img.size(), QSize(32, 32));
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    // Qt's image rows run top-down, unlike the file's, so (hx, hy) here is the hotspot as seen on
    // screen.
    EXPECT_GT(qAlpha(argb.pixel(hx, hy)), 0) << "hotspot on the hand, not beside it";
    // Every pixel in the hotspot's column above it is transparent, so the hotspot is the topmost
    // pixel of the finger.
    for (int y = 0; y < hy; ++y)
        EXPECT_EQ(qAlpha(argb.pixel(hx, y)), 0)
            << "pixel (" << hx << ", " << y << ") above the hotspot: the finger goes on past it";
    // the finger stands up from a broad hand below the tip
    int handWidth = 0;
    for (int x = 0; x < 32; ++x)
        handWidth += qAlpha(argb.pixel(x, hy + 18)) > 0;
    EXPECT_GE(handWidth, 12) << "no hand below the fingertip";
}

// The hands at twice the density are the same pixel art, every pixel a 2 x 2
// block, in the same single-image format; the hotspot is the top-left pixel
// of the fingertip's block. Compared byte for byte with the plain file, whose
// layout the tests above check: colour rows and mask rows run bottom-up in
// both, so doubled row r comes from plain row r / 2.
TEST_P(UiCursor, AtTwiceTheDensityEveryPixelIsABlockOfFourAndTheHotspotDoubles)
{
    QFile f(programFile(atTwiceTheDensity(GetParam())));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << atTwiceTheDensity(GetParam()) << " is missing";
    const QByteArray twice = f.readAll();
    ASSERT_GE(twice.size(), 22 + 40);
    EXPECT_EQ(le16(twice, 2), 2u) << "a cursor";
    EXPECT_EQ(le16(twice, 4), 1u) << "one image";
    EXPECT_EQ(std::uint8_t(twice[6]), 64);
    EXPECT_EQ(std::uint8_t(twice[7]), 64);
    // The hotspot doubles with the art: a plain hotspot at (6, 0) must read (12, 0).
    EXPECT_EQ(le16(twice, 10), 2 * le16(bytes, 10)) << "hotspot x";
    EXPECT_EQ(le16(twice, 12), 2 * le16(bytes, 12)) << "hotspot y";

    const int offset = int(le32(twice, 18)), plainOffset = int(le32(bytes, 18));
    ASSERT_GE(twice.size(), offset + 40);
    EXPECT_EQ(le32(twice, offset + 4), 64u) << "width";
    EXPECT_EQ(le32(twice, offset + 8), 128u) << "height counts colour rows and mask rows";
    EXPECT_EQ(le16(twice, offset + 14), 32u) << "bits per pixel";
    // At 64 x 64 the colour part takes 16384 bytes, and a mask row is 64 bits, 8 bytes.
    const int colour = offset + 40, mask = colour + 64 * 64 * 4, maskStride = 8;
    ASSERT_EQ(twice.size(), mask + maskStride * 64);
    EXPECT_EQ(std::uint64_t(offset) + le32(twice, 14), std::uint64_t(twice.size()));
    const int plainColour = plainOffset + 40, plainMask = plainColour + 32 * 32 * 4;
    // The plain file's layout is checked again here, because each test runs with its own fixture
    // and cannot rely on the other tests having passed.
    ASSERT_EQ(bytes.size(), plainMask + 4 * 32);

    int differing = 0;
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 64; ++x) {
            for (int c = 0; c < 4; ++c)
                differing +=
                    twice[colour + (row * 64 + x) * 4 + c] != bytes[plainColour + ((row / 2) * 32 + x / 2) * 4 + c];
            const bool set = std::uint8_t(twice[mask + row * maskStride + x / 8]) & (0x80 >> (x % 8));
            // Plain column x / 2 sits in mask byte (x / 2) / 8, which is x / 16. For x = 21: plain
            // column 10 is byte 1, bit 0x80 >> 2.
            const bool plainSet = std::uint8_t(bytes[plainMask + (row / 2) * 4 + x / 16]) & (0x80 >> (x / 2 % 8));
            differing += set != plainSet;
        }
    EXPECT_EQ(differing, 0) << "colour or mask bits that are not the plain pixel's";
}

INSTANTIATE_TEST_SUITE_P(BothHands, UiCursor, testing::Values("yubi.cur", "yubi2.cur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The first value, yubi.cur, is named Pointing and the second,
                             // yubi2.cur, Pressing.
                             return std::string(info.index == 0 ? "Pointing" : "Pressing");
                         });

TEST(UiCursorPair, PressedHandDiffersFromPointingHand)
{
    const QImage up = readPicture("yubi.cur"), down = readPicture("yubi2.cur");
    ASSERT_FALSE(up.isNull());
    ASSERT_FALSE(down.isNull());
    // Both are converted to the same format first, so only a difference in pixels can make them
    // unequal.
    EXPECT_NE(up.convertToFormat(QImage::Format_ARGB32), down.convertToFormat(QImage::Format_ARGB32));
}

// ---------------------------------------------------------------- button states

double meanSaturation(const QImage& img)
{
    // Averages HSV saturation (0 to 255) over pixels at least half opaque, so a transparent margin
    // cannot pull the mean toward grey. A fully transparent image gives 0.
    double sum = 0;
    int n = 0;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = QColor::fromRgba(argb.pixel(x, y));
            if (c.alpha() < 128)
                continue;
            sum += c.hsvSaturation();
            ++n;
        }
    return n ? sum / n : 0;
}

class UiButtonStates : public testing::TestWithParam<const char*> {};

TEST_P(UiButtonStates, FaceIsFilledAndItsStatesLookDifferent)
{
    // The parameter "talk" leads to btn_talk.png, btn_talk_down.png and btn_talk_disabled.png.
    const std::string base = std::string("btn_") + GetParam();
    const QImage up = readPicture(base + ".png").convertToFormat(QImage::Format_ARGB32);
    const QImage down = readPicture(base + "_down.png").convertToFormat(QImage::Format_ARGB32);
    const QImage off = readPicture(base + "_disabled.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(up.isNull());
    ASSERT_FALSE(down.isNull());
    ASSERT_FALSE(off.isNull());
    // For the 81 x 73 faces the centre is (40, 36).
    const QPoint centre(up.width() / 2, up.height() / 2);
    EXPECT_EQ(qAlpha(up.pixel(centre)), 255) << "the face covers the middle of the button";
    EXPECT_EQ(qAlpha(down.pixel(centre)), 255);
    EXPECT_NE(up, down) << "a pressed face must look pressed";
    EXPECT_NE(up, off);
    // The limit is 20 on the 0 to 255 scale.
    EXPECT_LT(meanSaturation(off), 20) << "a disabled face is grey";
    // darker when pressed: compare the mean lightness of the opaque pixels
    auto meanLightness = [](const QImage& img) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                // Only fully opaque pixels count, so anti-aliased edges do not sway the mean.
                if (c.alpha() == 255) {
                    sum += c.lightness();
                    ++n;
                }
            }
        return n ? sum / n : 0.0;
    };
    EXPECT_LT(meanLightness(down), meanLightness(up));
}

INSTANTIATE_TEST_SUITE_P(AllButtons, UiButtonStates,
                         testing::Values("talk", "wardrobe", "action", "special", "select", "select_large", "zoom",
                                         "restart", "exit", "memory"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ---------------------------------------------------------------- editions and backdrop

TEST(UiTitles, EditionsCarryDifferentWarmth)
{
    // The platonic opening is the warm orange one, the full edition's the pastel one.
    auto warmth = [](const QImage& img) {
        // Samples every fourth pixel in each direction and averages red minus blue. At 640 x 476
        // that is 160 * 119 = 19040 samples, the same count as the divisor.
        double sum = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4) {
                const QRgb px = img.pixel(x, y);
                sum += qRed(px) - qBlue(px);
            }
        return sum / ((img.height() / 4) * (img.width() / 4));
    };
    const QImage full = readPicture("title_mirel1.jpg"), platonic = readPicture("title_mirel.jpg");
    ASSERT_FALSE(full.isNull());
    ASSERT_FALSE(platonic.isNull());
    // The platonic title's mean red-over-blue must exceed the full edition's by more than 30
    // levels.
    EXPECT_GT(warmth(platonic), warmth(full) + 30);
}

TEST(UiBackdrop, ParameterPanelIsPlainAndLight)
{
    // The panel's labels and gauge bars sit on this area; it must not carry pattern.
    const QImage back = readPicture("back_mirel1.jpg");
    ASSERT_FALSE(back.isNull());
    int darkest = 255, lightest = 0;
    // The panel area is columns 364 to 693 and rows 388 to 485 of the backdrop, 330 by 98 pixels.
    for (int y = 388; y < 486; ++y)
        for (int x = 364; x < 694; ++x) {
            const int l = QColor(back.pixel(x, y)).lightness();
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    EXPECT_GT(darkest, 235);
    // Every pixel must be lighter than 235, and the lightest may exceed the darkest by at most 11
    // levels. JPEG noise fits within that, a pattern would not.
    EXPECT_LT(lightest - darkest, 12);
}

}   // namespace
