// ui_review_sheet: lays the drawn pictures out the way the windows show them, for
// a look by eye. Reads the pictures from the directory given first and writes
// one PNG per window plus a sheet of all button states and the cursors.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdio>

namespace {

// A picture file and the top-left window position, in pixels, where the sheet draws it.
struct Placed {
    const char* file;
    int x, y;
};

// On a read failure this reports the name and returns the null image anyway, so the sheet still
// gets built; only the saves in main decide the exit code.
QImage load(const QDir& dir, const QString& name)
{
    QImageReader reader(dir.filePath(name));
    QImage img = reader.read();
    if (img.isNull())
        std::fprintf(stderr, "ui_review_sheet: cannot read %s\n", qPrintable(name));
    return img;
}

// Draws flat boxes and sample text where the window has controls; `full` picks the coordinates of
// the full edition, otherwise those of the platonic one.
void mockControls(QPainter& p, bool full)
{
    // stand-ins for the controls that are not pictures
    const QFont font(QStringLiteral("IPAPGothic"), 11, QFont::Bold);
    p.setFont(font);
    const QRect view = full ? QRect(56, 8, 265, 553) : QRect(8, 16, 265, 545);
    p.fillRect(view, QColor(235, 235, 235));
    p.drawText(view, Qt::AlignCenter, QStringLiteral("view"));
    p.fillRect(full ? QRect(320, 8, 17, 550) : QRect(272, 16, 17, 545), QColor(210, 210, 215));
    p.fillRect(full ? QRect(56, 556, 265, 17) : QRect(8, 560, 265, 17), QColor(210, 210, 215));
    const QRect speech = full ? QRect(368, 16, 321, 129) : QRect(296, 16, 305, 145);
    p.fillRect(speech, QColor(255, 192, 192));
    p.setPen(QColor(128, 0, 0));
    p.drawText(speech.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("ルミナスチャット　ＰＩＫＯＲＡ　ミレルっち"));
    const QRect list = full ? QRect(368, 224, 321, 124) : QRect(296, 264, 305, 124);
    p.fillRect(list, QColor(192, 255, 192));
    p.setPen(QColor(0, 128, 0));
    p.drawText(list.adjusted(4, 2, 0, 0), Qt::AlignLeft, QStringLiteral("日常会話\nほめる\nけんか"));
    const QRect caption = full ? QRect(456, 360, 81, 17) : QRect(296, 392, 81, 17);
    p.setPen(Qt::black);
    p.drawText(caption, Qt::AlignLeft, QStringLiteral("会話ファイル"));
    const QRect files = full ? QRect(528, 352, 185, 22) : QRect(296, 408, 305, 70);
    p.fillRect(files, Qt::white);
    p.drawRect(files.adjusted(0, 0, -1, -1));
    // The platonic layout ends at the file box; only the full edition gets the framed block of
    // four value rows.
    if (!full)
        return;
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(360, 384, 337, 105).adjusted(0, 0, -1, -1));
    const char* names[] = {"機嫌値", "Ｈ値", "愛情値", "パワー"};
    const QColor bars[] = {{128, 128, 255}, {255, 0, 0}, {0, 192, 0}, {255, 128, 0}};
    const int values[] = {21, 0, 0, 100};
    // Rows are 24 px apart (y = 392, 416, 440, 464), and each bar is value × 1.5 px long,
    // truncated: 100 gives 150 px and 21 gives 31.
    for (int i = 0; i < 4; ++i) {
        const int y = 392 + 24 * i;
        p.setPen(QColor(192, 0, 0));
        // The names are UTF-8 literals, so reading them back needs fromUtf8 and a source saved as
        // UTF-8.
        p.drawText(QRect(368, y, 57, 17), Qt::AlignLeft, QString::fromUtf8(names[i]));
        p.fillRect(QRect(632, y, 49, 17), QColor(255, 192, 192));
        p.setPen(Qt::red);
        p.drawText(QRect(632, y, 49, 17), Qt::AlignLeft, QString::number(values[i]));
        p.fillRect(QRect(440, y + 3, int(values[i] * 1.5), 10), bars[i]);
    }
}

