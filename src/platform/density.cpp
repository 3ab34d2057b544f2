#include "platform/density.h"

#include "platform/pack.h"

#include <QImage>

namespace mirel {

int densityForRatio(qreal ratio) { return ratio > 1.0 ? 2 : 1; }

QString denseFileName(const QString& file, int density)
{
    if (density <= 1 || file.isEmpty())
        return file;
    // Before the last dot of the name itself (a folder may have dots too).
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > file.lastIndexOf(QLatin1Char('/')) ? dot : file.size();
    return file.left(at) + QStringLiteral("@%1x").arg(density) + file.mid(at);
}

namespace {

// Read past Qt's pixmap cache, which would keep a backdrop of a window long
// gone (the opening picture, an outing's scene) for as long as it has room.
QPixmap readPixmap(const QString& path) { return QPixmap::fromImage(QImage(path)); }

}   // namespace

QPixmap loadDensePixmap(const QString& file, int density)
{
    if (const QString twin = programTwin(file, density); !twin.isEmpty()) {
        QPixmap dense = readPixmap(twin);
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(density);
            return dense;
        }
    }
    return readPixmap(programFile(file));
}

}   // namespace mirel
