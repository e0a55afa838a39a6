/*
 * Hangs the curtain's own work on three frames: it parks itself out of sight when hidden, centres
 * itself as the closing starts, and leaves its parent once opened.
 */
#include "lib/Loading.h"

#include "Main.h"

namespace tovaris {

namespace {

constexpr double HIDDEN_X = -3000;

}  // namespace

Loading::Loading() : BaseLoading("frame/Loading"), _in(clip("_in")) {
    addFrameScript(HIDDEN, [this] {
        stop();
        visible = false;
        x = HIDDEN_X;
    });
    addFrameScript(CLOSING, [this] {
        visible = true;
        moveTo({Main::stageWidth / 2.0, Main::stageHeight / 2.0});
    });
    addFrameScript(OPENED, [this] {
        stop();
        removeFromParent();
    });
    setup(_in);
}

}  // namespace tovaris
