#pragma once

#include "common/Latch.h"
#include "system/scene/SceneBase.h"

namespace tovaris {

class LineAtPop;

/// The first screen of every run. Start leads into the opening, or into the room select once that was seen.
class TitleScene : public SceneBase {
public:
    TitleScene();

    void play_loop() override;

private:
    enum class Button { NONE, BUTTON_START, BUTTON_PRAIVACY, BUTTON_OSIRASE };
    enum class Part { PART_END, PART_TAIKI, PART_JISHA_TAIKI };

    void onStart() override;
    void onRemove() override;
    void onDelete() override;

    bool isCoveredByAd() const;
    bool hasSeenOpening() const;
    void onButton(Button button);
    void startGame();
    void openInvitation();
    void bandIndexTopProcess();

    Latch<Button> buttonFlg;
    Part partFlg = Part::PART_END;
    Ref<LineAtPop> lineAtPop;  ///< Made by the first press of the notice button.
};

}  // namespace tovaris
