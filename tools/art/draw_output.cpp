#include "draw_output.h"

#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <stdexcept>

namespace art {

namespace {

std::unique_ptr<QSvgRenderer> parsed(const QString& svg, const QString& what)
{
    auto renderer = std::make_unique<QSvgRenderer>(svg.toUtf8());
    if (!renderer->isValid())
        throw std::runtime_error("the composed SVG of " + what.toStdString() + " does not parse");
    return renderer;
}

// Draws the document over the whole picture, only its rows in `clip` when
// one is given (a clip, even the whole picture, changes how edges round).
void drawOn(QImage& img, QSvgRenderer& renderer, const QRect& clip = {})
{
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!clip.isNull())
        p.setClipRect(clip);
    renderer.render(&p, QRectF(QPointF(0, 0), img.size()));
}

}   // namespace

void drawAtEachDensity(const Composer& composer, const Composer::Output& output, Ground ground,
                       const std::function<QString(bool lowerPass)>& document,
                       const std::function<void(const QImage&, int scale)>& keep)
{
    const auto whole = parsed(document(false), output.file);
    const auto lower = output.cut >= 0 ? parsed(document(true), output.file + " (its lower pass)") : nullptr;
    const QColor groundColour = ground == Ground::White ? QColor(Qt::white) : QColor(Qt::transparent);
    for (const int scale : {1, 2}) {
        const QSize size = composer.pictureSize(output.picture) * scale;
        QImage img(size, ground == Ground::White ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        img.fill(groundColour);
        drawOn(img, *whole);
        if (lower) {
            // A seated figure: the lower pass stands for every row from the cut down.
            const QRect below(0, output.cut * scale, size.width(), size.height() - output.cut * scale);
            {
                QPainter p(&img);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.fillRect(below, groundColour);
            }
            drawOn(img, *lower, below);
        }
        if (!output.crop.isEmpty())
            img = img.copy(QRect(output.crop.topLeft() * scale, output.crop.size() * scale));
        keep(img, scale);
    }
}

}   // namespace art
