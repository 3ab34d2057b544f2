#pragma once
// The three frames a touch meets, each its own type so that a point of one
// is never taken for a point of another:
//   ViewPoint     a pixel of the view box, where the press lands;
//   TouchPoint    the touch rules' X and Y: the press moved by the scroll
//                 bars, X = x + viewx, Y = y + viewy;
//   PicturePoint  a pixel of the body picture (content/figure_places.h).
// In the middle shot, the only shot that takes touches, the view's corner
// shows picture pixel (viewx + 60, viewy), so a rules' point is the picture
// pixel 60 to its right.

#include "content/figure_places.h"

namespace mirel {

struct ViewPoint {
    int x, y;
};

struct TouchPoint {
    int X, Y;
};

// A closed rectangle in the rules' X and Y, both bounds included.
struct TouchRect {
    int left, right, top, bottom;
    constexpr bool contains(TouchPoint p) const { return p.X >= left && p.X <= right && p.Y >= top && p.Y <= bottom; }
};

// Picture column shown at the view's left edge in the middle shot, unscrolled.
inline constexpr int kMiddleShotLeft = 60;

constexpr TouchPoint touchPoint(ViewPoint v, int viewx, int viewy) { return {v.x + viewx, v.y + viewy}; }

constexpr TouchPoint touchPoint(content::PicturePoint p) { return {p.x - kMiddleShotLeft, p.y}; }

constexpr TouchRect touchRect(content::PictureRect r)
{
    return {r.left - kMiddleShotLeft, r.right - kMiddleShotLeft, r.top, r.bottom};
}

// The view pixel that shows a picture pixel in the middle shot.
constexpr ViewPoint viewPointShowing(content::PicturePoint p, int viewx, int viewy)
{
    return {p.x - kMiddleShotLeft - viewx, p.y - viewy};
}

}   // namespace mirel
