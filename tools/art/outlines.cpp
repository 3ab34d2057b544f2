/*
 * Writes an alpha mask of every body picture of her figure, with any backdrop left out, as a grey
 * PNG. It first reads the picture blocks from data/pictures.txt to learn which posed pictures of
 * her head exist and which have a "bg" layer. For each composer output of such a picture whose
 * file starts with "ho", it draws the composed document at each density on a clear ground, cutting
 * out the first group when a backdrop is present. Each result's alpha channel is saved under
 * outlineName's name, and any failure throws std::runtime_error.
 */
#include "outlines.h"

#include "artdata.h"
#include "composer.h"
#include "draw_output.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <stdexcept>

namespace art {

namespace {

// The composed document without its first group, the backdrop: a picture's
// groups are its layers back to front, the backdrop first when it has one.
QString withoutBackdrop(const QString& svg)
{
    // Only the literal "<g>" opens the backdrop's group, so a first group carrying attributes is
    // not found here.
    const qsizetype open = svg.indexOf(QLatin1String("<g>"));
    if (open < 0)
        throw std::runtime_error("a picture without layers");
    // The character after "<g" must be a space or ">", so tags such as "<glyph" or "<gradient" do
    // not count as groups.
    static const QRegularExpression tag("<g[\\s>]|</g>");
    int depth = 0;
    for (auto it = tag.globalMatch(svg, open); it.hasNext();) {
        const auto m = it.next();
        depth += m.captured().startsWith(QLatin1String("</")) ? -1 : 1;
        // Depth returns to zero at the "</g>" matching the first group, so any groups nested
        // inside it are cut out with it.
        if (depth == 0)
            return svg.left(open) + svg.mid(m.capturedEnd());
    }
    throw std::runtime_error("the backdrop's group does not end");
}

// The alpha channel alone, as an 8-bit grey picture.
QImage alphaOf(const QImage& img)
{
    QImage mask(img.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y) {
        // Each row is read as QRgb words, so the image must be in a 32-bit format.
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    return mask;
}

}   // namespace

QString outlineName(const QString& file, int scale)
{
    const qsizetype dot = file.lastIndexOf('.');
    const QString stem = dot < 0 ? file : file.left(dot);
    return stem + (scale == 1 ? QStringLiteral("_outline.png") : QStringLiteral("_outline@%1x.png").arg(scale));
}

int renderOutlines(const QString& srcDir, const QString& programDir)
{
    Composer composer(srcDir);
    // Her own figure's pictures, and which of them stand before a backdrop.
    QHash<QString, bool> backdrop;
    for (const Block& b : resolveBases(readBlocks(srcDir + "/data/pictures.txt"))) {
        // A block without a "head" counts as hers, and pictures without a pose are skipped.
        if (b.type != "picture" || !b.last("pose") || b.value("head", "mirel") != "mirel")
            continue;
        bool bg = false;
        for (const Entry* e : b.all("layer"))
            bg = bg || e->args.value(0) == "bg";
        backdrop.insert(b.name, bg);
    }
    QDir().mkpath(programDir);
    int written = 0;
    for (const auto& o : composer.outputs()) {
        // Outputs of other pictures, and files not named "ho…", get no outline.
        if (!backdrop.contains(o.picture) || !o.file.startsWith("ho"))
            continue;
        const bool withBackdrop = backdrop.value(o.picture);
        drawAtEachDensity(
            composer, o, Ground::Clear,
            [&](bool lowerPass) {
                const QString svg = composer.document(o.picture, o.face, lowerPass);
                return withBackdrop ? withoutBackdrop(svg) : svg;
            },
            [&](const QImage& img, int scale) {
                const QString name = outlineName(o.file, scale);
                if (!alphaOf(img).save(programDir + "/" + name, "PNG"))
                    throw std::runtime_error("cannot write " + name.toStdString());
                ++written;
            });
    }
    std::printf("render_art: %d outlines written to %s\n", written, qPrintable(programDir));
    return 0;
}

}   // namespace art
