// The heroine's pictures in the program directory: every body, pose, friend,
// outing and face picture decodes at its size, the faces are all different,
// and a face pasted into any body or pose picture the way the program pastes
// it joins the picture without a visible frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The content test program links only Qt: the wardrobe table is plain data,
// so it is compiled in here; the action menu's table is a header.
#include "content/action_entries.h"
#include "content/wardrobe_table.cpp"

namespace {

const QString kDir = QStringLiteral(MIREL_PROGRAM_DIR);

// Reads a picture by its content (the body pictures are JPEG files named ".vzp").
QImage readPicture(const std::string& name, QByteArray* format = nullptr) {
    QImageReader reader(kDir + "/" + QString::fromStdString(name));
    reader.setDecideFormatFromContent(true);
    if (format) *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

std::vector<std::string> bodyPictures() {
    std::vector<std::string> names;
    for (const auto& entry : mirel::content::kWardrobe) names.push_back(entry.picture);
    names.push_back("ho00601.vzp");  // the colour variant of the one-piece dress
    return names;
}

// The pose pictures of the action menu (its rows also reload wardrobe
// pictures, which are counted above).
std::vector<std::string> posePictures() {
    const std::vector<std::string> bodies = bodyPictures();
    std::vector<std::string> names;
    for (const auto& row : mirel::content::kActionEntries) {
        if (row.picture.isEmpty()) continue;
        const std::string name = row.picture.toString().toStdString();
        if (std::find(bodies.begin(), bodies.end(), name) == bodies.end() &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

// Bodies and poses: every picture a face is pasted into.
std::vector<std::string> pastePictures() {
    std::vector<std::string> names = bodyPictures();
    for (const auto& p : posePictures()) names.push_back(p);
    return names;
}

struct Face {
    std::string file;
    int stripHeight;  // the closed-eye variants are pasted with a 20-pixel strip
};

std::vector<Face> facePictures() {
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

TEST(Pictures, EveryPictureDecodesByContentAtItsSize) {
    struct Expect {
        std::string file;
        int w, h;
    };
    std::vector<Expect> expected;
    for (const auto& b : pastePictures()) expected.push_back({b, 404, 824});
    expected.push_back({"yuzuha01.vzp", 404, 824});
    expected.push_back({"nanae01.vzp", 404, 824});
    expected.push_back({"i01.vzp", 637, 479});
    expected.push_back({"i02.vzp", 637, 479});
    for (const char* photo : {"i03.vzp", "i04.vzp", "i05.vzp"})  // the photo walk in the flower park
        expected.push_back({photo, 637, 479});
    for (const auto& f : facePictures()) expected.push_back({f.file, 185, 145});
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

TEST(Pictures, WardrobeNamesThirtyEightDistinctPictureFiles) {
    std::vector<std::string> names = bodyPictures();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 39u);
}

// A label of the action menu is never a wardrobe label (the dispatch finds
// rows by their text), and its poses are pictures of their own.
TEST(Pictures, ActionLabelsAndPosesAreTheirOwn) {
    for (const auto& row : mirel::content::kActionEntries)
        for (const auto& entry : mirel::content::kWardrobe)
            EXPECT_NE(row.label, QStringView(entry.label)) << "wardrobe entry " << entry.number;
    EXPECT_EQ(posePictures().size(), 121u);
}

double meanDifference(const QImage& a, const QImage& b, const QRect& r) {
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
            n += 3;
        }
    return n ? sum / n : 0;
}

// Every expression must read differently: inside the face rectangle, any two
// faces differ clearly more than two encodings of one face would.
TEST(Pictures, FacesAreThirtyThreeDistinctExpressions) {
    const auto faces = facePictures();
    std::vector<QImage> imgs;
    for (const auto& f : faces) imgs.push_back(readPicture(f.file));
    for (size_t i = 0; i < imgs.size(); ++i)
        for (size_t j = i + 1; j < imgs.size(); ++j) {
            if (imgs[i].isNull() || imgs[j].isNull()) continue;
            EXPECT_GT(meanDifference(imgs[i], imgs[j], QRect(0, 0, 110, 97)), 1.0)
                << faces[i].file << " and " << faces[j].file << " look the same";
        }
}

// The paste of the program: the 110 x 80 face at (140, 90) and the chin strip
// from (30, 80) at (170, 170), plain copies.
QImage pasteFace(const QImage& body, const QImage& face, int stripHeight) {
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
TEST(Pictures, PastedFacesJoinEveryBodyPictureWithoutASeam) {
    const double kThreshold = 12.0;
    std::map<std::string, QImage> faces;
    for (const auto& f : facePictures()) faces[f.file] = readPicture(f.file);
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

}  // namespace
