#pragma once

namespace tovaris {

/// What the scene controller asks of a scene. Scenes implement it by deriving from SceneBase.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// The curtain begins to open on this scene.
    virtual void _start() = 0;
    /// Runs the scene for one frame.
    virtual void play_loop() = 0;
    /// A change away from this scene has begun; it stays on screen under the closing curtain.
    virtual void _remove() = 0;
    /// The curtain has closed; the next scene is about to be built.
    virtual void _delete() = 0;
    /// The scene is put on standby.
    virtual void _taiki() = 0;
    /// The scene is back from standby.
    virtual void _fukki() = 0;
    /// The app is suspended.
    virtual void _chudan() = 0;
    /// The app has resumed.
    virtual void _active() = 0;
};

}  // namespace tovaris
