#pragma once
// Plain-data models of the window controls. Handlers change these; views
// only show them. Geometry is in pixels of the window's client area.

#include <QImage>
#include <QIODevice>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

class QPainter;

namespace mirel {

struct Color {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Control {
    Control(QString name, QRect geometry) : name(std::move(name)), geometry(geometry) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QString name;
    QRect geometry;
    bool visible = true;
    bool enabled = true;
    QString toolTip;
    QString accessibleDescription;   // what a screen reader says the control shows
};

struct Label : Control {
    using Control::Control;
    QString caption;   // carriage returns show as line breaks
    QString fontName = QStringLiteral("ＭＳ Ｐゴシック");
    double fontSize = 9;   // points
    bool bold = false;
    Color foreColor{0, 0, 0};
    Color backColor{255, 255, 255};
    bool opaque = true;   // false: the form shows through
    bool centered = false;
    bool announced = false;    // a screen reader reads out each new caption (her lines)
    QString spokenAs;          // what a screen reader says, "%1" the caption (empty: the caption)
    bool decorative = false;   // a shadow copy of another label's text: screen readers skip it
};

struct CommandButton : Control {
    using Control::Control;
    QString picture;   // file name of the face picture in the program directory
    QString caption;   // shown only when the face picture is missing
};

struct ListBox : Control {
    using Control::Control;
    QStringList items;
    QString text;   // text of the chosen entry
    int listIndex = -1;
    Color backColor{255, 255, 255};
    Color foreColor{0, 0, 0};
    // The view shows every entry whole: from the bottom-right corner of the
    // list's rectangle it grows left and up as far as its entries need
    // (inside the window), and it is hidden while it is empty.
    bool growsToItems = false;

    void clear()
    {
        items.clear();
        text.clear();
        listIndex = -1;
    }
    void addItem(const QString& item) { items.append(item); }
    // Selects the entry with this text, or takes the text as it is when no
    // entry carries it.
    void select(const QString& entry);
};

// Lists the files of a directory that match a pattern, sorted by name,
// together with those of the user's own folder (an installed program's
// folder is not the user's to write in). A name in both shows once and
// means the user's file.
struct FileListBox : Control {
    using Control::Control;
    QString pattern = QStringLiteral("*.csv");
    QString path;       // directory listed
    QString userPath;   // the user's folder, listed too (may be empty)
    QStringList files;
    QString fileName;   // the selected entry, without a directory

    // Lists regular files only (or links to them): a FIFO or a device
    // named like a conversation file is not one.
    void refresh();
    // Where the entry `name` may be read from, in order: the user's copy
    // when there is one, then the program's.
    QStringList filePaths(const QString& name) const;
};

struct ScrollBar : Control {
    ScrollBar(QString name, QRect geometry, bool vertical) : Control(std::move(name), geometry), vertical(vertical) {}

    bool vertical;
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;
    std::function<void()> change;   // raised whenever the value changes

    int value() const { return value_; }
    // Clamps into min..max; raises `change` when the value changes.
    void setValue(int v);
    void setRange(int newMin, int newMax);

private:
    int value_ = 0;
};

// A box the user ticks; its caption is the accessible name.
struct CheckBox : Control {
    using Control::Control;
    QString caption;
    std::function<void()> change;   // raised whenever the value changes

    bool checked() const { return checked_; }
    // Raises `change` when the value changes.
    void setChecked(bool on);

private:
    bool checked_ = false;
};

// A horizontal slider over min..max; `accessibleDescription` names it.
struct Slider : Control {
    using Control::Control;
    int min = 0, max = 100, smallChange = 1, largeChange = 10;
    std::function<void()> change;   // raised whenever the value changes

    int value() const { return value_; }
    // Clamps into min..max; raises `change` when the value changes.
    void setValue(int v);

private:
    int value_ = 0;
};

// A horizontal or slanted line drawn on the form.
struct LineShape : Control {
    LineShape(QString name, QPoint from, QPoint to, int width, Color color)
        : Control(std::move(name), QRect(from, to)), x1(from.x()), y1(from.y()), x2(to.x()), y2(to.y()),
          borderWidth(width), color(color)
    {
    }
    int x1, y1, x2, y2;
    int borderWidth;
    Color color;
};

// A rectangle frame drawn on the form.
struct Shape : Control {
    using Control::Control;
    Color borderColor{0, 0, 0};
    int borderWidth = 1;
};

// Pictures the program loads are at most a few hundred pixels a side; a
// header that claims more than this many pixels is refused before anything
// is allocated for it.
inline constexpr qint64 kMaxPicturePixels = 2048 * 2048;
// Not every header tells the size the decoder will allocate for (a GIF's
// screen may be larger than its first image): no picture or cursor decoder
// may allocate more than this for one image (2048x2048 at 64 bits a pixel).
inline constexpr int kPictureMemoryLimitMB = 32;
// Sets the decoders' allocation limit; the readers call it before reading.
void limitPictureMemory();

// Decodes a picture (type found from the content) into RGB32. A null image
// and the reason in `error` when the bytes are no picture or it has more
// than kMaxPicturePixels.
QImage decodePicture(QIODevice& device, QString* error = nullptr);

// A picture box: the loaded picture and the current image, which the copies
// draw into. The image has the box's own size; drawing outside it is clipped.
//
// On a dense screen (`density` 2) the box keeps a fine copy of each beside
// them, `density` times as large: the loaded picture's "@2x" twin, and the
// image as the same copies compose it from the fine copies of their
// sources. Every rectangle stays in the box's own pixels; the rules read
// only `picture` and `image`, the view shows `fineImage` when there is one.
struct PictureBox : Control {
    PictureBox(QString name, QRect geometry, Color back = {255, 255, 255});

