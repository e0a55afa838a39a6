#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tovaris {

class SceneBase;

class GameScene;
class OpScene;
class PictureBookScene;
class SelectScene;
class TitleScene;

/// Names a kind of scene and knows how to build one.
struct SceneClass {
    std::string_view name;
    std::shared_ptr<SceneBase> (*create)();

    /// Defined in Scenes.cpp for the scenes declared above, so that no caller needs a scene's header.
    template <class Scene>
    static SceneClass of();

    template <class Scene>
    bool is() const {
        return *this == of<Scene>();
    }

    std::string toString() const { return "[class " + std::string(name) + "]"; }
    bool operator==(const SceneClass& other) const { return name == other.name; }
};

template <>
SceneClass SceneClass::of<GameScene>();
template <>
SceneClass SceneClass::of<OpScene>();
template <>
SceneClass SceneClass::of<PictureBookScene>();
template <>
SceneClass SceneClass::of<SelectScene>();
template <>
SceneClass SceneClass::of<TitleScene>();

}  // namespace tovaris
