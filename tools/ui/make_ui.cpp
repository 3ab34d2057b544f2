// make_ui: draws the window pictures, the button faces, the programs' emblems
// and the two hand cursors into the directory given as the only argument,
// all but the emblems also at twice the density ("<name>@2x.<ext>").
#include "buttons.h"
#include "cursor.h"
#include "kit.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ui <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_ui: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // Every picture is drawn at the plain density and at twice it, the second
    // beside the first as "<name>@2x.<ext>" for screens with a device pixel
    // ratio above 1. The emblems are large enough for any screen already.
    for (const int scale : {1, 2}) {
        auto path = [&](const QString& name) { return out.filePath(ui::densityName(name, scale)); };
        ok &= ui::saveImage(ui::paintTitle(ui::Edition::Full, scale), path("title_mirel1.jpg"));
        ok &= ui::saveImage(ui::paintTitle(ui::Edition::Platonic, scale), path("title_mirel.jpg"));
        ok &= ui::saveImage(ui::paintBackdrop(scale), path("back_mirel1.jpg"));
        for (const ui::ButtonFace& face : ui::buttonFaces())
            for (auto state : {ui::ButtonState::Up, ui::ButtonState::Down, ui::ButtonState::Disabled})
                ok &= ui::saveImage(ui::paintButton(face, state, scale), path(ui::buttonFileName(face, state)));
        ok &= ui::writeCursor(ui::pointingHand(scale), path("yubi.cur"));
        ok &= ui::writeCursor(ui::pressingHand(scale), path("yubi2.cur"));
    }
    ok &= ui::saveImage(ui::paintEmblem(ui::Edition::Full), out.filePath("mirel1.png"));
    ok &= ui::saveImage(ui::paintEmblem(ui::Edition::Platonic), out.filePath("mirel.png"));
    return ok ? 0 : 1;
}
