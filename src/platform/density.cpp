#include "platform/density.h"

#include <QFileInfo>

namespace mirel {

int densityForRatio(qreal ratio)
{
    return ratio > 1.0 ? 2 : 1;
}

QString denseFileName(const QString& file, int density)
{
    if (density <= 1 || file.isEmpty())
        return file;
    const QFileInfo info(file);
    const QString dir = info.path() == QStringLiteral(".") && !file.startsWith(QStringLiteral("./"))
                            ? QString()
                            : info.path() + QLatin1Char('/');
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return dir + info.completeBaseName() + QStringLiteral("@%1x").arg(density) + suffix;
}

QPixmap loadDensePixmap(const QString& file, int density)
{
    if (density > 1) {
        QPixmap dense(denseFileName(file, density));
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(density);
            return dense;
        }
    }
    return QPixmap(file);
}

} // namespace mirel
