#pragma once

#include <utility>

namespace tovaris {

/// Carries what a touch handler saw to its owner's next frame. `T{}` means that nothing is latched, so a
/// button enum starts with `NONE`.
template <typename T>
class Latch {
public:
    void set(T latched) { value = latched; }

    /// Reads and clears.
    T take() { return std::exchange(value, T{}); }

    /// A touch handler that latches `code`. The latch must live as long as the object that is touched.
    auto setter(T code) {
        return [this, code](const auto&...) { value = code; };
    }

private:
    T value{};
};

}  // namespace tovaris
