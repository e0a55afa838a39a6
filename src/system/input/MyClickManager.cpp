/*
 * Keeps the list of touch entries and passes registrations, settings and queries on to the entry
 * of the object concerned. Registering a handler or setting a key creates a missing entry through
 * entry(); everything else only looks one up with find(). All entries share one HandOver. A filled
 * handler slot is not overwritten, so replacing a handler takes a removal first.
 */
#include "system/input/MyClickManager.h"

#include <algorithm>

#include "system/input/HandOver.h"
#include "system/input/MyClick.h"

namespace tovaris {

namespace {

/// The first handler for a slot wins.
void fill(TouchHandler& slot, TouchHandler handler) {
    if (!slot) slot = std::move(handler);
}

}  // namespace

MyClickManager::MyClickManager(double downMeido)
    : commonDownMeido(downMeido), handOver(std::make_unique<HandOver>()) {}

// Defined here because the header only declares HandOver and MyClick, and unique_ptr needs the
// complete types to destroy them.
MyClickManager::~MyClickManager() = default;

MyClick* MyClickManager::find(const DisplayObject& obj) const {
    // Entries are matched by address. One whose object has been destroyed yields null and so
    // matches nothing.
    const auto found = std::ranges::find(myClickArr, &obj, &MyClick::object);
    return found == myClickArr.end() ? nullptr : found->get();
}

MyClick& MyClickManager::entry(DisplayObject& obj) {
    if (MyClick* click = find(obj)) return *click;
    // Entries of destroyed objects are swept out whenever a new one is needed. Each entry has its
    // own allocation because its listeners are bound to its address, which must not change when
    // the vector grows or closes a gap.
    std::erase_if(myClickArr, [](const auto& click) { return !click->object(); });
    return *myClickArr.emplace_back(std::make_unique<MyClick>(obj, *handOver));
}

void MyClickManager::addEventListener(DisplayObject& obj, TouchHandler func1) {
    addEventListenerDownUp(obj, nullptr, std::move(func1));
}

void MyClickManager::addEventListener2(MovieClip& obj, TouchHandler func1) {
    addEventListener(obj, std::move(func1));
    // The two-frame look is set even if an earlier registration has kept its handlers.
    entry(obj).handlers.twoFrameLook = &obj;
    obj.gotoAndStop(1);
}

void MyClickManager::addEventListenerDown(DisplayObject& obj, TouchHandler func1) {
    addEventListenerDownUp(obj, std::move(func1), nullptr);
}

void MyClickManager::addEventListenerDownUp(DisplayObject& obj, TouchHandler func1, TouchHandler func2) {
    MyClick& click = entry(obj);
    // This happens even if the handlers are refused below, so a call of setDownMeido must come
    // after the registration to last.
    click.meido = commonDownMeido;
    // Either handler blocks both slots: after addEventListenerDown, a later addEventListener is
    // ignored although the release slot is free. addEventListenerUP would still fill it.
    if (click.handlers.press || click.handlers.release) return;
    click.handlers.press = std::move(func1);
    click.handlers.release = std::move(func2);
}

void MyClickManager::addEventListenerUP(DisplayObject& obj, TouchHandler func1) {
    MyClick::Handlers& handlers = entry(obj).handlers;
    if (handlers.release) return;
    handlers.release = std::move(func1);
    handlers.releaseNeedsPress = false;
}

void MyClickManager::addEventListenerMove(DisplayObject& obj, TouchHandler func1) {
    MyClick& click = entry(obj);
    fill(click.handlers.drag, std::move(func1));
    click.meido_change_ng = true;
}

void MyClickManager::addEventListenerOut(DisplayObject& obj, TouchHandler func1) {
    fill(entry(obj).handlers.rollOut, std::move(func1));
}

void MyClickManager::addEventListenerOver(DisplayObject& obj, TouchHandler func1) {
    fill(entry(obj).handlers.rollOver, std::move(func1));
}

void MyClickManager::removeEventListener(const DisplayObject& obj) {
    // A call already handed over still runs, since HandOver holds its own copy of the handler.
    std::erase_if(myClickArr, [&](const auto& click) { return click->object() == &obj; });
}

void MyClickManager::removeEventListenerAll(const Sprite& target) {
    // Emptied rather than erased, the target's entry keeps its keys, its lightness values and its
    // clickFlg for handlers registered later.
    if (MyClick* own = find(target)) own->clearHandlers();
    std::erase_if(myClickArr, [&](const auto& click) {
        const DisplayObject* obj = click->object();
        return !obj || (obj != &target && target.contains(*obj));
    });
}

void MyClickManager::setKey(DisplayObject& obj, int key) {
    entry(obj).key = key;
}

void MyClickManager::setKeySUB(DisplayObject& obj, int key) {
    entry(obj).key_sub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const {
    const MyClick* click = find(*event.target);
    return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
    const MyClick* click = find(*event.target);
    return click ? click->key_sub : 0;
}

void MyClickManager::setDownMeido(const DisplayObject& obj, double meido) {
    if (MyClick* click = find(obj)) click->meido = meido;
}

void MyClickManager::setDefaultMeido(const DisplayObject& obj, double meido) {
    if (MyClick* click = find(obj)) {
        click->defMeido = meido;
        // The new lightness shows at once, even during a press, whose tint it then replaces.
        click->meidoChange(meido);
    }
}

void MyClickManager::setClickFlg(const DisplayObject& obj, bool clickFlg) {
    if (MyClick* click = find(obj)) click->clickFlg = clickFlg;
}

std::optional<bool> MyClickManager::getClickFlg(const DisplayObject& obj) const {
    const MyClick* click = find(obj);
    // An empty result means that there is no entry, as distinct from an entry that is switched
    // off.
    return click ? std::optional(click->clickFlg) : std::nullopt;
}

bool MyClickManager::downCancel(const DisplayObject& obj) {
    MyClick* click = find(obj);
    return click && click->endPress();
}

bool MyClickManager::is_down(const DisplayObject& obj) const {
    const MyClick* click = find(obj);
    return click && click->isPressed() && click->isPointerOnShape();
}

DisplayObject* MyClickManager::searchUpErrorMC() const {
    for (const auto& click : myClickArr) {
        if (click->object() && click->isPressed() && !click->isPointerOnShape()) return click->object();
    }
    return nullptr;
}

void MyClickManager::moveTimerStopAll() {
    // Only the polls stop. The press itself goes on, so a release over the object can still count
    // as a click.
    for (const auto& click : myClickArr) click->stopPoll();
}

}  // namespace tovaris
