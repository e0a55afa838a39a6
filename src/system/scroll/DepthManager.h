#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

class MyScroll;

/// A scroll view's mark: it follows the position along a track, and dragging the track moves the view.
class DepthManager {
public:
    /// The mark is placed by its centre, and shares the track's parent.
    DepthManager(MyScroll& monitor, Ref<Sprite> depthBar, Ref<Sprite> depthEventArea);

    void addUpDownBtn(Ref<Sprite> ue_btn, Ref<Sprite> shita_btn);
    void synchroDepth(double percents);
    /// Takes the track and the buttons out of the touch registry.
    void _remove();

private:
    TouchHandler whileAlive(TouchHandler handler) const;
    void addStepButton(Ref<Sprite> button, double step);
    void _barMove(const PointerEvent& event);

    MyScroll& myMonitor;
    Ref<Sprite> myBar;
    Ref<Sprite> track;
    std::vector<Ref<Sprite>> stepButtons;
    double MIN_Y;  ///< The mark's range.
    double MAX_Y;
    /// This object is no ancestor of what is touched, so the registry cannot tell when it has gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};

}  // namespace tovaris
