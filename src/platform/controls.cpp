#include "platform/controls.h"

#include "platform/in_folder.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>

namespace mirel {

void ListBox::select(const QString& entry)
{
    listIndex = static_cast<int>(items.indexOf(entry));
    text = entry;
}

void FileListBox::refresh()
{
    const auto list = [this](const QString& folder) {
        QStringList names;
        const QFileInfoList entries =
            QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            struct stat info {};
            if (::stat(QFile::encodeName(entry.filePath()).constData(), &info) == 0 && S_ISREG(info.st_mode))
                names.append(entry.fileName());
        }
        return names;
    };
    files = list(path.isEmpty() ? QDir::currentPath() : path);
    if (userPath.isEmpty())
        return;
    files += list(userPath);
    files.removeDuplicates();
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QStringList FileListBox::filePaths(const QString& name) const
{
    QStringList paths;
    if (!userPath.isEmpty() && QFileInfo::exists(QDir(userPath).filePath(name)))
        paths.append(QDir(userPath).filePath(name));
    paths.append(path.isEmpty() ? name : QDir(path).filePath(name));
    return paths;
}

void ScrollBar::setValue(int v)
{
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (v == value_)
        return;
    value_ = v;
    if (change)
        change();
}

void ScrollBar::setRange(int newMin, int newMax)
{
    min = newMin;
    max = newMax;
    setValue(value_);
}

PictureBox::PictureBox(QString name, QRect geometry, Color back)
    : Control(std::move(name), geometry), backColor(back)
{
    image = QImage(geometry.size(), QImage::Format_RGB32);
    image.fill(QColor(back.r, back.g, back.b));
}

void limitPictureMemory()
{
    QImageReader::setAllocationLimit(kPictureMemoryLimitMB);
}

QImage decodePicture(QIODevice& device, QString* error)
{
    limitPictureMemory();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Refused from the header alone: a forged size must not reach the
    // decoder, which would allocate for it first. A negative side is a
    // bitmap stored top-down: its size is the magnitude.
    const QSize claimed = reader.size();
    const qint64 width = std::abs(qint64(claimed.width()));
    const qint64 height = std::abs(qint64(claimed.height()));
    if (width * height > kMaxPicturePixels) {
        if (error)
            *error = QStringLiteral("the picture claims %1x%2 pixels, too large to load").arg(width).arg(height);
        return {};
    }
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    if (qint64(loaded.width()) * loaded.height() > kMaxPicturePixels) {
        if (error)
            *error = QStringLiteral("the picture has %1x%2 pixels, too large to load")
                         .arg(loaded.width())
                         .arg(loaded.height());
        return {};
    }
    return loaded.convertToFormat(QImage::Format_RGB32);
}

bool PictureBox::loadPicture(const QString& fileName)
{
    QFile file(inFolder(folder, fileName));
    QString error;
    QImage loaded;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        loaded = decodePicture(file, &error);
    if (loaded.isNull()) {
        qCWarning(lcPictures).noquote() << "cannot load picture" << fileName << "-" << error
                                        << "- the box keeps its picture";
        return false;
    }
    picture = loaded;
    image.fill(QColor(backColor.r, backColor.g, backColor.b));
    blockCopy(picture, picture.rect(), QPoint(0, 0));
    loadedFile = fileName;
    return true;
}

void PictureBox::stretchCopy(const QImage& src, QRect srcRect, QRect dstRect)
{
    if (src.isNull() || srcRect.isEmpty() || dstRect.isEmpty())
        return;
    // Keep only the part of the source that exists, and the part of the
    // destination it maps to.
    const QRect inside = srcRect.intersected(src.rect());
    if (inside.isEmpty())
        return;
    const double sx = double(dstRect.width()) / srcRect.width();
    const double sy = double(dstRect.height()) / srcRect.height();
    const QRectF target(dstRect.x() + (inside.x() - srcRect.x()) * sx,
                        dstRect.y() + (inside.y() - srcRect.y()) * sy,
                        inside.width() * sx, inside.height() * sy);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(target, src, QRectF(inside));
    ++version;
}

void PictureBox::clear()
{
    image.fill(QColor(backColor.r, backColor.g, backColor.b));
    ++version;
}

void PictureBox::blockCopy(const QImage& src, QRect srcRect, QPoint dst)
{
    stretchCopy(src, srcRect, QRect(dst, srcRect.size()));
}

} // namespace mirel
