#pragma once
// What differs between the editions' idle reactions, as data; each edition's
// is defined in its own file (idle_timer_full.cpp, idle_timer_platonic.cpp).

#include "content/pose_idle_lines.h"

#include <span>

namespace mirel {

struct IdleEdition {
    bool fullLines;      // the full edition's idle lines
    int rule11Face;      // the face of rule 11; 0 keeps the face shown
    bool outfitHumour;   // rules 14 and 15: her outfit with good humour once she likes you
    // Her reactions in the action menu's poses: out of doors (then the
    // tail), and in the other poses after the outfit rules.
    std::span<const content::PoseIdleLine> outdoorLines;
    std::span<const content::PoseIdleLine> poseLines;
};

extern const IdleEdition kIdleEdition;

}   // namespace mirel
