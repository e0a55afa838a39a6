/*
 * Shows the title and acts on its three buttons. The listeners only store the pressed button in
 * buttonFlg; play_loop takes it and passes it to onButton, so presses are handled at one point of
 * the loop. While an ad covers the scene, partFlg stands at PART_JISHA_TAIKI and presses are
 * dropped. The start button leads to the opening on a first run and to SelectScene later.
 */
#include "TitleScene.h"

#include "BuildSettings.h"
#include "ButtonManager.h"
#include "Main.h"
#include "common/MyUtil.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/LineAtPop.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {

namespace {

constexpr double PRESSED_SCALE = 0.9;

// Unlike the API server, the web site is addressed over plain HTTP; the page opens in the system browser.
std::string privacyPolicyUrl() {
    return std::string("http://") + settings::WEB_HOST + "/app_p/privacy.html";
}

}  // namespace

TitleScene::TitleScene() : SceneBase("title/TitleScene") {}

void TitleScene::onStart() {
    if (main->adManager->zengamenCnt == 0) main->adManager->_start_jishaZengamen();

    const auto startBtn = clip("_startBtn");
    Tutility::_playAllClips(*clip("_titleLogoMC"));
    Tutility::_playAllClips(*startBtn);
    main->myClickManager->addEventListener(*startBtn, buttonFlg.setter(Button::BUTTON_START));
    main->buttonManager->addEventListenerDownUp(*clip("_privacyBtn"),
                                                buttonFlg.setter(Button::BUTTON_PRAIVACY), PRESSED_SCALE);
    main->buttonManager->addEventListenerDownUp(*clip("_osiraseBtn"),
                                                buttonFlg.setter(Button::BUTTON_OSIRASE), PRESSED_SCALE);

    // On a first run the music begins with the opening.
    if (hasSeenOpening()) main->soundMaster->playBGM("BGM_MAIN");
    partFlg = Part::PART_TAIKI;
}

void TitleScene::onRemove() {
    main->buttonManager->removeEventListenerAll();
}

void TitleScene::onDelete() {
    // The dialog exists only if its button has been pressed.
    if (lineAtPop) lineAtPop->_remove();
}

void TitleScene::play_loop() {
    // Taken before the switch, so a press made under an ad is used up there and does not fire when
    // the ad goes.
    const Button button = buttonFlg.take();
    // Stepped ahead of the switch, so an open dialog keeps running under an ad and after the start
    // button.
    if (lineAtPop) lineAtPop->play_loop();

    switch (partFlg) {
        case Part::PART_END: return;
        case Part::PART_JISHA_TAIKI:
            // Returns even in the pass that finds the ad gone, so the buttons and pro->_loop
            // resume with the next one.
            if (!isCoveredByAd()) partFlg = Part::PART_TAIKI;
            return;
        case Part::PART_TAIKI:
            // A button pressed before the ad appeared still counts.
            if (isCoveredByAd()) partFlg = Part::PART_JISHA_TAIKI;
            break;
    }
    onButton(button);
    main->pro->_loop();
}

bool TitleScene::isCoveredByAd() const {
    const AdManager& ads = *main->adManager;
    return ads._is_disp_interAdMC() || ads._is_disp_jishaWall() || ads._is_disp_jishaZengamen();
}

// Decides both whether the title plays music and where the start button leads. On a first run
// OpScene starts the same BGM itself.
bool TitleScene::hasSeenOpening() const {
    return main->pro->getOpFlg() > 0;
}

void TitleScene::onButton(Button button) {
    switch (button) {
        case Button::NONE: break;
        case Button::BUTTON_START: startGame(); break;
        case Button::BUTTON_PRAIVACY: MyUtil::webOpen(privacyPolicyUrl()); break;
        case Button::BUTTON_OSIRASE: openInvitation(); break;
    }
}

void TitleScene::startGame() {
    // From the next pass on play_loop returns at PART_END, so a second press cannot ask for
    // another scene. The current pass still runs on to pro->_loop.
    partFlg = Part::PART_END;
    // The target is known only at run time, so it is passed as a SceneClass value instead of a
    // template argument.
    main->sceneController->toScene(hasSeenOpening() ? SceneClass::of<SelectScene>()
                                                    : SceneClass::of<OpScene>());
}

void TitleScene::openInvitation() {
    // Built and stacked on the first press, then kept; later presses only open it again.
    if (!lineAtPop) {
        lineAtPop = addNew<LineAtPop>();
        bandIndexTopProcess();
    }
    lineAtPop->popOpen();
}

void TitleScene::bandIndexTopProcess() {
    // Adding the bands again lifts them above the dialog that was just added.
    addChild(clip("_bandLeftMC"));
    addChild(clip("_bandRightMC"));
}

}  // namespace tovaris
