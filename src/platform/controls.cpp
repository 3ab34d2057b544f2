/*
 * Implements the control models' behaviour: entry selection, file listing from two folders,
 * clamped setters that raise `change` only on a real change, and the picture box. Pictures go
 * through decodePicture, which refuses oversized sizes before and after decoding. Small files go
 * through a byte-compared cache. A PictureBox keeps `image` and, on a dense box, `fineImage` in
 * step: every drawing call draws on both, then noteChange bumps `version` and records the
 * rectangle in a ring of eight slots, which changedSince reads back for the views.
 */
#include "platform/controls.h"

#include "platform/density.h"
#include "platform/in_folder.h"
#include "platform/logging.h"
#include "platform/pack.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace mirel {

// indexOf gives -1 when no entry has this text, so listIndex becomes -1 while `text` still takes
// the entry.
void ListBox::select(const QString& entry)
{
    listIndex = static_cast<int>(items.indexOf(entry));
    text = entry;
}

void FileListBox::refresh()
{
    // Lists one folder. QDir filters by pattern and readability, and stat follows links, so only
    // names whose target is a regular file stay.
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
    // Without a user folder, the result is the program folder's list, already sorted
    // case-insensitively by QDir.
    files = list(path.isEmpty() ? QDir::currentPath() : path);
    if (userPath.isEmpty())
        return;
    files += list(userPath);
    // A name found in both folders is kept once. The merged list is sorted again, since the two
    // sorted lists were only joined.
    files.removeDuplicates();
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QStringList FileListBox::filePaths(const QString& name) const
{
    QStringList paths;
    if (!userPath.isEmpty() && QFileInfo::exists(QDir(userPath).filePath(name)))
        paths.append(QDir(userPath).filePath(name));
    // The program's path always comes last. With an empty `path`, the bare name is read relative
    // to the current directory.
    paths.append(path.isEmpty() ? name : QDir(path).filePath(name));
    return paths;
}

void ScrollBar::setValue(int v)
{
    // min and max may be given in either order; the value is clamped into the span between them.
    // Example: min 10, max 0, v 15 gives 10.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (v == value_)
        return;
    value_ = v;
    if (change)
        change();
}

void CheckBox::setChecked(bool on)
{
    if (on == checked_)
        return;
    checked_ = on;
    if (change)
        change();
}

void Slider::setValue(int v)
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
    // Re-clamps the current value into the new range, which raises `change` if the clamp moves it.
    setValue(value_);
}

PictureBox::PictureBox(QString name, QRect geometry, Color back) : Control(std::move(name), geometry), backColor(back)
{
    // image always has the box's size, filled with the back colour; picture stays null until a
    // load succeeds.
    image = QImage(geometry.size(), QImage::Format_RGB32);
    image.fill(QColor(back.r, back.g, back.b));
}

void limitPictureMemory() { QImageReader::setAllocationLimit(kPictureMemoryLimitMB); }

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
    // qint64 keeps the product from overflowing. A 4096x1 header passes, while 3000x2000
    // (6,000,000 pixels) is refused. An unknown size reads as -1x-1, whose magnitudes give 1, so
    // it passes here.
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
    // Checked again on the decoded image, because the header size may have been unknown or
    // different from what was decoded.
    if (qint64(loaded.width()) * loaded.height() > kMaxPicturePixels) {
        if (error)
            *error = QStringLiteral("the picture has %1x%2 pixels, too large to load")
                         .arg(loaded.width())
                         .arg(loaded.height());
        return {};
    }
    return loaded.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Her faces and their fine twins are loaded again at every line and every
// blink. Small picture files are kept decoded, the few last used, beside
// their bytes: a load reads the file (a few kilobytes) and decodes it only
// when its bytes are not the ones kept, so a file changed in any way is
// never answered from memory.
class SmallPictures {
public:
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    static constexpr qint64 kMaxPixels = 400 * 300;   // a face's fine twin; not a body picture
    static constexpr size_t kKept = 4;

    QImage find(const QString& path, const QByteArray& bytes)
    {
        std::lock_guard lock(mutex_);
        const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.path == path; });
        // A hit needs both the same path and identical bytes, so a changed file is decoded again.
        if (it == kept_.end() || it->bytes != bytes)
            return {};
        // rotate moves the hit to the front and keeps the others in order, so the back is always
        // the least recently used.
        std::rotate(kept_.begin(), it, it + 1);   // the most recent first
        return kept_.front().image;
    }
    void keep(const QString& path, const QByteArray& bytes, const QImage& image)
    {
        // Images over kMaxPixels are not kept, even when their file is small.
        if (qint64(image.width()) * image.height() > kMaxPixels)
            return;
        std::lock_guard lock(mutex_);
        // An older entry for the same path is dropped first, so each path appears at most once.
        // The new entry goes in front, and a fifth entry falls off the back.
        std::erase_if(kept_, [&](const Kept& k) { return k.path == path; });
        kept_.insert(kept_.begin(), Kept{path, bytes, image});
        if (kept_.size() > kKept)
            kept_.pop_back();
    }

