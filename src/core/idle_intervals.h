#pragma once
// The main window's idle timer (Timer1): how long she waits, after what,
// before her idle rules run.

namespace mirel {

inline constexpr int kIdleWaitMs = 10000;    // after a start, a restart, an event or a memory load
inline constexpr int kAfterMenuMs = 8000;    // after a menu closes
inline constexpr int kAfterTouchMs = 2000;   // after a touch

}   // namespace mirel
