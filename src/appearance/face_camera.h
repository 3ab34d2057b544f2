#pragma once
// Her picture: the body picture in the source box, the face pasted over it,
// and the view composed from it by shot mode and scroll offsets.

#include "core/game_state.h"
#include "platform/controls.h"

#include <QString>
#include <cstdint>

namespace mirel {

// The face picture of face `faceno` (1..30, or 99 for closed eyes); empty
// for a number without a picture.
QString faceFile(int faceno);

class FaceAndCamera {
public:
    // `body` holds the body picture (the source box), `view` is what the
    // window shows, `faceBox` holds the face picture last loaded.
    FaceAndCamera(GameState& state, PictureBox& body, PictureBox& view, PictureBox& faceBox)
        : state_(state), Picture1(body), Picture2(view), Picture3(faceBox)
    {
    }

    void face();     // pastes face `faceno` into the body picture
    void camera();   // composes the view
    // The start costume's picture, shown whole at two thirds.
    void loadStartPicture();

private:
    GameState& state_;
    PictureBox& Picture1;
    PictureBox& Picture2;
    PictureBox& Picture3;
    // The last face shown with open eyes (1..30): what "keep the face" keeps.
    QString openFacePicture_;

    // The shot the view shows, and the versions of both pictures it was
    // composed at: the same shot again copies only what changed since.
    struct Shot {
        int mode = -1, viewx = 0, viewy = 0;
        friend bool operator==(const Shot&, const Shot&) = default;
    };
    Shot shown_;
    std::uint64_t bodyVersion_ = 0;
    std::uint64_t viewVersion_ = 0;
    bool copyChanges(const Shot& shot);
    void composeWhole();
};

}   // namespace mirel
