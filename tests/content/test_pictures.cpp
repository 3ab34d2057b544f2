// The heroine's pictures in the program directory: every body, pose, friend,
// outing and face picture decodes at its size, the faces are all different,
// and a face pasted into any body or pose picture the way the program pastes
// it joins the picture without a visible frame. Each also lies beside it at
// twice the density ("<name>@2x.<ext>"), drawn finer rather than scaled up,
// as do the window pictures (a few of them are checked here too).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The content test program links only Qt: the wardrobe and the action
// menu's tables are headers.
#include "content/action_entries.h"
#include "content/event_lines.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_table.h"

namespace {

const QString kDir = QStringLiteral(MIREL_PROGRAM_DIR);

// Reads a picture by its content (the body pictures are JPEG files named ".vzp").
QImage readPicture(const std::string& name, QByteArray* format = nullptr)
{
    QImageReader reader(kDir + "/" + QString::fromStdString(name));
    reader.setDecideFormatFromContent(true);
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

std::vector<std::string> bodyPictures()
{
    std::vector<std::string> names;
    for (const auto& entry : mirel::content::kWardrobe)
        names.push_back(entry.picture);
    names.push_back(mirel::content::kColourVariantPicture.toString().toStdString());   // the dress in its other colour
    return names;
}

// The pose pictures of the action menu (its rows also reload wardrobe
// pictures, which are counted above).
std::vector<std::string> posePictures()
{
    const std::vector<std::string> bodies = bodyPictures();
    std::vector<std::string> names;
    for (const auto& row : mirel::content::kActionEntries) {
        if (row.picture.isEmpty())
            continue;
        const std::string name = row.picture.toString().toStdString();
        if (std::find(bodies.begin(), bodies.end(), name) == bodies.end() &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    // Pictures the rows for every costume show in some costumes.
    auto addOnce = [&](QStringView picture) {
        const std::string name = picture.toString().toStdString();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const auto& entry : mirel::content::kWardrobe)
        for (QStringView picture : {entry.pictures.photo, entry.pictures.home})
            if (!picture.isEmpty())
                addOnce(picture);
    return names;
}

// Bodies and poses, the dress's poses in its other colour among them: every
// picture a face is pasted into.
std::vector<std::string> pastePictures()
{
    std::vector<std::string> names = bodyPictures();
    for (const auto& p : posePictures())
        names.push_back(p);
    for (const auto& twin : mirel::content::kColourTwins)
        if (twin.variant != mirel::content::kColourVariantPicture)
            names.push_back(twin.variant.toString().toStdString());
    return names;
}

struct Face {
    std::string file;
    int stripHeight;   // the closed-eye variants are pasted with a 20-pixel strip
};

std::vector<Face> facePictures()
{
    std::vector<Face> faces;
    for (int n = 1; n <= 30; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "kao%02d.jpg", n);
        faces.push_back({name, 17});
    }
    faces.push_back({"kao00.jpg", 17});
    faces.push_back({"kao111.jpg", 20});
    faces.push_back({"kao131.jpg", 20});
    return faces;
}

TEST(Pictures, EveryPictureDecodesByContentAtItsSize)
{
    struct Expect {
        std::string file;
        int w, h;
    };
    std::vector<Expect> expected;
    for (const auto& b : pastePictures())
        expected.push_back({b, 404, 824});
    expected.push_back({"yuzuha01.vzp", 404, 824});
    expected.push_back({"nanae01.vzp", 404, 824});
    for (const auto& row : mirel::content::kOutingClothes)   // the outings in each dress she sets out in
        for (const QStringView outing : {row.walk, row.lunch})
            expected.push_back({outing.toString().toStdString(), 637, 479});
    for (const char* photo : {"i03.vzp", "i04.vzp", "i05.vzp"})   // the photo walk in the flower park
        expected.push_back({photo, 637, 479});
    for (const auto& f : facePictures())
        expected.push_back({f.file, 185, 145});
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        QByteArray format;
        const QImage img = readPicture(e.file, &format);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable";
        EXPECT_EQ(format, "jpeg");
        EXPECT_EQ(img.width(), e.w);
        EXPECT_EQ(img.height(), e.h);
    }
}

TEST(Pictures, WardrobeNamesThirtyEightDistinctPictureFiles)
{
    std::vector<std::string> names = bodyPictures();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 39u);
}

// A label of the action menu is never a wardrobe label (the dispatch finds
// rows by their text), and its poses are pictures of their own.
TEST(Pictures, ActionLabelsAndPosesAreTheirOwn)
{
    for (const auto& row : mirel::content::kActionEntries)
        for (const auto& entry : mirel::content::kWardrobe)
            EXPECT_NE(row.label, QStringView(entry.label)) << "wardrobe entry " << entry.number;
    EXPECT_EQ(posePictures().size(), 151u);
}

double meanDifference(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            n += 3;
        }
    return n ? sum / n : 0;
}