private:
    struct Kept {
        QString path;
        QByteArray bytes;
        QImage image;
    };
    std::mutex mutex_;
    std::vector<Kept> kept_;
};

QImage loadImage(const QString& path, QString* error)
{
    // One cache for every load; its mutex guards it across threads.
    static SmallPictures small;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    // Files over 64 KiB are decoded straight from the file and never kept.
    if (file.size() > SmallPictures::kMaxFileBytes)
        return decodePicture(file, error);
    const QByteArray bytes = file.readAll();
    if (QImage kept = small.find(path, bytes); !kept.isNull())
        return kept;
    // The bytes already read are decoded from a buffer, so the file is read only once.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage loaded = decodePicture(buffer, error);
    if (!loaded.isNull())
        small.keep(path, bytes, loaded);
    return loaded;
}

QRect scaled(QRect r, int by) { return QRect(r.x() * by, r.y() * by, r.width() * by, r.height() * by); }

// Draws `srcRect` of `src` over `dstRect` of `onto`, the part of the
// source that exists onto the part of the target it maps to.
void drawPart(QImage& onto, const QImage& src, QRect srcRect, QRect dstRect, bool smooth)
{
    // Only the part of srcRect inside the source is drawn, at the place it takes in dstRect.
    // Example: srcRect (-10,0,20,10) over a 10-wide source onto dstRect (0,0,40,20) gives sx 2 and
    // inside (0,0,10,10), so the target starts at x 20 and is 20 wide.
    const QRect inside = srcRect.intersected(src.rect());
    if (inside.isEmpty())
        return;
    const double sx = double(dstRect.width()) / srcRect.width();
    const double sy = double(dstRect.height()) / srcRect.height();
    const QRectF target(dstRect.x() + (inside.x() - srcRect.x()) * sx, dstRect.y() + (inside.y() - srcRect.y()) * sy,
                        inside.width() * sx, inside.height() * sy);
    QPainter p(&onto);
    // Source mode replaces the target pixels, alpha included, instead of blending over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(target, src, QRectF(inside));
}

// The twin of the picture `loaded` (read from `path`) at `density`, when it
// is there and has the size it must have; else the picture enlarged pixel
// for pixel, as a plain screen would show it.
QImage fineTwin(const QString& path, const QImage& loaded, int density)
{
    // An empty twin name means there is no twin file to read. A twin of the wrong size counts as
    // missing: a 100x80 picture at density 2 needs exactly 200x160.
    const QString twin = programTwin(path, density);
    const QImage fine = twin.isEmpty() ? QImage() : loadImage(twin, nullptr);
    if (fine.size() == loaded.size() * density)
        return fine;
    return loaded.scaled(loaded.size() * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}   // namespace

bool PictureBox::loadPicture(const QString& fileName)
{
    QString error;
    const QString path = inFolder(folder, fileName);
    const QImage loaded = loadImage(programFile(path), &error);
    if (loaded.isNull()) {
        qCWarning(lcPictures).noquote() << "cannot load picture" << fileName << "-" << error
                                        << "- the box keeps its picture";
        return false;
    }
    picture = loaded;
    // The image is reset to the back colour before the picture is copied to its top-left corner,
    // so any area beyond the picture shows the back colour.
    image.fill(QColor(backColor.r, backColor.g, backColor.b));
    noteChange(image.rect());
    loadedFile = fileName;
    if (density > 1) {
        finePicture = fineTwin(path, loaded, density);
        // fine() may just have built fineImage by enlarging the old image, so that copy is cleared
        // too.
        if (fine())
            fineImage.fill(QColor(backColor.r, backColor.g, backColor.b));
    }
    // With Layer::Loaded this draws picture into image and, on a dense box, finePicture into
    // fineImage.
    blockCopy(*this, Layer::Loaded, picture.rect(), QPoint(0, 0));
    return true;
}

void PictureBox::setDensity(int to)
{
    if (to == density)
        return;
    density = to;
    // Both fine copies are dropped first; at density 1 they stay null, and fine() returns false.
    finePicture = QImage();
    fineImage = QImage();
    if (density <= 1 || image.isNull())
        return;
    if (!picture.isNull())
        finePicture = fineTwin(inFolder(folder, loadedFile), picture, density);
    // fine() builds fineImage by enlarging the current image. The loop below then puts twin pixels
    // wherever the image still matches the loaded picture.
    fine();
    // The pixels that still show the loaded picture (it lies at the box's
    // corner) come from its fine copy; what the copies have drawn over it
    // stays enlarged until they draw there again.
    const int w = std::min(image.width(), picture.width()), h = std::min(image.height(), picture.height());
    // The walk reads rows as QRgb, so it runs only when the formats match and the images are 32
    // bits deep; otherwise the enlarged image stays as it is.
    if (finePicture.format() == fineImage.format() && image.format() == picture.format() && image.depth() == 32 &&
        fineImage.depth() == 32) {
        for (int y = 0; y < h; ++y) {
            const auto* shown = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const auto* loaded = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int dy = 0; dy < density; ++dy) {
                const auto* from = reinterpret_cast<const QRgb*>(finePicture.constScanLine(y * density + dy));
                auto* into = reinterpret_cast<QRgb*>(fineImage.scanLine(y * density + dy));
                // Example at density 2: if image pixel (3,5) equals picture pixel (3,5), fine rows
                // 10 and 11 take columns 6 and 7 from finePicture.
                for (int x = 0; x < w; ++x)
                    if (shown[x] == loaded[x])
                        std::copy_n(from + x * density, density, into + x * density);
            }
        }
    }
    noteChange(image.rect());
}

