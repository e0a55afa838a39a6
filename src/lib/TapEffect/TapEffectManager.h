#pragma once

#include <optional>
#include <vector>

#include "common/Latch.h"
#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/display/Ref.h"

namespace tovaris {

class EffectMC;
class Main;

/// While one exists and is enabled, every tap on the app plays a short effect, unless the curtain or a
/// full-screen advertisement covers the screen. No screen of the game creates one at present.
class TapEffectManager {
public:
    static constexpr int TAP_EFFECT_MAX = 30;

    explicit TapEffectManager(bool enable = true);
    ~TapEffectManager();

    void effectEnable();
    void effectDisable();
    bool isEffectEnabled() const { return loop.connected(); }
    void effectAllStop();

private:
    void playLoop();
    bool isScreenFree() const;

    Main* main;
    std::vector<Ref<EffectMC>> effects;
    Latch<std::optional<Point>> tapPos;
    Connection loop;
    Connection clicks;
};

}  // namespace tovaris
