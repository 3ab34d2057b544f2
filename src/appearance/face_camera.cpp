// The face pasted over the body picture, and the view composed from the
// source box by shot mode and scroll offsets.

#include "appearance/face_camera.h"

#include "content/system_texts.h"

namespace mirel {

QString faceFile(int faceno)
{
    if (faceno >= 1 && faceno <= 30)
        return QStringLiteral("kao%1.jpg").arg(faceno, 2, 10, QChar('0'));
    if (faceno == 99)
        return QStringLiteral("kao00.jpg");
    return {};
}

void FaceAndCamera::face()
{
    if (state_.scene == content::Pose::Visit)
        return;   // friend and pose pictures carry their own faces
    QString file = faceFile(state_.faceno);
    if (file.isEmpty() && Picture3.loadedFile != openFacePicture_)
        file = openFacePicture_;   // keeping the face means her open eyes, never a blink's
    if (!file.isEmpty())
        Picture3.loadPicture(file);
    if (state_.faceno >= 1 && state_.faceno <= 30)
        openFacePicture_ = file;
    Picture1.blockCopy(Picture3, PictureBox::Layer::Shown, QRect(0, 0, 110, 80), QPoint(140, 90));
    Picture1.blockCopy(Picture3, PictureBox::Layer::Shown, QRect(30, 80, 45, 17), QPoint(170, 170));
}

void FaceAndCamera::camera()
{
    const Shot shot{state_.shotmode, state_.viewx, state_.viewy};
    if (!copyChanges(shot))
        composeWhole();
    shown_ = shot;
    bodyVersion_ = Picture1.version;
    viewVersion_ = Picture2.version;
}

// The same shot of a body picture changed in places (a face pasted, the
// eyes shut at a blink): only those places are copied again, pixel for
// pixel as a whole composition would, and the window repaints only them.
// False when the view must be composed whole.
bool FaceAndCamera::copyChanges(const Shot& shot)
{
    if (shot != shown_ || Picture2.version != viewVersion_)
        return false;   // another shot, or the view drawn on since
    const QRect changed = Picture1.changedSince(bodyVersion_);
    if (changed.isEmpty())
        return true;   // nothing to do: the view shows it already
    if (shot.mode != ShotMode::Middle)
        return false;   // the other shots scale, or read the picture as loaded
    const QPoint origin(shot.viewx + 60, shot.viewy);
    const QRect inShot = changed & QRect(origin, QSize(800, 1640));
    if (!inShot.isEmpty())
        Picture2.blockCopy(Picture1, PictureBox::Layer::Shown, inShot, inShot.topLeft() - origin);
    return true;
}

void FaceAndCamera::composeWhole()
{
    const QRect view(0, 0, 800, 1640);
    // No shot covers the whole view at every offset: what the picture does
    // not reach shows the back colour, not the shot before.
    Picture2.clear();
    switch (state_.shotmode) {
    case ShotMode::Long: Picture2.stretchCopy(Picture1, PictureBox::Layer::Shown, QRect(0, 0, 1200, 2460), view); break;
    case ShotMode::Middle:
        Picture2.stretchCopy(Picture1, PictureBox::Layer::Shown, QRect(state_.viewx + 60, state_.viewy, 800, 1640),
                             view);
        break;
    case ShotMode::BustUp:
        // The bust-up paints the loaded picture; picture painting measures
        // in half pixels, so the rectangle (2·viewx + 130, 2·viewy) 400 × 820
        // is the picture's pixels from (viewx + 65, viewy), 200 × 410, shown
        // at double size.
        Picture2.stretchCopy(Picture1, PictureBox::Layer::Loaded, QRect(state_.viewx + 65, state_.viewy, 200, 410),
                             QRect(0, 0, 400, 820));
        break;
    default: break;
    }
}

void FaceAndCamera::loadStartPicture()
{
    state_.costume = content::kStartCostume.toString();
    Picture1.loadPicture(content::kStartBodyPicture.toString());
    Picture2.stretchCopy(Picture1, PictureBox::Layer::Shown, QRect(0, 0, 1200, 2460), QRect(0, 0, 800, 1640));
}

}   // namespace mirel
