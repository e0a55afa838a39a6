#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovaris {


class MyOptIn {
public:
    explicit MyOptIn(std::function<void(const std::string& idfa)>) {}
    void call(std::function<void()> = {}) {}
    bool optInCompleted() const { return false; }
};

}  // namespace tovaris
