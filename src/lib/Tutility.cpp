/*
 * Switches touches for a container, and plays or stops its whole subtree through one recursive
 * walk.
 */
#include "lib/Tutility.h"

#include "platform/display/MovieClip.h"

namespace tovaris {

namespace {

void forEachClip(Sprite& container, void (MovieClip::*action)()) {
    // A plain sprite fails this cast and gets no action, but its children are still visited, so
    // clips nested inside it are reached.
    if (auto* clip = dynamic_cast<MovieClip*>(&container)) (clip->*action)();
    for (const auto& child : container.children()) {
        if (auto* inner = dynamic_cast<Sprite*>(child.get())) forEachClip(*inner, action);
    }
}

}  // namespace

void Tutility::toEnabled(Sprite& mc, bool enabled) {
    mc.mouseEnabled = enabled;
    mc.mouseChildren = enabled;
}

void Tutility::_playAllClips(Sprite& dc) {
    forEachClip(dc, &MovieClip::play);
}

void Tutility::_stopAllClips(Sprite& dc) {
    forEachClip(dc, &MovieClip::stop);
}

}  // namespace tovaris
