/*
 * Collects presses on the top bar's buttons and carries them out in the next play_loop. The
 * recommend, sound and picture book buttons share one latch, so a single action runs per frame.
 * The back button has its own public latch, which nothing here takes: the owner has to poll it.
 * Back and recommend are shown in turn, never together.
 */
#include "mc/select/HeaderMC.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris::mc::select {

namespace {
constexpr int SOUND_ON = 1;
constexpr int SOUND_OFF = 2;
}  // namespace

HeaderMC::HeaderMC(const Placement& placement) : MovieClip(placement) {
    Main* main = Main::getInstance();
    const auto addButton = [&](std::string_view button, TouchHandler handler) {
        main->buttonManager->addEventListenerDownUp(*clip(button), std::move(handler),
                                                    ButtonManager::PRESS_SCALE);
    };
    Tutility::toEnabled(*clip("_logoMC"), false);
    addButton("_osusumeBtn", buttonFlg.setter(Button::BUTTON_OSUSUME));
    // The switch's two looks are only pictures; the switch itself is the button.
    const auto soundBtn = clip("_soundBtn");
    Tutility::toEnabled(*soundBtn->clip("_onMC"), false);
    Tutility::toEnabled(*soundBtn->clip("_offMC"), false);
    addButton("_soundBtn", buttonFlg.setter(Button::BUTTON_SOUND));
    addButton("_zukanBtn", buttonFlg.setter(Button::BUTTON_PICTURE_BOOK));
    addButton("_backBtn", stagePopBackFlg.setter(true));
    dispOsusumeBtn();
    // The switch's first look comes from the saved setting; after that, a press hands the clip to
    // changeSoundFlg.
    clip("_soundBtn")->gotoAndStop(main->pro->getSoundFlg() ? SOUND_ON : SOUND_OFF);
}

void HeaderMC::play_loop() {
    Main* main = Main::getInstance();
    // Taking the value empties the latch, so one press is acted on once.
    switch (buttonFlg.take()) {
        case Button::BUTTON_OSUSUME: main->adManager->_start_jishaWall(); break;
        case Button::BUTTON_SOUND: main->pro->changeSoundFlg(*clip("_soundBtn")); break;
        case Button::BUTTON_PICTURE_BOOK: main->sceneController->toScene<PictureBookScene>(); break;
        case Button::NONE: break;
    }
}

void HeaderMC::showBack(bool back) {
    clip("_backBtn")->visible = back;
    clip("_osusumeBtn")->visible = !back;
}

}  // namespace tovaris::mc::select
