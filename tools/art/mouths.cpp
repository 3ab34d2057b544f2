/*
 * Cuts talking-mouth patches for each face picture and lays them out on a sheet for checking.
 * renderMouths draws the face base through the Composer with its own mouth and with each of two
 * talking mouths, since the composer's mouth setting changes what document() returns; where those
 * drawings differ locates the mouth. Each patch starts from the already-written face picture there
 * and overwrites only the differing pixels. It is saved as a PNG carrying its 1× position in a
 * "place" text entry, which mouthSheet reads back to paste it onto its face.
 */
#include "mouths.h"

#include "composer.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace art {

namespace {

// The face picture's part of "_facebase", and the column of it that the
// program pastes whole on her picture (two rectangles of the face picture
// are pasted: (0,0)-(110,80) and (30,80)-(75,97); both cover this column).
const QRect kFaceCrop(140, 90, 185, 145);
// In the cropped face's 1× pixels, whereas kFaceCrop is in the face base picture's.
const QRect kPastedColumn(30, 0, 45, 97);
// A pixel differs when a channel moves by more than this.
constexpr int kTolerance = 8;

QImage renderFace(const Composer& composer, const QString& face, int scale)
{
    // Draws whatever mouth the composer is set to at the time, so callers set it first.
    QSvgRenderer renderer(composer.document("_facebase", face).toUtf8());
    if (!renderer.isValid())
        throw std::runtime_error("the face " + face.toStdString() + " does not parse");
    QImage img(composer.pictureSize("_facebase") * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), img.size()));
    p.end();
    // The crop scales with the picture: at 2× it starts at (280,180) and is 370×290.
    return img.copy(QRect(kFaceCrop.topLeft() * scale, kFaceCrop.size() * scale));
}

bool differs(QRgb a, QRgb b)
{
    // Alpha is not compared; every image here is RGB32.
    return std::abs(qRed(a) - qRed(b)) > kTolerance || std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kTolerance;
}

// Where `other` differs from `own`, in the face's pixels at `scale`.
QRect changedArea(const QImage& own, const QImage& other, int scale)
{
    QRect area;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (differs(own.pixel(x, y), other.pixel(x, y)))
                area |= QRect(x / scale, y / scale, 1, 1);
    return area;
}

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    // The format comes from the file's bytes, not its name; RGB32 matches the rendered faces for
    // pixel comparison.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull())
        throw std::runtime_error("cannot read " + path.toStdString() + " (render the faces first)");
    return img.convertToFormat(QImage::Format_RGB32);
}

QString twinName(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    const int dot = file.lastIndexOf('.');
    return file.left(dot) + QString("@%1x").arg(scale) + file.mid(dot);
}

}   // namespace

int renderMouths(const QString& srcDir, const QString& outDir)
{
    Composer composer(srcDir);
    const QStringList talking = {"mouth_talk_half", "mouth_talk_open"};
    int written = 0;
    for (const auto& o : composer.outputs()) {
        if (o.face.isEmpty() || !o.file.startsWith("kao"))
            continue;
        const QString stem = o.file.left(o.file.lastIndexOf('.'));
        // Each face's own mouth, and both talking mouths, drawn at both
        // densities; the mouth's place is where any of them differ.
        QImage own[3], talk[2][3];
        QRect place;
        for (const int scale : {1, 2}) {
            composer.setMouth({});
            own[scale] = renderFace(composer, o.face, scale);
            for (int shape = 0; shape < 2; ++shape) {
                composer.setMouth(talking[shape]);
                talk[shape][scale] = renderFace(composer, o.face, scale);
                place |= changedArea(own[scale], talk[shape][scale], scale);
            }
        }
        // Leaves the composer on her own mouth for later callers.
        composer.setMouth({});
        // One pixel of margin, then kept inside the pasted column.
        place = place.adjusted(-1, -1, 1, 1) & kPastedColumn;
        if (place.isEmpty())
            throw std::runtime_error("no mouth found on " + o.file.toStdString());
        for (const int scale : {1, 2}) {
            // The face picture as written, with the talking mouth's pixels
            // where they differ from its own: no seam around the mouth.
            const QImage face = readPicture(outDir + "/" + twinName(o.file, scale));
            const QRect at(place.topLeft() * scale, place.size() * scale);
            for (int shape = 0; shape < 2; ++shape) {
                QImage mouth = face.copy(at);
                for (int y = 0; y < at.height(); ++y)
                    for (int x = 0; x < at.width(); ++x) {
                        const QRgb drawn = talk[shape][scale].pixel(at.x() + x, at.y() + y);
                        // Compares the two drawings, not the file, so the file's own pixel noise
                        // is never taken for change.
                        if (differs(drawn, own[scale].pixel(at.x() + x, at.y() + y)))
                            mouth.setPixel(x, y, drawn);
                    }
                // The position is stored in 1× pixels for both densities.
                mouth.setText("place", QString("%1,%2").arg(place.x()).arg(place.y()));
                const QString name = twinName(stem + QString("_mouth%1.png").arg(shape + 1), scale);
                if (!mouth.save(outDir + "/" + name, "PNG"))
                    throw std::runtime_error("cannot write " + name.toStdString());
                // Four patches per face: two shapes at two densities.
                ++written;
            }
        }
    }
    std::printf("render_art: %d mouth shapes written to %s\n", written, qPrintable(outDir));
    return 0;
}

