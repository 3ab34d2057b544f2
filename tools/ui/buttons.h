// Faces of the main window's picture buttons: every face in three states.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace ui {

enum class Glyph { Talk, Wardrobe, Action, Special, Gear, None, Magnifier, Restart, Exit, Memory };
enum class ButtonState { Up, Down, Disabled };

struct ButtonFace {
    QString name;     // file name without state suffix and extension
    QSize size;       // the button's size in the window
    QString word;     // the word on the face
    QColor body;      // main colour of the candy body
    QColor ink;       // colour of the word and the symbol
    QColor inkEdge;   // outline around the word
    Glyph glyph;
};

const std::vector<ButtonFace>& buttonFaces();

// The face at its window size in logical pixels, drawn at `scale` device
// pixels a logical pixel (the ratio is set on the returned image).
QImage paintButton(const ButtonFace& face, ButtonState state, int scale = 1);

// File name of one state: "btn_talk.png", "btn_talk_down.png", "btn_talk_disabled.png".
QString buttonFileName(const ButtonFace& face, ButtonState state);

}   // namespace ui
