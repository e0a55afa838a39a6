#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovaris {


class MyTenjin {
public:
    void registerAppForAdNetworkAttribution() {}
    void setIDFA(const std::string&) {}
    void onActivate() {}
    void onDeactivate() {}
};

}  // namespace tovaris