// The dress in its other colour is the same picture in pink: the same size,
// the pose unchanged (most pixels equal), the dress redder and less blue.
TEST(Pictures, TheDressInItsOtherColourIsTheSamePictureInPink)
{
    for (const auto& twin : mirel::content::kColourTwins) {
        const std::string dressName = twin.dress.toString().toStdString();
        SCOPED_TRACE(dressName);
        const QImage dress = readPicture(dressName);
        const QImage pink = readPicture(twin.variant.toString().toStdString());
        ASSERT_FALSE(dress.isNull());
        ASSERT_EQ(pink.size(), dress.size());
        long redder = 0, same = 0;
        for (int y = 0; y < dress.height(); ++y)
            for (int x = 0; x < dress.width(); ++x) {
                const QRgb d = dress.pixel(x, y), p = pink.pixel(x, y);
                if (meanDifference(dress, pink, QRect(x, y, 1, 1)) < 4)
                    ++same;
                else if (qRed(p) - qBlue(p) > qRed(d) - qBlue(d) + 40)
                    ++redder;
            }
        const long all = long(dress.width()) * dress.height();
        EXPECT_GT(same, all * 6 / 10) << "the pose is the dress's own";
        EXPECT_GT(redder, all / 50) << "the dress turns pink";
    }
}

// Every expression must read differently: inside the face rectangle, any two
// faces differ clearly more than two encodings of one face would.
TEST(Pictures, FacesAreThirtyThreeDistinctExpressions)
{
    const auto faces = facePictures();
    std::vector<QImage> imgs;
    for (const auto& f : faces)
        imgs.push_back(readPicture(f.file));
    for (size_t i = 0; i < imgs.size(); ++i)
        for (size_t j = i + 1; j < imgs.size(); ++j) {
            if (imgs[i].isNull() || imgs[j].isNull())
                continue;
            EXPECT_GT(meanDifference(imgs[i], imgs[j], QRect(0, 0, 110, 97)), 1.0)
                << faces[i].file << " and " << faces[j].file << " look the same";
        }
}

// The paste of the program: the 110 x 80 face at (140, 90) and the chin strip
// from (30, 80) at (170, 170), plain copies.
QImage pasteFace(const QImage& body, const QImage& face, int stripHeight)
{
    QImage out = body.copy();
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(140, 90), face, QRect(0, 0, 110, 80));
    p.drawImage(QPoint(170, 170), face, QRect(30, 80, 45, stripHeight));
    return out;
}

// The seam of a paste is the outline of the two rectangles together (their
// shared edge is no seam: both sides come from the face picture). The paste
// leaves everything outside the outline as it was, so the join is judged on a
// band two pixels wide just inside the outline: there the pasted pixels must
// match the body picture's own pixels, which continue the untouched ones just
// outside. Each side is judged on its own, so a frame along one side cannot
// hide in an average over all of them.
//
// Threshold: a mean absolute difference of at most 12 per channel on every
// side. Two JPEG encodings (quality 92) of the same drawing differ by 1 to 4
// on average along such a band, a little more where an outline crosses it;
// a visible frame - the background or another costume showing through, an
// expression that reaches the edge, a shifted head - gives 30 and more along
// the side where it happens.
TEST(Pictures, PastedFacesJoinEveryBodyPictureWithoutASeam)
{
    const double kThreshold = 12.0;
    std::map<std::string, QImage> faces;
    for (const auto& f : facePictures())
        faces[f.file] = readPicture(f.file);
    for (const auto& bodyName : pastePictures()) {
        const QImage body = readPicture(bodyName);
        ASSERT_FALSE(body.isNull()) << bodyName;
        for (const auto& f : facePictures()) {
            const QImage& face = faces[f.file];
            ASSERT_FALSE(face.isNull()) << f.file;
            const QImage pasted = pasteFace(body, face, f.stripHeight);
            const int h = f.stripHeight;
            struct Side {
                const char* name;
                QRect band;
            };
            const std::array<Side, 8> sides = {{
                {"top", QRect(140, 90, 110, 2)},
                {"left", QRect(140, 90, 2, 80)},
                {"right", QRect(248, 90, 2, 80)},
                {"bottom left", QRect(140, 168, 30, 2)},
                {"bottom right", QRect(215, 168, 35, 2)},
                {"strip left", QRect(170, 170, 2, h)},
                {"strip right", QRect(213, 170, 2, h)},
                {"strip bottom", QRect(170, 170 + h - 2, 45, 2)},
            }};
            for (const auto& s : sides)
                EXPECT_LE(meanDifference(pasted, body, s.band), kThreshold)
                    << f.file << " on " << bodyName << ": visible seam along the " << s.name << " edge";
        }
    }
}

// ---------------------------------------------------------------- twice the density

