#pragma once
// Her pose codes (GameState's `scene`): what the body picture in force shows
// her doing. Every body picture carries one; the rules test them by name.

namespace mirel::content {

struct Pose {
    enum : int {
        AtEase = 0,       // her usual pose
        Lively = 1,       // holding a lively pose of her outfit (skating, waving)
        Shy = 2,          // a friendly touch made her shy
        Playful = 3,      // holding a playful pose of her outfit
        Sitting = 4,      // sitting or resting
        Active = 5,       // busy with something (strained)
        OutOfDoors = 6,   // out of doors (strained)
        Graceful = 7,     // at ease, gracefully (a dress)
        Asleep = 8,       // eyes closed: the blink paints no closed-eye face
        Visit = 9,        // a friend is visiting in her place
    };
};

// Out of her usual pose, or her place taken by a visiting friend: every
// pose code but AtEase. The rules that ask this count a visit as a pose.
constexpr bool posedOrVisited(int scene) { return scene >= Pose::Lively; }

}   // namespace mirel::content
