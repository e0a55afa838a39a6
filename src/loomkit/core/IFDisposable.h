#pragma once

namespace tovaris {

/// An object that can release what it holds before it is destroyed.
class IFDisposable {
public:
    virtual ~IFDisposable() = default;

    virtual void dispose() = 0;
};

}  // namespace tovaris
