// make_ui: draws the window pictures, the button faces, the programs' emblems
// and the two hand cursors into the directory given as the only argument.
#include "buttons.h"
#include "cursor.h"
#include "kit.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Returns 2 when the argument count is wrong, 1 when the directory cannot be made or any picture
// or cursor fails to write, and 0 otherwise.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ui <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath is tried only when the directory is missing, so an existing directory is used as it
    // is.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_ui: cannot create %s\n", argv[1]);
        return 1;
    }
    auto path = [&](const QString& name) { return out.filePath(name); };

    // Each result is folded in with &=, so every file is still attempted after a failure, and one
    // failure makes the exit code 1.
    bool ok = true;
    ok &= ui::saveImage(ui::paintTitle(ui::Edition::Full), path("title_mirel1.jpg"));
    ok &= ui::saveImage(ui::paintTitle(ui::Edition::Platonic), path("title_mirel.jpg"));
    ok &= ui::saveImage(ui::paintBackdrop(), path("back_mirel1.jpg"));
    ok &= ui::saveImage(ui::paintEmblem(ui::Edition::Full), path("mirel1.png"));
    ok &= ui::saveImage(ui::paintEmblem(ui::Edition::Platonic), path("mirel.png"));
    // Every face yields three files, one per state, each named by buttonFileName.
    for (const ui::ButtonFace& face : ui::buttonFaces())
        for (auto state : {ui::ButtonState::Up, ui::ButtonState::Down, ui::ButtonState::Disabled})
            ok &= ui::saveImage(ui::paintButton(face, state), path(ui::buttonFileName(face, state)));
    ok &= ui::writeCursor(ui::pointingHand(), path("yubi.cur"));
    ok &= ui::writeCursor(ui::pressingHand(), path("yubi2.cur"));
    return ok ? 0 : 1;
}
