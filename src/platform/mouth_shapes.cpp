/*
 * Loads the two mouth pictures drawn for one face and keeps them only when they belong together.
 * mouthFile names each shape, and readShape decodes one picture along with its "place" text key.
 * loadMouthShapes reads the half open shape and then the open one through programFile. Both must
 * come from the same source as the face, both must carry a place, and the open one must match the
 * half open one in place and size. Each dense copy comes from programTwin when it fits, else from
 * the plain picture enlarged.
 */
#include "platform/mouth_shapes.h"

#include "platform/in_folder.h"
#include "platform/pack.h"

#include <QFileInfo>
#include <QImageReader>

namespace mirel {

namespace {

struct Read {
    QImage image;
    std::optional<QPoint> place;
};

// When the header gives a size above 256×256 pixels, an empty Read (null image, no place) is
// returned before decoding. The product is taken in 64 bits, so a huge header size cannot
// overflow; 300×200 = 60000 passes.
Read readShape(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.size().isValid() && qint64(reader.size().width()) * reader.size().height() > 256 * 256)
        return {};   // a mouth is a small part of a face
    Read r;
    // A place needs exactly two comma-separated integers: " 120, 88" gives (120, 88), while "120"
    // or "a,b" leaves it unset, which the caller rejects.
    const QStringList at = reader.text(QStringLiteral("place")).split(',');
    r.image = reader.read();
    bool okX = false, okY = false;
    if (at.size() == 2) {
        const int x = at[0].trimmed().toInt(&okX), y = at[1].trimmed().toInt(&okY);
        if (okX && okY)
            r.place = QPoint(x, y);
    }
    if (!r.image.isNull())
        r.image = r.image.convertToFormat(QImage::Format_RGB32);
    return r;
}

}   // namespace

QString mouthFile(const QString& face, int shape)
{
    return QFileInfo(face).completeBaseName() + QStringLiteral("_mouth%1.png").arg(shape);
}

std::optional<MouthShapes> loadMouthShapes(const QString& folder, const QString& face, int density)
{
    if (face.isEmpty())
        return std::nullopt;
    const QString facePath = inFolder(folder, face);
    // programFile returns a different path only when the pack stands in, so each shape must come
    // from the pack exactly when the face does.
    const bool faceFromPack = programFile(facePath) != facePath;
    MouthShapes shapes;
    QImage* plain[2] = {&shapes.half, &shapes.open};
    QImage* fine[2] = {&shapes.fineHalf, &shapes.fineOpen};
    for (int i = 0; i < 2; ++i) {
        const QString path = inFolder(folder, mouthFile(face, i + 1));
        const QString read = programFile(path);
        if ((read != path) != faceFromPack)
            return std::nullopt;
        const Read r = readShape(read);
        // For i == 1 the open shape is checked against the half open one already stored in
        // shapes.place and shapes.half.
        if (r.image.isNull() || !r.place ||
            (i == 1 && (*r.place != shapes.place || r.image.size() != shapes.half.size())))
            return std::nullopt;
        shapes.place = *r.place;
        *plain[i] = r.image;
        // The twin is taken only at exactly density times the plain size; otherwise the plain
        // shape is smooth-scaled. At density 1 both fine images stay null.
        if (density > 1) {
            const QString twin = programTwin(path, density);
            const QImage t = twin.isEmpty() ? QImage() : readShape(twin).image;
            *fine[i] = t.size() == r.image.size() * density
                           ? t
                           : r.image.scaled(r.image.size() * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return shapes;
}

}   // namespace mirel
