#pragma once

#include <string>

#include "platform/Signal.h"
#include "platform/display/Ref.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class BitmapData;

/// Hands a text and a picture to the system's share sheet. The app is suspended until the sheet has closed.
class MyShare : public SystemBaseClass {
public:
    static constexpr std::string_view VERSION = "1.0.2";

    MyShare();

    void shareStrImage(const std::string& message, const Ref<BitmapData>& image = nullptr,
                       const std::string& url = {});

private:
    Connection completedListener;
    Connection closedListener;
};

}  // namespace tovaris