bool PictureBox::fine()
{
    if (density <= 1)
        return false;
    // Rebuilt by nearest-pixel enlargement whenever its size is not density times the image's.
    if (fineImage.size() != image.size() * density)
        fineImage = image.scaled(image.size() * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return true;
}

void PictureBox::stretchCopy(const QImage& src, QRect srcRect, QRect dstRect)
{
    if (src.isNull() || srcRect.isEmpty() || dstRect.isEmpty())
        return;
    drawPart(image, src, srcRect, dstRect, false);
    // A plain image has no fine copy, so src itself is stretched unsmoothed onto the scaled
    // target.
    if (fine())
        drawPart(fineImage, src, srcRect, scaled(dstRect, density), false);
    noteChange(dstRect);
}

void PictureBox::stretchCopy(const PictureBox& from, Layer layer, QRect srcRect, QRect dstRect)
{
    const QImage& src = layer == Layer::Loaded ? from.picture : from.image;
    if (src.isNull() || srcRect.isEmpty() || dstRect.isEmpty())
        return;
    drawPart(image, src, srcRect, dstRect, false);
    if (fine()) {
        const QImage& fineSrc = layer == Layer::Loaded ? from.finePicture : from.fineImage;
        // The other box's fine copy is used only at the same density, with both rectangles scaled
        // and smooth drawing; otherwise the plain source is enlarged.
        if (from.density == density && !fineSrc.isNull())
            drawPart(fineImage, fineSrc, scaled(srcRect, density), scaled(dstRect, density), true);
        else
            drawPart(fineImage, src, srcRect, scaled(dstRect, density), false);
    }
    noteChange(dstRect);
}

void PictureBox::blockCopy(const QImage& src, QRect srcRect, QPoint dst)
{
    stretchCopy(src, srcRect, QRect(dst, srcRect.size()));
}

void PictureBox::blockCopy(const PictureBox& from, Layer layer, QRect srcRect, QPoint dst)
{
    stretchCopy(from, layer, srcRect, QRect(dst, srcRect.size()));
}

void PictureBox::paint(const std::function<void(QPainter&)>& draw)
{
    {
        // The inner scope ends this painter before the fine image is painted.
        QPainter p(&image);
        draw(p);
    }
    if (fine()) {
        QPainter p(&fineImage);
        // With the painter scaled by density, the same calls given in box pixels land on the fine
        // image's larger grid.
        p.scale(density, density);
        draw(p);
    }
    noteChange(image.rect());   // a drawing may reach anywhere
}

void PictureBox::clear()
{
    image.fill(QColor(backColor.r, backColor.g, backColor.b));
    if (fine())
        fineImage.fill(QColor(backColor.r, backColor.g, backColor.b));
    noteChange(image.rect());
}

void PictureBox::noteChange(QRect rect)
{
    ++version;
    // Slot version % 8 holds the latest eight changes. Rectangles are clipped to the image.
    changes_[version % kChangesKept] = {version, rect.intersected(image.rect())};
}

QRect PictureBox::changedSince(std::uint64_t seen) const
{
    // Example with version 12: seen 12 gives empty, and seen 9 unites the rectangles of 10, 11 and
    // 12. Seen 3 gives the whole image, since 9 changes exceed the 8 kept, and so does any seen
    // above version.
    if (seen == version)
        return {};
    if (seen > version || version - seen > kChangesKept)
        return image.rect();
    QRect changed;
    for (std::uint64_t v = seen + 1; v <= version; ++v)
        changed |= changes_[v % kChangesKept].rect;
    return changed;
}

}   // namespace mirel
