/*
 * Holds the control points in a map sorted by slot, so a lookup finds the neighbours on both sides
 * and blends them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace tovaris {

// A sound's volume over its 100 ms slots: straight lines between control points, level outside them.
class VolumeEnvelope {
public:
    void set(int slot, double vol) { points[slot] = std::max(vol, 0.0); }
    void clear() { points.clear(); }

    bool isSet() const { return !points.empty(); }
    bool varies() const {
        return points.size() > 2 || (isSet() && points.begin()->second != points.rbegin()->second);
    }

    double at(int slot) const {
        // The next point lies strictly after the slot, so the divisor below is positive. Points 10
        // (0.2) and 20 (0.6) give 0.4 at slot 15.
        const auto next = points.upper_bound(slot);
        if (next == points.begin()) return isSet() ? next->second : 0;
        const auto& [from, fromVol] = *std::prev(next);
        if (next == points.end()) return fromVol;
        return std::lerp(fromVol, next->second, static_cast<double>(slot - from) / (next->first - from));
    }

private:
    std::map<int, double> points;
};

}  // namespace tovaris
