#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovaris {

class BitmapData;

class MyShare {
public:
    void shareStrImage(const std::string&, std::shared_ptr<BitmapData> = {}, const std::string& /*url*/ = {}) {}
};

}  // namespace tovaris
