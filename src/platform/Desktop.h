#pragma once

#include <string>
#include <vector>

namespace tovaris {

// The clipboard and the browser. This class only remembers; a window derives the real ones from it.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string clipboardText() { return clipboard_; }
    virtual void setClipboardText(const std::string& text) { clipboard_ = text; }
    virtual void openUrl(const std::string& url) { openedUrls_.push_back(url); }
    virtual void setKeepAwake(bool awake) { keepAwake_ = awake; }

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool keepsAwake() const { return keepAwake_; }

private:
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    bool keepAwake_ = false;
};

}  // namespace tovaris