    // Which of a box's pictures a copy reads.
    enum class Layer { Loaded, Shown };

    QImage picture;       // as loaded, never painted on
    QImage image;         // what the box holds now
    QString loadedFile;   // file name of the last successful load
    Color backColor;
    std::uint64_t version = 0;   // bumped at every change of `image`
    QString mouseIcon;           // ".cur" file of the mouse cursor over the box; empty: the window's
    QString folder;              // where relative file names are read from (empty: as given)
    int density = 1;             // device pixels per pixel of the fine copies; 1: none are kept
    QImage finePicture;          // `picture` at `density`: its twin, or enlarged when it has none
    QImage fineImage;            // `image` at `density`

    // Loads a picture file (type found from the content) and, on a dense
    // box, its twin. On failure the box stays as it was, a warning is
    // logged, and false is returned.
    bool loadPicture(const QString& fileName);
    // Keeps fine copies at `density` from now on (1: none). Raised, the fine
    // picture is the loaded picture's twin, and the fine image shows it
    // wherever the image still shows the loaded picture (the rest enlarged
    // until the copies draw there again).
    void setDensity(int density);
    // Copies `srcRect` of `src` into `dstRect` of the image, stretching when
    // the sizes differ. Parts of `srcRect` outside `src` copy nothing. The
    // fine image gets `src` enlarged (it has no fine copy).
    void stretchCopy(const QImage& src, QRect srcRect, QRect dstRect);
    // The same from a picture of another box (or this one), its fine copy
    // into the fine image.
    void stretchCopy(const PictureBox& from, Layer layer, QRect srcRect, QRect dstRect);
    // Copies `srcRect` of `src` unscaled to `dst`.
    void blockCopy(const QImage& src, QRect srcRect, QPoint dst);
    void blockCopy(const PictureBox& from, Layer layer, QRect srcRect, QPoint dst);
    // Paints on the image with `draw`, and with the same calls on the fine
    // image (the painter scaled to its density).
    void paint(const std::function<void(QPainter&)>& draw);
    // Paints the whole image in the box's back colour.
    void clear();
    // The part of the image changed since `seen`, a `version` its reader
    // saw before: empty when nothing has, the whole image when more changes
    // have come than the box keeps. Each reader keeps its own `seen`.
    QRect changedSince(std::uint64_t seen) const;

private:
    // Bumps `version` and keeps where the image changed.
    void noteChange(QRect rect);

    struct Change {
        std::uint64_t version = 0;
        QRect rect;
    };
    static constexpr std::size_t kChangesKept = 8;
    std::array<Change, kChangesKept> changes_{};
    // The fine image at its size, made from the image when it is missing
    // (a box made dense after it was drawn on); false on a plain box.
    bool fine();
};

// Every kind of control, named once: `visitControl` calls `visit` with the
// control as its own kind. The view, the dump and the scenario driver handle
// controls by kind through it, each with one overload per kind it cares for
// (see `Overloaded`) and one taking `Control&` (or `const Control&`) for the
// rest; a new kind is added here and nowhere else.
template <class C, class Visit>
decltype(auto) visitControl(C& control, Visit&& visit)
{
    static_assert(std::is_same_v<std::remove_const_t<C>, Control>);
    auto as = [&control]<class Kind>(Kind*) {
        return dynamic_cast<std::conditional_t<std::is_const_v<C>, const Kind, Kind>*>(&control);
    };
    if (auto* c = as(static_cast<Label*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<CommandButton*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<ListBox*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<FileListBox*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<ScrollBar*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<LineShape*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<Shape*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<PictureBox*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<CheckBox*>(nullptr)))
        return visit(*c);
    if (auto* c = as(static_cast<Slider*>(nullptr)))
        return visit(*c);
    return visit(control);
}

// A visitor made of lambdas, one per kind.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}   // namespace mirel
