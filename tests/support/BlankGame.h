#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Main.h"
#include "pilot/GameDriver.h"
#include "system/scene/SceneBase.h"
#include "system/scene/SceneController.h"

namespace tovaris {

/// An empty scene that counts its frames and writes its hooks to the debug console.
class ProbeScene : public SceneBase {
public:
    static const SceneClass A;
    static const SceneClass B;

    explicit ProbeScene(std::string sceneName);
    void play_loop() override { ++loops; }

    int loops = 0;

private:
    void onStart() override { note("start"); }
    void onRemove() override { note("remove"); }
    void onDelete() override { note("delete"); }
    void note(const std::string& hook) const;
};

/// The real app, started on probe scene A instead of the title.
class BlankGame : public GameDriver {
public:
    explicit BlankGame(RuntimeOptions options = {});

    SceneController& scenes() { return *main().sceneController; }
    ProbeScene& scene() { return dynamic_cast<ProbeScene&>(*scenes().scene()); }
    /// What the probe scenes did since the last call, such as "A remove".
    std::vector<std::string> takeHooks();
    /// A clip whose one drawing is `size` square and centred on `centre`, in the scene unless a parent is
    /// given.
    Ref<MovieClip> addBox(Point centre, double size = 100, Sprite* parent = nullptr);

private:
    size_t linesRead = 0;
};

}  // namespace tovaris