int mouthSheet(const QString& programDir, const QString& outPath)
{
    QDir d(programDir);
    QStringList faces = d.entryList({"kao*.jpg"}, QDir::Files, QDir::Name);
    // The 2× twins are dropped so each face appears once, in name order.
    faces.removeIf([](const QString& n) { return n.contains("@2x"); });
    // Each face's head at twice its size: its own mouth, half open, open.
    const QRect head(20, 30, 120, 90);
    // Each cell is 240 pixels wide and 198 high: 180 of picture and an 18-pixel label.
    const int zoom = 2, cell = head.width() * zoom, rowH = head.height() * zoom + 18, gap = 6, perRow = 2;
    const int cols = perRow * 3;
    // Two faces to a row, rounded up: five faces make three rows.
    const int rows = int((faces.size() + perRow - 1) / perRow);
    // An extra 12 pixels separate the two faces' groups of three columns.
    QImage sheet(cols * (cell + gap) + gap + (perRow - 1) * 12, rows * (rowH + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 66));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    for (int i = 0; i < faces.size(); ++i) {
        const QImage face = readPicture(d.filePath(faces[i]));
        const QString stem = faces[i].left(faces[i].lastIndexOf('.'));
        for (int shape = 0; shape < 3; ++shape) {
            QImage shown = face;
            QString label = faces[i];
            if (shape > 0) {
                // Shapes 1 and 2 read the _mouth1 and _mouth2 patches and paste them at their
                // stored 1× place.
                const QString name = stem + QString("_mouth%1.png").arg(shape);
                QImageReader reader(d.filePath(name));
                const QStringList at = reader.text("place").split(',');
                const QImage mouth = reader.read();
                label = name;
                // A missing patch, or one without a two-part place, leaves the face as read and
                // marks the label.
                if (mouth.isNull() || at.size() != 2) {
                    label += " (missing)";
                } else {
                    QPainter mp(&shown);
                    mp.drawImage(QPoint(at[0].toInt(), at[1].toInt()), mouth);
                }
            }
            const int col = (i % perRow) * 3 + shape;
            const int x = gap + col * (cell + gap) + (i % perRow) * 12, y = gap + (i / perRow) * (rowH + gap);
            // Drawing the head crop into a rectangle twice its size does the zoom.
            p.drawImage(QRect(x, y, cell, head.height() * zoom), shown.copy(head));
            p.drawText(QRect(x, y + head.height() * zoom, cell, 18), Qt::AlignCenter, label);
        }
    }
    p.end();
    if (!sheet.save(outPath))
        throw std::runtime_error("cannot write the sheet");
    std::printf("render_art: mouth sheet of %lld faces written to %s\n", static_cast<long long>(faces.size()),
                qPrintable(outPath));
    return 0;
}

}   // namespace art
