// Builds one SVG document per picture from the layered sources: background,
// hair, generated limbs with sleeves and leg wear, costume layers, the head
// and the face parts of an expression.
#pragma once

#include "artdata.h"
#include "figure.h"

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

class Composer {
public:
    // Reads data/*.txt under srcDir; parts are read from srcDir/svg on demand.
    explicit Composer(const QString& srcDir);

    struct Output {
        QString file;      // file name in the program directory
        QSize size;        // image size
        QString picture;   // picture block that is drawn
        QString face;      // face block to use instead of the picture's own, or empty
        QRect crop;        // part of the picture that is saved (empty: all)
        int cut = -1;      // seated figure: below this row the lower pass is drawn
    };
    // Every file the renderer writes, in a fixed order.
    std::vector<Output> outputs() const;

    // Where a touch can name her features on a body picture, in its pixels;
    // an empty rectangle where the picture does not show the feature.
    struct Places {
        QString file;
        QRect hands[2];       // viewer's left, right
        QRect shoulders[2];   // viewer's left, right
        QRect hairClip;
        std::vector<QRect> headwear;   // hat or hair ornament: its shape, row by row
    };
    // Every body picture of her figure, in the order of outputs().
    std::vector<Places> places() const;

    // The SVG document of a picture, optionally with another face.
    //
    // A seated figure is drawn in two passes. The costume's layers are drawn
    // for a standing figure, so their skirts hang where her shins would be;
    // the first pass is the whole picture, the lower pass the same picture
    // without the costume's under, torso and over layers, and the renderer
    // paints the lower pass over every row from seatCut() down. Her lap and
    // whatever hangs from it come from "lap" entries, drawn in both passes.
    QString document(const QString& picture, const QString& face = {}, bool lowerPass = false) const;
    QSize pictureSize(const QString& picture) const;
    // Draws every face with the mouth part `part` (e.g. "mouth_talk_open")
    // in place of its own mouth; empty: each face's own (mouths.cpp).
    void setMouth(const QString& part) { mouth_ = part; }
    // The row where a seated figure's lower pass begins, or -1 for a
    // picture whose figure stands (or that has no figure).
    int seatCut(const QString& picture) const;
    // "seated", "asleep" (seated with her eyes closed) or "standing"; empty
    // for a scene without a figure.
    QString figureKind(const QString& picture) const;
    // Whether her face shows her asleep or dozing: eyes shut, or the "zz".
    bool showsAsleep(const QString& picture) const;
    // The kind of her lower garment as the picture draws it: "shorts",
    // "skirt", "long skirt", "trousers", "leggings", "hakama", or empty
    // when nothing says. `standing`: as the costume's layers draw it on a
    // standing figure (a seated picture's laps aside); otherwise a seated
    // picture's laps (their kind=, else a skirt, long with a drape) decide,
    // then what she wears on her legs.
    QString lowerGarment(const QString& picture, bool standing) const;

private:
    QString part(const QString& name, const QHash<QString, QString>& colors) const;
    QString figure(const Block& pic, const QString& face, const QHash<QString, QString>& colors,
                   bool lowerPass = false) const;
    QString lap(const Block& pic, const std::vector<Sample>* legs, const QHash<QString, QString>& colors) const;
    QHash<QString, QString> colorsOf(const Block& pic) const;
    const Block& block(const QString& type, const QString& name) const;

    QString src_;
    QString mouth_;
    std::vector<Block> poses_, faces_, pictures_, palettes_;
    mutable QHash<QString, QString> partCache_;
};

}   // namespace art
