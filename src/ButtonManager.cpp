/*
 * Keeps one record for each registered clip and routes the click manager's down, up and out events
 * to it. A press shrinks the clip and notes the time; release and roll-out both restore it through
 * endPress(), but only a release goes on to the handler and the sound. Records refer to their
 * clips weakly, so a clip may vanish while its record is still listed. They are shared, so a
 * record in use outlives its removal from the list.
 */
#include "ButtonManager.h"

#include <algorithm>
#include <utility>

#include "Main.h"
#include "common/WeakRef.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "platform/Runtime.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"

namespace tovaris {

namespace {

constexpr std::int64_t DOUBLE_TAP_MS = 100;

/// Lays an unseen rectangle of the button's size over it, so that gaps in its art take touches too.
Ref<Sprite> addHitClip(Sprite& button, double shareAboveOrigin) {
    // Measured before the child is added, so the rectangle does not count itself.
    const Rect size = button.bounds();
    auto hitClip = button.addNew<Sprite>();
    hitClip->alpha = 0;
    Tutility::toEnabled(*hitClip, false);

    const auto image = hitClip->addNew<Bitmap>(runtime().art().image("hitAreaDummyBmp"));
    image->setWidth(size.width);
    image->setHeight(size.height);
    // Centred across in every case; the share decides the height. For a button 80 high, 0.5 spans
    // -40 to 40, 1 spans -80 to 0, and 0 spans 0 to 80.
    image->moveTo({-size.width / 2, -size.height * shareAboveOrigin});
    return hitClip;
}

}  // namespace

struct ButtonManager::Button {
    WeakRef<Sprite> buttonMC;
    Ref<Sprite> hitAreaMC;
    TouchHandler function;
    double effectScale;
    // The scale at registration, to which each press returns the clip. A scale given to the clip
    // later is lost at its next accepted press.
    double stdScaleX;
    double stdScaleY;
    std::string sound;
    std::int64_t oldTapTime;  ///< Of the last accepted press, or of the registration.
    // Empty until the first accepted press. A press that ends by rolling out leaves it at 0, since
    // only release() writes a length.
    std::optional<std::int64_t> downTimeSa;
    bool oldTapChancelFlg = false;  ///< The present press came too soon.

    /// The touch rectangle keeps its size on the screen, so a press near the edge does not slip off.
    void showScale(double scale) const {
        buttonMC->scaleX = stdScaleX * scale;
        buttonMC->scaleY = stdScaleY * scale;
        // Cancels the parent's shrinking: at 0.9 the child gets about 1.11, and the product is 1
        // again. The scale must therefore not be 0.
        hitAreaMC->scaleX = hitAreaMC->scaleY = 1 / scale;
    }

