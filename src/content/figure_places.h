#pragma once
// Where her hands, shoulders, hair clip and headwear are on each body
// picture, in pixels of the picture (the 400 x 820 frame of the art). The
// table itself is written by the art tool from the figure of every picture
// (generated/content/figure_places_table.h in the build), so it follows
// the poses.

#include <QStringView>

#include <array>
#include <span>

namespace mirel::content {

// A pixel of a body picture.
struct PicturePoint {
    int x, y;
    friend constexpr bool operator==(PicturePoint, PicturePoint) = default;
};

// A closed rectangle of picture pixels, both bounds included.
struct PictureRect {
    int left, top, right, bottom;
    constexpr bool contains(PicturePoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr PicturePoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// The places a touch can name on her.
enum class Feature { Hand, Shoulder, HairClip, Headwear };

// Each feature as the rectangles that make it up; none where the picture
// does not show it (hands held behind her back, no hat).
struct FigurePlaces {
    QStringView picture;                      // body picture file, e.g. "ho001.vzp"
    std::span<const PictureRect> hands;       // viewer's left, right
    std::span<const PictureRect> shoulders;   // viewer's left, right
    std::span<const PictureRect> hairClip;
    std::span<const PictureRect> headwear;   // hat or hair ornament, row by row of its shape

    constexpr std::span<const PictureRect> of(Feature f) const
    {
        switch (f) {
        case Feature::Hand: return hands;
        case Feature::Shoulder: return shoulders;
        case Feature::HairClip: return hairClip;
        case Feature::Headwear: return headwear;
        }
        return {};
    }
    constexpr bool shows(Feature f, PicturePoint p) const
    {
        for (const PictureRect& r : of(f))
            if (r.contains(p))
                return true;
        return false;
    }
};

// The places on a body picture (file name without folder), if the art
// drew it as a figure of her.
const FigurePlaces* figurePlaces(QStringView picture);
// Every body picture's places.
std::span<const FigurePlaces> allFigurePlaces();

}   // namespace mirel::content
