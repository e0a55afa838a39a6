/*
 * Gives each scene type its SceneClass, a name paired with a function that builds the scene.
 * make_shared needs the complete types, hence the scene headers here.
 */
#include "GameScene.h"
#include "OpScene.h"
#include "PictureBookScene.h"
#include "SelectScene.h"
#include "TitleScene.h"
#include "system/scene/SceneClass.h"

namespace tovaris {

namespace {

// Returns the base type, so that the builders of all scenes share one signature. A scene must be
// default constructible.
template <class Scene>
std::shared_ptr<SceneBase> build() {
    return std::make_shared<Scene>();
}

}  // namespace

template <>
SceneClass SceneClass::of<GameScene>() {
    return {"GameScene", build<GameScene>};
}

template <>
SceneClass SceneClass::of<OpScene>() {
    return {"OpScene", build<OpScene>};
}

template <>
SceneClass SceneClass::of<PictureBookScene>() {
    return {"PictureBookScene", build<PictureBookScene>};
}

template <>
SceneClass SceneClass::of<SelectScene>() {
    return {"SelectScene", build<SelectScene>};
}

template <>
SceneClass SceneClass::of<TitleScene>() {
    return {"TitleScene", build<TitleScene>};
}

}  // namespace tovaris
