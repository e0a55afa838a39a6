#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/Signal.h"

namespace tovaris {

// Time in thirds of a microsecond: a frame at 24, 30 or 60 a second is a whole number of them.
using Instant = std::int64_t;
inline constexpr Instant INSTANTS_PER_MILLISECOND = 3000;

class Timers {
public:
    // A period of 0 makes a one-shot timer.
    Connection start(Instant due, Instant period, std::function<void()> call);
    std::optional<Instant> nextDue();
    void fireNext();

private:
    struct Timer {
        bool live;
        Instant period;
        std::function<void()> call;
    };

    std::multimap<Instant, std::shared_ptr<Timer>> queue_;  // equal keys keep their order of insertion
};

}  // namespace tovaris