    /// True if the press had been accepted.
    bool endPress() {
        // Clears the mark as it reads it, so one refused press swallows one ending. The clip was
        // never shrunk then and needs no restoring.
        if (std::exchange(oldTapChancelFlg, false)) return false;
        showScale(1);
        return true;
    }
};

ButtonManager::ButtonManager() : main(Main::getInstance()) {}

void ButtonManager::addEventListenerDownUp(Sprite& buttonMC, TouchHandler function, double scale, int key) {
    add(buttonMC, std::move(function), scale, key, 0.5);
}

void ButtonManager::addEventListenerDownStandard(Sprite& buttonMC, TouchHandler function, double scale,
                                                 int key) {
    add(buttonMC, std::move(function), scale, key, 1);
}

void ButtonManager::addEventListenerUpStandard(Sprite& buttonMC, TouchHandler function, double scale,
                                               int key) {
    add(buttonMC, std::move(function), scale, key, 0);
}

void ButtonManager::add(Sprite& buttonMC, TouchHandler function, double scale, int key,
                        double shareAboveOrigin) {
    // Drops the clip's earlier record, so that find() has one match at most, and sweeps out
    // records whose clip is gone.
    std::erase_if(buttons,
                  [&](const auto& old) { return !old->buttonMC || old->buttonMC.get() == &buttonMC; });
    buttons.push_back(std::make_shared<Button>(Button{.buttonMC = WeakRef(buttonMC),
                                                      .hitAreaMC = addHitClip(buttonMC, shareAboveOrigin),
                                                      .function = std::move(function),
                                                      .effectScale = scale,
                                                      .stdScaleX = buttonMC.scaleX,
                                                      .stdScaleY = buttonMC.scaleY,
                                                      .sound = standardSeStr,
                                                      .oldTapTime = runtime().millis()}));
    buttonMC.mouseChildren = false;

    MyClickManager& clicks = *main->myClickManager;
    // The listeners use the clip's address only to look up its record at each event, so an event
    // for a button no longer listed does nothing.
    clicks.addEventListenerDownUp(
        buttonMC, [this, &buttonMC](const PointerEvent&) { press(buttonMC); },
        [this, &buttonMC](const PointerEvent& event) { release(buttonMC, event); });
    clicks.addEventListenerOut(buttonMC, [this, &buttonMC](const PointerEvent&) { rollOut(buttonMC); });
    if (key != NO_KEY) clicks.setKey(buttonMC, key);
}

// Compares addresses and returns null for an unknown clip. The shared pointer keeps the record
// alive for the caller even if the list changes meanwhile.
std::shared_ptr<ButtonManager::Button> ButtonManager::find(const Sprite& buttonMC) const {
    const auto found =
        std::ranges::find(buttons, &buttonMC, [](const auto& button) { return button->buttonMC.get(); });
    return found == buttons.end() ? nullptr : *found;
}

void ButtonManager::press(const Sprite& buttonMC) {
    const auto button = find(buttonMC);
    if (!button) return;
    const std::int64_t now = runtime().millis();
    // A refused press does not move oldTapTime, so quick tapping cannot lock the button. After one
    // accepted at 1000, a press at 1060 is refused and one at 1100 is accepted.
    button->oldTapChancelFlg = now - button->oldTapTime < DOUBLE_TAP_MS;
    if (button->oldTapChancelFlg) return;
    button->showScale(button->effectScale);
    button->oldTapTime = now;
    button->downTimeSa = 0;
}

void ButtonManager::release(const Sprite& buttonMC, const PointerEvent& event) {
    const auto button = find(buttonMC);
    if (!button || !button->endPress()) return;
    // Set before the handler runs, so the handler can already read it through getTimeSa(). A press
    // at 2000 released at 2350 gives 350.
    button->downTimeSa = runtime().millis() - button->oldTapTime;
    button->function(event);
    // The name is read after the handler, so a sound changed there is heard for this same press.
    // The handler may also remove the button, as the local pointer still holds the record.
    main->soundMaster->playSE(button->sound);
}

void ButtonManager::rollOut(const Sprite& buttonMC) {
    if (const auto button = find(buttonMC)) button->endPress();
}

void ButtonManager::changeSoundEfect(const Sprite& buttonMC, const std::optional<std::string>& se) {
    // Without a name it copies the standard sound of this moment; a later setStandardSeStr() does
    // not reach this button.
    if (const auto button = find(buttonMC)) button->sound = se.value_or(standardSeStr);
}

std::optional<std::int64_t> ButtonManager::getTimeSa(const Sprite& buttonMC) const {
    const auto button = find(buttonMC);
    return button ? button->downTimeSa : std::nullopt;
}

void ButtonManager::removeEventListenerAll() {
    // The list is emptied before the loop, which walks its own copy, so a change to the list
    // during the loop cannot disturb it.
    for (const auto& button : std::exchange(buttons, {})) {
        if (const Sprite* buttonMC = button->buttonMC.get())
            main->myClickManager->removeEventListenerAll(*buttonMC);
    }
}

void ButtonManager::removeEventListenerSingle(const Sprite& targetMC) {
    // For an unknown clip find() gives null, which no entry equals, so nothing is erased. The
    // click manager is told either way.
    std::erase(buttons, find(targetMC));
    main->myClickManager->removeEventListenerAll(targetMC);
}

}  // namespace tovaris
