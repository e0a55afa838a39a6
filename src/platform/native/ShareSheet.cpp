/*
 * Shares a message by way of the clipboard, a PNG file and a sheet on the screen. open saves the
 * picture, copies the text and then builds the sheet, which showPicture fills in. The tap on the
 * close button ends the sheet and sends both notices.
 */
#include "platform/native/ShareSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace tovaris {

void ShareSheet::open(const std::string& message, const Ref<BitmapData>& image, const std::string& url) {
    // Saving comes first because it may throw: the clipboard and a sheet that is already open are
    // then left as they were.
    files::Path file = image ? save(*image) : files::Path();
    const std::string text = url.empty() ? message : message + "\n" + url;
    runtime_.desktop().setClipboardText(text);

    screen_ = std::make_unique<NativeScreen>("native/ShareSheet", 0.7);
    screen_->drawing().textField("message")->setText(text);
    showPicture(image, file);
    screen_->onTap("shareClose", [this] {
        // The sheet is gone before the notices go out, so a listener may open the next one.
        screen_.reset();
        completed.emit();
        closed.emit();
    });
}

files::Path ShareSheet::save(const BitmapData& image) const {
    const LocalTime t = runtime_.localTime();
    // Padding keeps the names in order of time: month 3, day 5 at 4:07:09 ends in 0305-040709.png.
    files::Path file = runtime_.options().dataDir / "share" /
                       fmt::format("tovaris-{}{:02}{:02}-{:02}{:02}{:02}.png", t.year, t.month, t.day, t.hour,
                                   t.minute, t.second);
    if (!files::write(file, image.encodePng(), files::Durability::Cached)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    return file;
}

void ShareSheet::showPicture(const Ref<BitmapData>& image, const files::Path& file) {
    const auto section = screen_->drawing().clip("picture");
    section->visible = image != nullptr;
    if (!image) return;

    section->textField("path")->setText(file.string());
    const Rect frame = section->findChild("preview")->bounds();
    // A picture of 400 by 200 in a frame of 100 by 100 gets the scale 0.25 and shows as 100 by 50,
    // centred below by its scaled size.
    const double scale = std::min(frame.width / image->width(), frame.height / image->height());
    const auto preview = section->addNew<Bitmap>(image);
    preview->scaleX = preview->scaleY = scale;
    preview->moveTo({frame.centre().x - preview->width() / 2, frame.centre().y - preview->height() / 2});
}

}  // namespace tovaris
