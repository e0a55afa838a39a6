#pragma once

#include <filesystem>
#include <string>

#include "platform/native/NativeScreen.h"

namespace tovaris {

class BitmapData;
class Runtime;

// Sharing on every device: the text goes to the clipboard, the picture to a file under share/ in the data
// folder, and a sheet says so until its button "shareClose" is tapped.
class ShareSheet {
public:
    explicit ShareSheet(Runtime& runtime) : runtime_(runtime) {}

    bool isSupported() const { return true; }
    // Throws std::runtime_error if the picture cannot be saved; nothing is shown then, and no notice follows.
    void open(const std::string& message, const Ref<BitmapData>& image, const std::string& url);

    Signal<> completed;
    Signal<> closed;

private:
    std::filesystem::path save(const BitmapData& image) const;
    void showPicture(const Ref<BitmapData>& image, const std::filesystem::path& file);

    Runtime& runtime_;
    std::unique_ptr<NativeScreen> screen_;
};

}  // namespace tovaris
