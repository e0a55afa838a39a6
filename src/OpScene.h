#pragma once

#include "common/Latch.h"
#include "common/TextWrite.h"
#include "system/scene/SceneBase.h"

namespace tovaris {

class OpMC;

/// Tells the story before the first flat: types each caption, and waits for a tap wherever the clip stops.
class OpScene : public SceneBase {
public:
    OpScene();

    void play_loop() override;

private:
    enum class Part { PART_END, PART_OP_DELAY, PART_OP, PART_SCENE_CHANGE_DELAY };

    void onStart() override;

    void beginStory();
    void tellStory(bool tapped);
    void turnPage();
    void typeCaption(std::string_view caption);
    void enterFirstFlat();

    Ref<OpMC> opMC;
    TextWrite textWriter;
    Latch<bool> buttonFlg;
    Part partFlg = Part::PART_END;
    int delayCnt = 0;
};

}  // namespace tovaris
