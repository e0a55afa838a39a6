#pragma once

#include <memory>

namespace tovaris {

// Display objects and images are shared: make them with std::make_shared.
template <class T>
using Ref = std::shared_ptr<T>;

}  // namespace tovaris
