#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace tovaris::bake {

struct Place {
    std::string file;
    int line = 1;
};

// Something wrong with the content. Thrown where the work in hand cannot go on; `what()` is the reason.
struct Fault : std::runtime_error {
    Fault(Place where, const std::string& reason) : std::runtime_error(reason), place(std::move(where)) {}

    Place place;
};

// Collects the faults of a run from all threads, so that an author sees every one at once.
class Faults {
public:
    void add(const Place& place, const std::string& reason);

    // Runs `step`, and records a fault that it throws. False if it threw.
    template <class Step>
    bool attempt(Step&& step) {
        try {
            step();
            return true;
        } catch (const Fault& fault) {
            add(fault.place, fault.what());
            return false;
        }
    }

    // "file:line: reason", by place and without repeats.
    std::vector<std::string> messages() const;

private:
    mutable std::mutex mutex_;
    std::set<std::tuple<std::string, int, std::string>> faults_;
};

}  // namespace tovaris::bake
