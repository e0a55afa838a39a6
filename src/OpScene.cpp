/*
 * Runs the opening as a small state machine: onStart arms it, play_loop advances it by one step
 * per call, and each part hands over by setting partFlg. A first delay leads to the story, the
 * story lasts until the clip's last frame, and a second delay leads to GameScene. The clip's frame
 * labels are the captions, so the timeline decides both where the story halts and what is typed.
 */
#include "OpScene.h"

#include "Main.h"
#include "common/LineBreak.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/opening/OpMC.h"
#include "system/Ad/AdManager.h"
#include "system/input/MyClickManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {

namespace {

constexpr int MUSIC_FADE_MS = 1000;
constexpr double END_WAIT_SECONDS = 1.5;

}  // namespace

OpScene::OpScene()
    : SceneBase("opening/OpScene"), opMC(bind<OpMC>("_opMC")), textWriter(opMC->textField("_quoteTxt")) {}

void OpScene::onStart() {
    if (main->adManager->zengamenCnt == 0) main->adManager->_start_jishaZengamen();

    // Holds the clip still through the first delay; beginStory types the label of this frame and
    // then lets the clip run.
    Tutility::_stopAllClips(*opMC);
    main->myClickManager->addEventListener(*opMC->clip("_kaiwaHitAreaMC"), buttonFlg.setter(true));
    textWriter.setWriteSpeed(1);
    textWriter.clearText();
    main->soundMaster->playBGM("BGM_MAIN");
    partFlg = Part::PART_OP_DELAY;
}

void OpScene::play_loop() {
    // Taken in every part, so a tap made during a delay or while a caption is being typed is
    // dropped instead of turning a later page.
    const bool tapped = buttonFlg.take();
    switch (partFlg) {
        case Part::PART_END: break;
        case Part::PART_OP_DELAY:
            if (++delayCnt >= main->fps) beginStory();
            break;
        case Part::PART_OP: tellStory(tapped); break;
        case Part::PART_SCENE_CHANGE_DELAY:
            // At 24 fps the wait is 24 * 1.5 = 36 calls.
            if (++delayCnt >= static_cast<int>(main->fps * END_WAIT_SECONDS)) enterFirstFlat();
            break;
    }
}

void OpScene::beginStory() {
    typeCaption(opMC->currentFrameLabel());
    Tutility::_playAllClips(*opMC);
    partFlg = Part::PART_OP;
}

void OpScene::tellStory(bool tapped) {
    textWriter.writeLoop();
    if (opMC->currentFrame() == opMC->totalFrames()) {
        // The counter still holds the first delay's 24; without the reset only 12 of the 36 calls
        // would be waited.
        delayCnt = 0;
        main->soundMaster->stopFadeBGM(MUSIC_FADE_MS);
        partFlg = Part::PART_SCENE_CHANGE_DELAY;
    } else if (tapped && !opMC->isPlaying() && !textWriter.isStart()) {
        turnPage();
    }
}

void OpScene::turnPage() {
    main->soundMaster->playSE("SE_BUTTON");
    opMC->nextFrame();
    opMC->play();
    const std::string label(opMC->currentFrameLabel());
    // An empty label leaves the previous caption standing.
    if (!label.empty()) typeCaption(withLineBreak(label));
}

void OpScene::typeCaption(std::string_view caption) {
    textWriter.clearText();
    textWriter.addText(caption);
    textWriter.writeStart();
}

void OpScene::enterFirstFlat() {
    // Set before the change, so that a further play_loop does nothing and the next scene is asked
    // for once.
    partFlg = Part::PART_END;
    main->sceneController->toScene<GameScene>();
}

}  // namespace tovaris
