// The composer's tables and parts: reading the data files, the list of
// files to write, the sizes, colours and SVG parts, and the document of a
// picture (a figure or a scene of layers and figure insets).
#include "composer.h"

#include "compose_parts.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <stdexcept>

namespace art {

Composer::Composer(const QString& srcDir) : src_(srcDir)
{
    // Reads one data file, applies resolveBases to its blocks and keeps only those of the given
    // type, in file order; blocks of any other type in that file are dropped.
    auto load = [&](const QString& file, const QString& type) {
        std::vector<Block> out;
        for (auto& b : resolveBases(readBlocks(src_ + "/data/" + file)))
            if (b.type == type)
                out.push_back(b);
        return out;
    };
    poses_ = load("poses.txt", "pose");
    faces_ = load("faces.txt", "face");
    pictures_ = load("pictures.txt", "picture");
    palettes_ = load("palettes.txt", "palette");
}

const Block& Composer::block(const QString& type, const QString& name) const
{
    // Any type other than pose, face or palette searches the pictures. The first block with a
    // matching name wins, and a name that matches none throws.
    const std::vector<Block>* list = type == "pose"      ? &poses_
                                     : type == "face"    ? &faces_
                                     : type == "palette" ? &palettes_
                                                         : &pictures_;
    for (const auto& b : *list)
        if (b.name == name)
            return b;
    throw std::runtime_error("unknown " + type.toStdString() + " " + name.toStdString());
}

std::vector<Composer::Output> Composer::outputs() const
{
    std::vector<Output> out;
    for (const auto& p : pictures_) {
        if (p.name.startsWith('_'))
            continue;   // helper blocks
        Output o;
        o.file = p.name;
        o.picture = p.name;
        o.size = pictureSize(p.name);
        o.cut = seatCut(p.name);
        out.push_back(o);
    }
    // Faces: the head of the face picture, each expression, cut out.
    for (const auto& f : faces_) {
        Output o;
        // A face named "03" becomes the file kao03.jpg, drawn from the _facebase picture with that
        // face swapped in.
        o.file = "kao" + f.name + ".jpg";
        o.picture = "_facebase";
        o.face = f.name;
        // The crop is fixed, and the output size is taken from it, so every face file is 185 by
        // 145 pixels whatever size _facebase has.
        o.crop = QRect(140, 90, 185, 145);
        o.size = o.crop.size();
        out.push_back(o);
    }
    return out;
}

QSize Composer::pictureSize(const QString& picture) const
{
    const Block& b = block("picture", picture);
    // The last size entry wins, and int() truncates: "size 400.7 300" gives 400 by 300. A missing
    // argument reaches toD as an empty string and throws; a picture without any size entry gets
    // 404 by 824.
    if (const Entry* e = b.last("size"))
        return QSize(int(toD(e->args.value(0), "size")), int(toD(e->args.value(1), "size")));
    return QSize(404, 824);
}

QHash<QString, QString> Composer::colorsOf(const Block& pic) const
{
    // Colours are layered, and each insert overwrites the one before. The default palette comes
    // first, then the palettes a picture names (in entry order), then its colour pairs. A trailing
    // unpaired argument is skipped: "color skin #fff hair" sets only skin.
    QHash<QString, QString> colors;
    auto addPalette = [&](const QString& name) {
        for (const auto& e : block("palette", name).entries)
            colors.insert(e.key, e.args.value(0));
    };
    addPalette("default");
    for (const auto* e : pic.all("palette"))
        for (const auto& n : e->args)
            addPalette(n);
    for (const auto* e : pic.all("color"))
        for (int i = 0; i + 1 < e->args.size(); i += 2)
            colors.insert(e->args[i], e->args[i + 1]);
    return colors;
}

QString Composer::part(const QString& name, const QHash<QString, QString>& colors) const
{
    QString text;
    // The cache holds the inner SVG text before colour substitution, so one read serves every
    // palette; it is mutable because this method is const.
    if (partCache_.contains(name)) {
        text = partCache_.value(name);
    } else {
        QFile f(src_ + "/svg/" + name + ".svg");
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing part svg/" + name.toStdString() + ".svg");
        const QString all = QString::fromUtf8(f.readAll());
        const int open = all.indexOf("<svg");
        const int start = all.indexOf('>', open) + 1;
        const int end = all.lastIndexOf("</svg>");
        // Rejects a file whose <svg tag or closing </svg> is absent or out of order; what lies
        // between them becomes the part's text.
        if (open < 0 || start <= 0 || end < start)
            throw std::runtime_error("not an svg document: " + name.toStdString());
        text = all.mid(start, end - start);
        partCache_.insert(name, text);
    }
    // A token such as @skin@ is replaced by the value of that key, and the text between tokens is
    // copied unchanged. A key with no colour throws instead of leaving the token in place.
    static const QRegularExpression token("@([a-z0-9_]+)@");
    QString out;
    int pos = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1);
        if (!colors.contains(key))
            throw std::runtime_error("colour @" + key.toStdString() + "@ not set for part " + name.toStdString());
        out += text.mid(pos, m.capturedStart() - pos) + colors.value(key);
        pos = m.capturedEnd();
    }
    out += text.mid(pos);
    return out;
}

QString Composer::document(const QString& picture, const QString& face, bool lowerPass) const
{
    const Block& pic = block("picture", picture);
    const auto colors = colorsOf(pic);
    const QSize size = pictureSize(picture);
    QString body;
    // A picture either is a figure (it has a pose) or a scene made of layers
    // and figure insets ("inset <picture> <x> <y> <scale>").
    if (pic.last("pose")) {
        body = figure(pic, face, colors, lowerPass);
    } else {
        // Keyed by slot number, and QMap iterates in ascending key order, so layers are drawn in
        // the Slot order whatever order the entries come in. Entries that share a slot are
        // concatenated in entry order.
        QMap<int, QString> layers;
        for (const auto* e : pic.all("layer"))
            layers[slotNamed(e->args.value(0))] += part(e->args.value(1), colors);
        for (const auto* e : pic.all("inset")) {
            const Block& other = block("picture", e->args.value(0));
            // An inset is drawn with its own picture's colours and face, and with no lower pass.
            // Its x, y and scale are pasted as given: "inset girl 10 20 0.5" gives
            // translate(10,20) scale(0.5).
            const QString fig = figure(other, {}, colorsOf(other));
            layers[slotNamed(option(e->args, "slot", "over"))] +=
                QString("<g transform=\"translate(%1,%2) scale(%3)\">%4</g>\n")
                    .arg(e->args.value(1), e->args.value(2), e->args.value(3), fig);
        }
        for (auto it = layers.begin(); it != layers.end(); ++it)
            body += "<g>\n" + it.value() + "</g>\n";
    }
    // Width and height are also used as the viewBox, so one user unit equals one pixel at the
    // picture's own size.
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
                   "baseProfile=\"tiny\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
               .arg(size.width())
               .arg(size.height()) +
           body + "</svg>\n";
}

}   // namespace art
