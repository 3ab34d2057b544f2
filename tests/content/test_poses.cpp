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
#include "content/event_lines.h"
#include "content/wardrobe_lookup.h"

// The art tool's tables are read the way the tool reads them.
#include "art/artdata.cpp"
#include "art/composer.cpp"
#include "art/composer_figure.cpp"
#include "art/composer_kinds.cpp"
#include "art/composer_lap.cpp"
#include "art/composer_places.cpp"
#include "art/figure.cpp"
// And the action table's and the wardrobe's lookups, as the program has them.
#include "content/action_entries.cpp"
#include "content/wardrobe_lookup.cpp"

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

// Over every costume and every row she can wear it in, as the art's own
// tables draw the picture: sitting (pose 4) she is seated, only asleep (8)
// are her eyes shut, and seated she keeps the kind of lower garment her
// costume has standing.
TEST(Poses, EveryRowShowsHerPoseAndHerClothes)
{
    using namespace mirel::content;
    const art::Composer art(kArt);
    std::set<std::string> faults;
    int checked = 0;
    for (int costume = 1; costume <= kCostumeCount; ++costume) {
        const WardrobeEntry& own = wardrobeEntry(costume);
        const QString standing = QString::fromLatin1(own.picture);
        const QString garment = art.lowerGarment(standing, true);
        std::vector<std::pair<QString, int>> shown{{standing, own.scene}};
        for (const ActionEntry& row : kActionEntries)
            if (wears(row.costumes, costume))
                shown.emplace_back(actionPicture(row, costume), actionScene(row, costume));
        for (const auto& [picture, scene] : shown) {
            const std::string where =
                picture.toStdString() + " (" + std::to_string(costume) + ", pose " + std::to_string(scene) + ")";
            const QString kind = art.figureKind(picture);
            if (kind.isEmpty())
                continue;   // a scene, not her figure
            ++checked;
            if (scene == Pose::Sitting && kind != "seated")
                faults.insert(where + ": sitting, drawn " + kind.toStdString());
            if (scene != Pose::Asleep && art.showsAsleep(picture))
                faults.insert(where + ": awake, drawn asleep");
            if (kind != "standing") {
                const QString seated = art.lowerGarment(picture, false);
                if (seated != garment)
                    faults.insert(where + ": seated in " + seated.toStdString() + ", her costume has " +
                                  garment.toStdString());
            }
        }
    }
    EXPECT_GT(checked, 300);
    std::string all;
    for (const auto& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

// The outings draw her in what she wears: the figure set into each outing's
// scene is the worn costume's own picture in another pose, with its colours,
// its layers and its kind of lower garment.
TEST(Poses, TheOutingsDrawHerInTheCostumeSheWears)
{
    const art::Composer art(kArt);
    std::vector<art::Block> blocks = art::resolveBases(art::readBlocks(kArt + "/data/pictures.txt"));
    const auto named = [&](QStringView name) -> const art::Block& {
        for (const art::Block& b : blocks)
            if (b.type == "picture" && b.name == name)
                return b;
        throw std::runtime_error("no picture " + name.toString().toStdString());
    };
    // Her clothes as a picture draws them: its colours and costume layers.
    const auto clothes = [](const art::Block& b) {
        QStringList out;
        for (const char* key : {"color", "layer", "sleeves", "legwear", "shoes"})
            for (const art::Entry* e : b.all(key))
                if (QString(key) != "layer" || e->args.value(0) != "bg")
                    out << QString(key) + " " + e->args.join(' ');
        return out;
    };
    for (const auto& row : mirel::content::kOutingClothes) {
        const art::Block& worn = named(row.worn);
        for (const QStringView outing : {row.walk, row.lunch}) {
            SCOPED_TRACE(outing.toString().toStdString());
            const art::Entry* inset = named(outing).last("inset");
            ASSERT_NE(inset, nullptr);
            const QString figure = inset->args.value(0);
            const QStringList drawn = clothes(named(figure));
            for (const QString& piece : clothes(worn))
                EXPECT_TRUE(drawn.contains(piece)) << piece.toStdString();
            EXPECT_EQ(art.lowerGarment(figure, true), art.lowerGarment(row.worn.toString(), true));
        }
    }
}

// The garments are told apart as drawn.
TEST(Poses, LowerGarmentsAreToldApart)
{
    const art::Composer art(kArt);
    const struct {
        const char* picture;
        const char* garment;
    } cases[] = {{"ho001.vzp", "skirt"},    {"ho002.vzp", "shorts"}, {"ho032.vzp", "trousers"},
                 {"ho008.vzp", "leggings"}, {"ho028.vzp", "hakama"}, {"ho015.vzp", "long skirt"},
                 {"ho021.vzp", "trousers"}, {"ho006.vzp", "skirt"},  {"ho031.vzp", "long skirt"}};
    for (const auto& c : cases)
        EXPECT_EQ(art.lowerGarment(c.picture, true).toStdString(), c.garment) << c.picture;
    // Seated, by their laps: the hakama is its own kind, not a long skirt.
    const struct {
        const char* picture;
        const char* garment;
    } seated[] = {{"ho02840.vzp", "hakama"},
                  {"ho01540.vzp", "long skirt"},
                  {"ho00840.vzp", "leggings"},
                  {"ho00240.vzp", "shorts"},
                  {"ho00040.vzp", "skirt"}};
    for (const auto& c : seated)
        EXPECT_EQ(art.lowerGarment(c.picture, false).toStdString(), c.garment) << c.picture;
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
