// Renders the heroine's pictures from the layered SVG sources.
//
//   render_art <source dir> <program dir> [name ...]
//       writes every body, friend and outing picture and every face picture
//       (or only the named files), each also drawn at twice the density as
//       "<stem>@2x.<suffix>" for screens with a device pixel ratio above 1;
//   render_art --svg <source dir> <picture> [face]
//       prints the composed SVG document of one picture;
//   render_art --preview <source dir> <out.png> <picture> [face] [zoom x y w h]
//       renders one picture (optionally a zoomed part of it) to a PNG;
//   render_art --montage <out.png> <columns> <image> ...
//       lays images side by side (for review);
//   render_art --sheet <program dir> <out.png>
//       lays every picture of a program directory onto one review sheet;
//   render_art --mouths <source dir> <program dir>
//       writes every face's talking mouths and their twins (mouths.h);
//   render_art --mouth-sheet <program dir> <out.png>
//       lays every face beside its talking mouths onto one review sheet;
//   render_art --outlines <source dir> <program dir>
//       writes her outline beside every body picture (outlines.h);
//   render_art --places <source dir> <out.h>
//       writes the C++ table of where her hands, shoulders, hair clip and
//       headwear are on every body picture, for the touches.
#include "composer.h"
#include "draw_output.h"
#include "mouths.h"
#include "outlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>
#include <exception>

