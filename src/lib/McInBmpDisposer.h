#pragma once

#include "platform/display/Ref.h"

namespace tovaris {

class DisplayObject;

/// Takes a display subtree apart: stops its clips, frees its bitmaps' images and detaches everything.
/// Take a shared image out of its bitmap first. Touch registrations are not touched.
class McInBmpDisposer {
public:
    enum class Images { FREE, KEEP };

    explicit McInBmpDisposer(Images treatment = Images::FREE) : images(treatment) {}

    /// Without `parentDelete` the object is emptied but stays where it is.
    void deleteDisplayObject(DisplayObject& displayObject, bool parentDelete = true) const;
    /// Does nothing for null.
    void deleteDisplayObject(const Ref<DisplayObject>& displayObject, bool parentDelete = true) const {
        if (displayObject) deleteDisplayObject(*displayObject, parentDelete);
    }

private:
    Images images;
};

}  // namespace tovaris
