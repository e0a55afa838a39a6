#pragma once

#include "system/scene/SceneBase.h"

namespace tovaris {

class SelectScene : public SceneBase {
public:
    void play_loop() override {}
};

}  // namespace tovaris