namespace {

QImage render(QSvgRenderer& renderer, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    return img;
}

// A seated figure's lower pass over the rows from `row` down.
void paintBelow(QImage& img, QSvgRenderer& lower, int row)
{
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setClipRect(QRect(0, row, img.width(), img.height() - row));
    p.fillRect(QRect(0, row, img.width(), img.height() - row), Qt::white);
    lower.render(&p, QRectF(QPointF(0, 0), img.size()));
}

QImage render(const QString& svg, QSize size)
{
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        throw std::runtime_error("the composed SVG does not parse");
    return render(renderer, size);
}

// "ho001.vzp" at scale 2 is "ho001@2x.vzp"; scale 1 keeps the name.
QString densityName(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    const int dot = file.lastIndexOf('.');
    const QString suffix = QString("@%1x").arg(scale);
    return dot < 0 ? file + suffix : file.left(dot) + suffix + file.mid(dot);
}

int renderAll(const QString& src, const QString& outDir, const QStringList& only)
{
    art::Composer composer(src);
    QDir().mkpath(outDir);
    int written = 0;
    for (const auto& o : composer.outputs()) {
        if (!only.isEmpty() && !only.contains(o.file))
            continue;
        // The doubled picture is drawn from the vectors, not scaled up from the plain one.
        art::drawAtEachDensity(
            composer, o, art::Ground::White,
            [&](bool lowerPass) { return composer.document(o.picture, o.face, lowerPass); },
            [&](const QImage& img, int scale) {
                // The body pictures keep their ".vzp" name but are ordinary JPEG files.
                const QString name = densityName(o.file, scale);
                if (!img.save(outDir + "/" + name, "JPEG", 92))
                    throw std::runtime_error("cannot write " + name.toStdString());
                ++written;
            });
    }
    std::printf("render_art: %d pictures written to %s\n", written, qPrintable(outDir));
    return 0;
}

int printSvg(const QString& src, const QString& picture, const QString& face)
{
    art::Composer composer(src);
    std::fputs(composer.document(picture, face).toUtf8().constData(), stdout);
    return 0;
}

int preview(const QStringList& a)
{
    art::Composer composer(a[0]);
    const QString face = a.value(3) == "-" ? QString() : a.value(3);
    QImage img = render(composer.document(a[2], face), composer.pictureSize(a[2]));
    if (const int cut = composer.seatCut(a[2]); cut >= 0) {
        QSvgRenderer lower(composer.document(a[2], face, true).toUtf8());
        paintBelow(img, lower, cut);
    }
    if (a.size() >= 9) {
        const double zoom = a[4].toDouble();
        img = img.copy(a[5].toInt(), a[6].toInt(), a[7].toInt(), a[8].toInt());
        img = img.scaled(img.size() * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return img.save(a[1]) ? 0 : 1;
}

int montage(const QStringList& a)
{
    const int cols = std::max(1, a[1].toInt());
    std::vector<QImage> imgs;
    int w = 0, h = 0;
    for (const auto& f : a.mid(2)) {
        QImageReader r(f);
        r.setDecideFormatFromContent(true);
        imgs.push_back(r.read());
        w = std::max(w, imgs.back().width());
        h = std::max(h, imgs.back().height());
    }
    const int rows = (int(imgs.size()) + cols - 1) / cols;
    QImage out(cols * (w + 4) + 4, rows * (h + 4) + 4, QImage::Format_RGB32);
    out.fill(QColor(60, 60, 66));
    QPainter p(&out);
    for (size_t i = 0; i < imgs.size(); ++i)
        p.drawImage(4 + int(i % cols) * (w + 4), 4 + int(i / cols) * (h + 4), imgs[i]);
    p.end();
    return out.save(a[0]) ? 0 : 1;
}

// One sheet: body pictures at half size in rows, then outings, then faces;
// the pictures at twice the density are left out.
int contactSheet(const QString& dir, const QString& outPath)
{
    QDir d(dir);
    auto plain = [&](const QStringList& globs) {
        QStringList names = d.entryList(globs, QDir::Files, QDir::Name);
        names.removeIf([](const QString& n) { return n.contains("@2x"); });
        return names;
    };
    const QStringList bodies = plain({"ho*.vzp", "yuzuha*.vzp", "nanae*.vzp"});
    const QStringList events = plain({"i0*.vzp"});
    const QStringList faces = plain({"kao*.jpg"});
    const int cols = 10, bw = 202, bh = 412, label = 16, gap = 6;
    const int bodyRows = (bodies.size() + cols - 1) / cols;
    const int faceCols = 11, fw = 185, fh = 145;
    const int faceRows = (faces.size() + faceCols - 1) / faceCols;
    const int ew = 318, eh = 240;
    const int width = std::max(cols * (bw + gap), faceCols * (fw + gap)) + gap;
    const int eventCols = (width - gap) / (ew + gap);   // the outings in each costume take rows of their own
    const int eventRows = (events.size() + eventCols - 1) / eventCols;
    const int height =
        bodyRows * (bh + label + gap) + eventRows * (eh + label + gap) + faceRows * (fh + label + gap) + gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 66));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    auto place = [&](const QString& name, QRect r) {
        QImageReader reader(d.filePath(name));
        reader.setDecideFormatFromContent(true);
        const QImage img = reader.read();
        p.drawImage(r, img);
        p.drawText(QRect(r.left(), r.bottom() + 1, r.width(), label), Qt::AlignCenter, name);
    };
    int y = gap;
    for (int i = 0; i < bodies.size(); ++i) {
        const int c = i % cols, row = i / cols;
        place(bodies[i], QRect(gap + c * (bw + gap), y + row * (bh + label + gap), bw, bh));
    }
    y += bodyRows * (bh + label + gap);
    for (int i = 0; i < events.size(); ++i) {
        const int c = i % eventCols, row = i / eventCols;
        place(events[i], QRect(gap + c * (ew + gap), y + row * (eh + label + gap), ew, eh));
    }
    y += eventRows * (eh + label + gap);
    for (int i = 0; i < faces.size(); ++i) {
        const int c = i % faceCols, row = i / faceCols;
        place(faces[i], QRect(gap + c * (fw + gap), y + row * (fh + label + gap), fw, fh));
    }
    p.end();
    if (!sheet.save(outPath))
        throw std::runtime_error("cannot write the sheet");
    std::printf("render_art: sheet with %lld pictures written to %s\n",
                static_cast<long long>(bodies.size() + events.size() + faces.size()), qPrintable(outPath));
    return 0;
}

// The table of content/figure_places.h, one row per body picture; each
// picture's headwear is an array of its own.
int writePlaces(const QString& src, const QString& outPath)
{
    art::Composer composer(src);
    auto rect = [](const QRect& r) {
        return QString("PictureRect{%1, %2, %3, %4}").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    auto rects = [&](const std::vector<QRect>& list) {
        QStringList out;
        for (const QRect& r : list)
            if (!r.isEmpty())
                out << rect(r);
        return out.join(", ");
    };
    QString arrays, rows;
    for (const auto& p : composer.places()) {
        const QString stem = QString(p.file).replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        auto array = [&](const QString& what, const std::vector<QRect>& list) {
            const QString items = rects(list);
            if (items.isEmpty())
                return QString("{}");
            arrays += QString("inline constexpr PictureRect k%1_%2[] = {%3};\n").arg(stem, what, items);
            return QString("k%1_%2").arg(stem, what);
        };
        rows += QString("    FigurePlaces{u\"%1\", %2, %3, %4, %5},\n")
                    .arg(p.file, array("hands", {p.hands[0], p.hands[1]}),
                         array("shoulders", {p.shoulders[0], p.shoulders[1]}), array("hairclip", {p.hairClip}),
                         array("headwear", p.headwear));
    }
    const QString text = "// Written by the art tool (render_art --places) from the figure of every\n"
                         "// body picture: where her hands, shoulders, hair clip and headwear are, in\n"
                         "// pixels of the picture. Do not edit; the art's sources decide.\n"
                         "#pragma once\n\n#include \"content/figure_places.h\"\n\n#include <array>\n\n"
                         "namespace mirel::content::figure_places_table {\n\n" +
                         arrays + "\ninline constexpr std::array kFigurePlaces = {\n" + rows +
                         "};\n\n}  // namespace mirel::content::figure_places_table\n";
    QDir().mkpath(QFileInfo(outPath).path());
    QFile f(outPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + outPath.toStdString());
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.value(0) == "--svg" && args.size() >= 3)
            return printSvg(args[1], args[2], args.value(3));
        if (args.value(0) == "--preview" && args.size() >= 4)
            return preview(args.mid(1));
        if (args.value(0) == "--montage" && args.size() >= 4)
            return montage(args.mid(1));
        if (args.value(0) == "--sheet" && args.size() == 3)
            return contactSheet(args[1], args[2]);
        if (args.value(0) == "--mouths" && args.size() == 3)
            return art::renderMouths(args[1], args[2]);
        if (args.value(0) == "--mouth-sheet" && args.size() == 3)
            return art::mouthSheet(args[1], args[2]);
        if (args.value(0) == "--outlines" && args.size() == 3)
            return art::renderOutlines(args[1], args[2]);
        if (args.value(0) == "--places" && args.size() == 3)
            return writePlaces(args[1], args[2]);
        if (args.size() >= 2 && !args[0].startsWith("--"))
            return renderAll(args[0], args[1], args.mid(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_art: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: render_art <source dir> <program dir> [file ...]\n"
                         "       render_art --svg <source dir> <picture> [face]\n"
                         "       render_art --sheet <program dir> <out.png>\n"
                         "       render_art --places <source dir> <out.h>\n");
    return 2;
}
