/*
 * Holds timers in a queue sorted by due time. Call nextDue before fireNext: it drops cancelled
 * timers from the front and tells whether one is left, while fireNext takes the front without
 * looking.
 */
#include "platform/Timers.h"

namespace tovaris {

Connection Timers::start(Instant due, Instant period, std::function<void()> call) {
    auto timer = std::make_shared<Timer>(Timer{true, period, std::move(call)});
    queue_.emplace(due, timer);
    // The handle points at the flag but shares ownership of the whole timer, so the flag outlives
    // the queue entry.
    return Connection({timer, &timer->live});
}

std::optional<Instant> Timers::nextDue() {
    while (!queue_.empty() && !queue_.begin()->second->live) queue_.extract(queue_.begin());
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first;
}

void Timers::fireNext() {
    const auto [due, timer] = *queue_.begin();
    queue_.erase(queue_.begin());
    if (timer->period > 0) {
        // Counts from the due time and not from the call, so periods do not drift.
        queue_.emplace(due + timer->period, timer);
        timer->call();
    } else {
        timer->live = false;
        std::exchange(timer->call, nullptr)();  // What it captured goes now, not with the handle.
    }
}

}  // namespace tovaris
