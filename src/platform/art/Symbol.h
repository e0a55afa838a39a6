#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Geometry.h"
#include "platform/text/TextFormat.h"

namespace tovaris {

// A baked clip as it lies in the art library: its timeline and what is placed on it. See docs/art.md.
struct Symbol;

enum class Easing { linear, in, out, inout, back, hold };
enum class Property { x, y, rotation, scaleX, scaleY, alpha };

struct MotionKey {
    int frame;
    double value;
    Easing easing;  // of the way to this key
};

// x, y and rotation add to the child's placed values; the scales multiply them; alpha is as given.
struct MotionTrack {
    Property property;
    std::vector<MotionKey> keys;  // by frame

    double valueAt(int frame) const;
};

struct FrameRange {
    int first;
    int last;
};

// Pixels in the library, by the key that ArtFiles::pixels takes.
struct PixelsRef {
    std::string key;
    int width = 0;
    int height = 0;
};

struct PictureArt {
    PixelsRef pixels;  // its top left corner lies at the child's position
};

struct SolidArt {
    Rect rect;
    std::uint32_t color;  // 0xRRGGBB
    double alpha;         // 0 for an area: unseen, but it has bounds and takes touches
};

struct FieldArt {
    double width;
    double height;
    TextFormat format;
    std::string text;
    bool wordWrap = true;
    bool centredVertically = false;
    bool input = false;
};

struct GroupArt {
    std::shared_ptr<const Symbol> symbol;
};

struct InstanceArt {
    std::string symbolName;
};

// A named area is a GroupArt that holds one SolidArt, so that code sees a clip like any other.
struct PlacedChild {
    std::string name;
    std::variant<PictureArt, SolidArt, FieldArt, GroupArt, InstanceArt> art;
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    std::vector<MotionTrack> motion;
    std::vector<FrameRange> shown;  // empty: on every frame
};

struct Symbol {
    std::string name;  // for error messages; an inner group is "file/_child"
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::optional<Rect> clip;
    std::vector<PlacedChild> children;  // bottom first
};

}  // namespace tovaris
