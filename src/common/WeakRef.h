#pragma once

#include <memory>

namespace tovaris {

/// Points at a display object without keeping it alive. It may be taken in the object's own constructor.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T& target) : object(&target), lifetime(target.lifetime()) {}

    /// Null once the object has been destroyed.
    T* get() const { return lifetime.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object = nullptr;
    std::weak_ptr<const void> lifetime;
};

}  // namespace tovaris
