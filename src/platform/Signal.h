#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tovaris {

// A listener, timer or request. Dropping or replacing the handle cancels it, also from inside its own call.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> live) : live_(std::move(live)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            live_ = std::move(other.live_);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (live_) *live_ = false;
        live_.reset();
    }

    // False also once a one-shot timer has fired.
    bool connected() const { return live_ && *live_; }

private:
    std::shared_ptr<bool> live_;
};

// Calls its listeners in the order in which they connected. One added during a call waits for the next.
template <class... Args>
class Signal {
public:
    Connection connect(std::function<void(Args...)> listener) {
        dropCancelled();
        auto slot = std::make_shared<Slot>(Slot{true, std::move(listener)});
        slots_.push_back(slot);
        return Connection({slot, &slot->live});
    }

    void emit(Args... args) {
        dropCancelled();
        const auto slots = slots_;  // A listener may change the list, or destroy the signal.
        for (const auto& slot : slots) {
            if (slot->live) slot->call(args...);
        }
    }

private:
    struct Slot {
        bool live;
        std::function<void(Args...)> call;
    };

    void dropCancelled() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace tovaris