QImage window(const QDir& dir, bool full)
{
    // The full sheet is 765 × 586, the backdrop's logical size, so the backdrop covers the orange
    // fill; the narrower platonic sheet has no backdrop, so the orange shows around its controls.
    QImage img(full ? 765 : 611, 586, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(255, 128, 0));
    QPainter p(&img);
    if (full)
        p.drawImage(0, 0, load(dir, "back_mirel1.jpg"));
    mockControls(p, full);
    // clang-format off
    const Placed fullButtons[] = {
        {"btn_talk.png", 368, 152},     {"btn_wardrobe.png", 448, 152}, {"btn_action.png", 528, 152},
        {"btn_special.png", 608, 152},  {"btn_select.png", 360, 352},   {"btn_zoom.png", 344, 496},
        {"btn_memory.png", 512, 504},   {"btn_restart.png", 576, 504},  {"btn_exit.png", 640, 504},
    };
    // The platonic window uses the large select button and has no action, special or memory
    // button.
    const Placed platonicButtons[] = {
        {"btn_talk.png", 296, 176},   {"btn_wardrobe.png", 384, 176}, {"btn_select_large.png", 472, 176},
        {"btn_zoom.png", 296, 496},   {"btn_restart.png", 472, 512},  {"btn_exit.png", 536, 512},
    };
    // clang-format on
    if (full)
        for (const auto& b : fullButtons)
            p.drawImage(b.x, b.y, load(dir, b.file));
    else
        for (const auto& b : platonicButtons)
            p.drawImage(b.x, b.y, load(dir, b.file));
    return img;
}

// Lays out every button in its three states as rows, then the two cursors and the emblem; the 2000
// px tall canvas is cropped to the used height at the end.
QImage allStates(const QDir& dir)
{
    const char* names[] = {"talk",         "wardrobe", "action",  "special", "select",
                           "select_large", "zoom",     "restart", "exit",    "memory"};
    // File names are built as btn_<name><suffix>.png, the empty suffix being the up state.
    const char* states[] = {"", "_down", "_disabled"};
    const int scale = 2;
    // Three columns of 170 × 2 = 340 px make the sheet 1020 px wide.
    QImage img(3 * 170 * scale, 2000, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(250, 236, 246));
    QPainter p(&img);
    int y = 8;
    for (const char* n : names) {
        int rowH = 0;
        for (int s = 0; s < 3; ++s) {
            const QImage b = load(dir, QStringLiteral("btn_%1%2.png").arg(n, states[s]));
            // Nearest-neighbour doubling keeps each pixel a sharp 2 × 2 block, so edges can be
            // judged by eye.
            const QImage big = b.scaled(b.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            p.drawImage(8 + s * 170 * scale, y, big);
            // A row is as tall as its tallest state, and the next row starts 8 px below it.
            rowH = std::max(rowH, big.height());
        }
        y += rowH + 8;
    }
    // cursors at four times their size, over light and dark ground
    const QImage hand = load(dir, "yubi.cur"), pressed = load(dir, "yubi2.cur");
    int x = 8;
    // Four 128 px tiles 136 apart, at x = 8, 144, 280 and 416; x ends at 552, where the emblem
    // goes.
    for (const QImage& c : {hand, pressed}) {
        for (const QColor ground : {QColor(255, 255, 255), QColor(60, 60, 80)}) {
            p.fillRect(x, y, 128, 128, ground);
            p.drawImage(QRect(x, y, 128, 128), c);
            x += 136;
        }
    }
    const QImage emblem = load(dir, "mirel.png");
    // The emblem at 128, 32 and 16 px shows how it holds up when shrunk.
    p.drawImage(QRect(x + 8, y, 128, 128), emblem);
    p.drawImage(x + 150, y, emblem.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(x + 190, y, emblem.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.end();
    // Keeps only the rows used: the 128 px tiles plus an 8 px margin below them.
    return img.copy(0, 0, img.width(), y + 136);
}

}   // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ui_review_sheet <picture directory> <output directory>\n");
        return 2;
    }
    const QDir in(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // The mkpath result is not checked; a directory that cannot be made shows up as failed saves.
    QDir().mkpath(out.path());
    bool ok = window(in, true).save(out.filePath("review_window_full.png"));
    ok &= window(in, false).save(out.filePath("review_window_platonic.png"));
    ok &= allStates(in).save(out.filePath("review_buttons.png"));
    return ok ? 0 : 1;
}
