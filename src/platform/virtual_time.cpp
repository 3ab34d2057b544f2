/*
 * Keeps each armed timer's next due time with a sequence number from arming, and advance
 * repeatedly takes the earliest one (ties by that number), moves the clock to its due time,
 * schedules its next tick one interval on and then calls its handler, so handlers see the clock at
 * their own due time; the clock ends at the target.
 */
#include "platform/virtual_time.h"

#include <algorithm>

namespace mirel {

void VirtualTime::arm(Timer& timer) { due_[&timer] = Due{elapsed_ + timer.interval(), nextOrder_++}; }

void VirtualTime::disarm(Timer& timer) { due_.erase(&timer); }

void VirtualTime::advance(std::int64_t ms)
{
    // A negative step counts as zero, so virtual time never goes backwards.
    const std::int64_t target = elapsed_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        auto next = std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a.second.at != b.second.at ? a.second.at < b.second.at : a.second.order < b.second.order;
        });
        if (next == due_.end() || next->second.at > target)
            break;
        Timer* timer = next->first;
        const Due fired = next->second;
        elapsed_ = fired.at;
        // The next tick is due one interval later unless the handler re-arms
        // or stops the timer.
        next->second = Due{fired.at + timer->interval(), nextOrder_++};
        if (timer->tick)
            timer->tick();
    }
    elapsed_ = target;
}

}   // namespace mirel
