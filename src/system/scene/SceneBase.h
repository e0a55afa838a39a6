#pragma once

#include "platform/display/MovieClip.h"
#include "system/scene/IFScene.h"

namespace tovaris {

class Main;

/// What all scenes do alike. A scene supplies `play_loop` and the hooks it needs.
class SceneBase : public MovieClip, public IFScene {
public:
    SceneBase();
    explicit SceneBase(const Placement& placement);

    /// Registers `play_loop` on the tick, then calls `onStart`.
    void _start() final;
    /// Unregisters `play_loop`, calls `onRemove`, removes the touch handlers under the scene, closes all
    /// advertisements and stops the nested clips.
    void _remove() final;
    /// Calls `onDelete`; the controller then takes apart whatever the scene still holds.
    void _delete() final;
    void _taiki() final;
    void _fukki() final;
    void _chudan() final;
    void _active() final;

protected:
    virtual void onStart() {}
    // A scene can be left before it was started; these two are then not called.
    virtual void onRemove() {}
    virtual void onDelete() {}

    Main* const main;

private:
    void startLoop();

    Connection loop;
    bool started = false;
};

}  // namespace tovaris
