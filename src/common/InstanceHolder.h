#pragma once

namespace tovaris {

/// As a base class, publishes the first T to be constructed: from before its members exist until after they
/// have gone, and also no longer if its constructor throws.
template <class T>
class InstanceHolder {
public:
    static T* getInstance() { return instance; }

protected:
    explicit InstanceHolder(T* self) : isFirst(instance == nullptr) {
        if (isFirst) instance = self;
    }
    ~InstanceHolder() {
        if (isFirst) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
    bool isFirst;
};

}  // namespace tovaris