// "ho001.vzp" -> "ho001@2x.vzp"
std::string atTwiceTheDensity(const std::string& name)
{
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

TEST(Pictures, EveryPictureLiesBesideAtTwiceTheDensity)
{
    QStringList plain = QDir(kDir).entryList({"*.vzp", "kao*.jpg"}, QDir::Files, QDir::Name);
    plain.removeIf([](const QString& n) { return n.contains("@2x"); });
    ASSERT_GE(size_t(plain.size()), pastePictures().size() + facePictures().size());
    for (const QString& name : plain) {
        const std::string twice = atTwiceTheDensity(name.toStdString());
        SCOPED_TRACE(twice);
        QImageReader reader(kDir + "/" + name);
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        QByteArray format;
        const QImage img = readPicture(twice, &format);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable";
        EXPECT_EQ(format, "jpeg");
        EXPECT_EQ(img.size(), size * 2);
    }
}

// Premultiplied, so that averaging along a transparent edge does not darken it.
QImage readPremultiplied(const std::string& name, QByteArray* format = nullptr)
{
    QImageReader reader(kDir + "/" + QString::fromStdString(name));
    reader.setDecideFormatFromContent(true);
    if (format)
        *format = reader.format();
    QImage img = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(1);   // the reader marks "@2x" files with ratio 2
    return img;
}

// The four channels of a pixel.
std::array<int, 4> channels(QRgb p) { return {qRed(p), qGreen(p), qBlue(p), qAlpha(p)}; }

// Half the size, every 2 x 2 block averaged.
QImage halved(const QImage& img)
{
    QImage out(img.size() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            std::array<int, 4> sum{};
            for (int k = 0; k < 4; ++k) {
                const auto c = channels(img.pixel(2 * x + k % 2, 2 * y + k / 2));
                for (int i = 0; i < 4; ++i)
                    sum[i] += c[i];
            }
            out.setPixel(x, y, qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    return out;
}

double meanAbsDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = channels(a.pixel(x, y)), q = channels(b.pixel(x, y));
            for (int i = 0; i < 4; ++i)
                sum += std::abs(p[i] - q[i]);
        }
    return sum / (4.0 * a.width() * a.height());
}

// Brightness of a premultiplied pixel; the fine detail of a drawing is in its
// brightness (JPEG keeps the colour at a coarser grid anyway).
double luma(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

// Detail finer than a plain pixel: how far the brightness strays from the
// mean of its 2 x 2 block. A picture doubled by repeating pixels has none.
double blockDetail(const QImage& img)
{
    double sum = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const double v[4] = {luma(img.pixel(x, y)), luma(img.pixel(x + 1, y)), luma(img.pixel(x, y + 1)),
                                 luma(img.pixel(x + 1, y + 1))};
            const double mean = (v[0] + v[1] + v[2] + v[3]) / 4;
            for (double e : v)
                sum += std::abs(e - mean);
        }
    return sum / ((img.width() / 2) * (img.height() / 2) * 4.0);
}

// Mean squared brightness step to the right and the lower neighbour: crisp
// edges give high steps, a smooth scaling spreads each edge over two lower ones.
double edgeEnergy(const QImage& img)
{
    double sum = 0;
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            const double p = luma(img.pixel(x, y)), r = luma(img.pixel(x + 1, y)), d = luma(img.pixel(x, y + 1));
            sum += (p - r) * (p - r) + (p - d) * (p - d);
        }
    return sum / (double(img.width() - 1) * (img.height() - 1));
}

// A picture as the generators store it: JPEG at quality 92, PNG without loss.
QImage storedAs(const QImage& img, const QByteArray& format)
{
    if (format != "jpeg")
        return img;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 92);
    return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class DrawnAtTwiceTheDensity : public testing::TestWithParam<const char*> {};

// The picture at twice the density is the same drawing: halved, it gives the
// plain picture back within JPEG noise (0.2 to 1.7 for these; a shift by one
// plain pixel gives 2 to 40). And it is drawn, not scaled up from the plain
// picture: it holds 4 to 6 times the detail inside each plain pixel that the
// plain picture doubled by repeating pixels has once stored the same way (in
// a PNG that has none at all), and its edges are crisp, where a smooth
// scaling spreads each over two pixels and leaves a third of the energy.
TEST_P(DrawnAtTwiceTheDensity, IsTheSameDrawingWithFinerDetailNotAScaledUpCopy)
{
    QByteArray format;
    const QImage plain = readPremultiplied(GetParam(), &format);
    const QImage twice = readPremultiplied(atTwiceTheDensity(GetParam()));
    ASSERT_FALSE(plain.isNull());
    ASSERT_EQ(twice.size(), plain.size() * 2);

    EXPECT_LT(meanAbsDifference(halved(twice), plain), 2.5);

    const QImage repeated = storedAs(plain.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), format);
    EXPECT_GT(blockDetail(twice), std::max(3.0 * blockDetail(repeated), 0.25));
    const QImage smooth = storedAs(plain.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), format);
    EXPECT_GT(edgeEnergy(twice), 2.0 * edgeEnergy(smooth));
}

// A body, an outing and a face (cut out of a larger drawing), and of the
// window pictures an opening, the backdrop and two button faces, one greyed.
INSTANTIATE_TEST_SUITE_P(AFewOfEachKind, DrawnAtTwiceTheDensity,
                         testing::Values("ho001.vzp", "i03.vzp", "kao01.jpg", "title_mirel1.jpg", "back_mirel1.jpg",
                                         "btn_talk.png", "btn_zoom_disabled.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             std::replace_if(
                                 n.begin(), n.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

}   // namespace
