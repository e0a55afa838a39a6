/*
 * Reaches the clipboard, the system's link opener and the screen saver through SDL's global
 * functions.
 */
#pragma once

#include "platform/Desktop.h"

namespace tovaris {

class SdlDesktop : public Desktop {
public:
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void setKeepAwake(bool awake) override;
};

}  // namespace tovaris
