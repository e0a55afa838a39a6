/*
 * Animates a resident's portrait, one animation at a time. The start methods choose the animation
 * and, for a glide, its target; play_loop advances it by a frame and sets ANIM_END when it is
 * over. Glides and shakes work from the standard position, jumps from jumpHome. A portrait change
 * is rendered beforehand by prepareChange, so that startChange only has to switch it on.
 */
#include "stage/Resident.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"

namespace tovaris {
namespace {

using enum Resident::Anim;

// Distances from jumpHome, not from the previous frame. The final 0 puts the holder exactly back.
constexpr std::array JUMP_OFFSETS{22.75, 45.55, 36.45, 27.35, 18.2, 9.1, 0.0};
constexpr double SIDE_DISTANCE = 600;
constexpr double DOWN_DISTANCE = 1000;
constexpr double ASCENSION_DISTANCE = 155;
constexpr double ASCENSION_FADE = 0.1;
// The share of the way that is left after each frame.
constexpr double LEAVING_RATIO = 0.8;
// Of 600 to go, a return leaves 300 after one frame and 150 after two; a departure leaves 480 and
// then 384.
constexpr double RETURNING_RATIO = 0.5;

Ref<BitmapData> portrait(const std::string& tag, const std::string& number) {
    return Main::getInstance()->bitmapDataMaster->getResidentsBmp(tag, number);
}

}  // namespace

Resident::Resident(Ref<MovieClip> holder, std::string stageTag)
    : residentsMC(std::move(holder)),
      tag(std::move(stageTag)),
      jumpHome(residentsMC->position()),
      standard{std::trunc(jumpHome.x), std::trunc(jumpHome.y)} {
    Tutility::toEnabled(*residentsMC, false);
    // Clears whatever the holder came with, so that the bitmap added next is its only child.
    residentsMC->removeChildren();
    residentsBmp = residentsMC->addNew<Bitmap>();
    changeCharTatie("1");
}

void Resident::changeCharTatie(const std::string& portraitNo) {
    residentsBmp->showCentred(portrait(tag, portraitNo));
}

void Resident::prepareChange(const ScenarioSection& talk, TalkTag::Kind kind) {
    const auto numbers = PortraitChange::findIn(talk, kind);
    if (!numbers) return;
    const auto from = portrait(tag, numbers->from);
    const auto to = portrait(tag, numbers->to);
    // If the tag or either picture is missing, the change stays as it was.
    if (from && to) change = PortraitChange(*from, *to, kind, Main::getInstance()->fps);
}

void Resident::startCharShake() {
    anim = ANIM_SHAKE;
    shake.start();
}

void Resident::startCharMoveRightOutSide() {
    glide(ANIM_RIGHT_OUTSIDE, {SIDE_DISTANCE, 0}, LEAVING_RATIO);
}

void Resident::startCharMoveLeftOutSide() {
    glide(ANIM_LEFT_OUTSIDE, {-SIDE_DISTANCE, 0}, LEAVING_RATIO);
}

void Resident::startCharMoveDownOutSide() {
    glide(ANIM_DOWN_OUTSIDE, {0, DOWN_DISTANCE}, LEAVING_RATIO);
}

void Resident::startCharMoveInSide() {
    glide(ANIM_INSIDE, {}, RETURNING_RATIO);
}

void Resident::startCharMoveLeftStartInSide() {
    // Jumps to the outside position first, since the glide starts from wherever the holder is.
    residentsMC->x = standard.x - SIDE_DISTANCE;
    startCharMoveInSide();
}

void Resident::startCharMoveRightStartInSide() {
    residentsMC->x = standard.x + SIDE_DISTANCE;
    startCharMoveInSide();
}

void Resident::startCharAscension() {
    glide(ANIM_UP_ASCENTION, {0, -ASCENSION_DISTANCE}, LEAVING_RATIO);
}

void Resident::startCharMatchYourEyes(double dy) {
    // Moves both rest heights for good, so later jumps and glides use the new one, and repeated
    // calls add up.
    jumpHome.y = standard.y = std::trunc(standard.y + dy);
    startCharMoveInSide();
}

void Resident::startChange() {
    // With no frame left, nextFrame would read past the end of the list.
    if (change.hasFramesLeft()) anim = ANIM_MOSAIC;
}

void Resident::glide(Anim kind, Point offset, double ratio) {
    anim = kind;
    // The target is measured from the standard position, not the current one, so interrupted
    // glides do not add up.
    residentsAnimMove.moveSet(*residentsMC, standard.x + offset.x, standard.y + offset.y, ratio);
}

void Resident::play_loop() {
    switch (anim) {
        case ANIM_END: break;
        case ANIM_BIG_VOICE:
        case ANIM_HASHAGU_MOVE:
        case ANIM_HIT_RIGHT_MOVE: stepJump(); break;
        case ANIM_SHAKE:
            shake.step(*residentsMC, standard);
            if (!shake.isRunning()) anim = ANIM_END;
            break;
        case ANIM_MOSAIC:
            residentsBmp->showCentred(change.nextFrame());
            // Checked straight after taking a frame, so the mosaic state never outlasts its
            // frames; settle relies on this too.
            if (!change.hasFramesLeft()) anim = ANIM_END;
            break;
        default: stepGlide(); break;
    }
}

void Resident::stepJump() {
    const double offset = JUMP_OFFSETS[jumpCount];
    if (anim == ANIM_HIT_RIGHT_MOVE) {
        residentsMC->x = jumpHome.x + offset;
    } else {
        // A big voice pushes the portrait down, since y grows downwards; the other vertical jump
        // lifts it.
        residentsMC->y = jumpHome.y + (anim == ANIM_BIG_VOICE ? offset : -offset);
    }
    if (++jumpCount < JUMP_OFFSETS.size()) return;
    jumpCount = 0;
    anim = ANIM_END;
}

void Resident::stepGlide() {
    // Remembered here because anim is already ANIM_END when the end of the ascent is handled.
    const bool ascending = anim == ANIM_UP_ASCENTION;
    residentsAnimMove.play_loop();
    if (ascending) residentsMC->alpha = std::max(0.0, residentsMC->alpha - ASCENSION_FADE);
    if (residentsAnimMove.isMoving()) return;

    anim = ANIM_END;
    if (!ascending) return;
    // The faded portrait is hidden with its opacity and place restored, so showing it again takes
    // only the visible flag.
    residentsMC->alpha = 1;
    residentsMC->visible = false;
    residentsMC->moveTo(standard);
}

// Finishes the current animation at once. A change skips to its last picture, and the others run
// their remaining frames in this call so that they end in their proper place. An ascent is only
// stopped, without the hiding that stepGlide does at its end.
void Resident::settle() {
    if (anim == ANIM_MOSAIC) {
        residentsBmp->showCentred(change.skipToLastFrame());
    } else if (anim != ANIM_UP_ASCENTION) {
        while (anim != ANIM_END) play_loop();
    }
    anim = ANIM_END;
}

}  // namespace tovaris
