// Her poses say what the rows say: every sitting row of the action menu shows
// a seated figure and every row where she dozes or sleeps a seated figure
// with her eyes shut, as the art tables draw them; and the seated pictures in
// the program directory are drawn seated, their lower part without the
// costume's standing skirts.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <set>
#include <string>

#include "content/action_entries.h"

// The art tool's tables are read the way the tool reads them.
#include "art/artdata.cpp"
#include "art/composer.cpp"
#include "art/figure.cpp"

namespace {

const QString kArt = QStringLiteral(MIREL_SOURCE_DIR "/tools/art");
const QString kDir = QStringLiteral(MIREL_PROGRAM_DIR);

QString stem(QStringView picture) { return picture.toString(); }

TEST(Poses, SittingRowsAreSeatedAndSleepingRowsAsleep)
{
    const art::Composer art(kArt);
    int seated = 0, asleep = 0;
    for (const auto& row : mirel::content::kActionEntries) {
        if (row.scene != 4 && row.scene != 8)
            continue;
        const QString picture = stem(row.picture);
        SCOPED_TRACE(picture.toStdString() + " " + row.label.toString().toStdString());
        const QString kind = art.figureKind(picture);
        if (row.scene == 8) {
            EXPECT_EQ(kind.toStdString(), "asleep");
            ++asleep;
        } else {
            EXPECT_TRUE(kind == "seated" || kind == "asleep") << kind.toStdString();
            ++seated;
        }
    }
    EXPECT_GT(seated, 60);
    EXPECT_GT(asleep, 5);
    // The figure kinds are told apart: her standing pictures stand.
    EXPECT_EQ(art.figureKind("ho001.vzp").toStdString(), "standing");
    EXPECT_EQ(art.figureKind("ho00120.vzp").toStdString(), "standing");
}

// Her eyes are shut in a sleeping row's picture and open in a waking row's,
// so no picture serves both.
TEST(Poses, SleepingRowsShareNoPictureWithWakingRows)
{
    using mirel::content::kActionEntries;
    for (const auto& a : kActionEntries)
        for (const auto& b : kActionEntries) {
            if (&a == &b || (a.costumes & b.costumes) == 0 || a.picture.isEmpty())
                continue;
            if (a.picture != b.picture || a.scene == b.scene)
                continue;
            if (a.scene == 8 || b.scene == 8)
                ADD_FAILURE() << a.picture.toString().toStdString() << " shows both "
                              << a.label.toString().toStdString() << " and " << b.label.toString().toStdString();
        }
}

QImage readPicture(const QString& name)
{
    QImageReader reader(kDir + "/" + name);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QImage renderSvg(const QString& svg, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    return img;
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

// Below her lap a seated picture is its lower pass (no standing skirt hangs
// there), and that differs from the same figure drawn without it wherever a
// skirt or a dress would hang: the skirts of the long-skirted costumes stay
// long and follow her knees instead.
TEST(Poses, SeatedPicturesAreDrawnWithoutTheStandingSkirtBelowTheLap)
{
    const art::Composer art(kArt);
    struct Case {
        const char* picture;
        QRect hanging;   // where the standing costume would hang below her lap; empty: nowhere
    };
    const Case cases[] = {
        {"ho00640.vzp", QRect(150, 480, 90, 60)},    // one-piece dress: beside her shins
        {"ho03140.vzp", QRect(140, 650, 110, 80)},   // long-sleeved kimono: below the drape's hem
        {"ho02040.vzp", QRect(140, 660, 110, 70)},   // evening dress, the same
        {"ho01540.vzp", QRect()},                    // the blouse's long skirt: drawn for her lap alone
        {"ho02840.vzp", QRect()},                    // hakama, the same
        {"ho03240.vzp", QRect()},                    // jeans follow the legs anyway
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString name = c.picture;
        const int cut = art.seatCut(name);
        ASSERT_GT(cut, 400);
        const QImage file = readPicture(name);
        ASSERT_FALSE(file.isNull());
        const QSize size = art.pictureSize(name);
        const QImage lower = renderSvg(art.document(name, {}, true), size);
        const QImage standingSkirts = renderSvg(art.document(name), size);
        const QRect below(0, cut + 4, size.width(), size.height() - cut - 4);
        EXPECT_LT(meanDifference(file, lower, below), 3.0) << "the lower pass is what shows below the lap";
        if (!c.hanging.isEmpty())
            EXPECT_GT(meanDifference(standingSkirts, lower, c.hanging), 8.0)
                << "the standing costume would hang where she sits";
    }
}

}   // namespace
