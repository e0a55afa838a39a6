#include "mc/result/ResultShow.h"

#include <fmt/format.h>

#include <algorithm>

#include "Main.h"
#include "Tables.h"
#include "common/LineBreak.h"
#include "lib/BitmapDataMaster.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/result/WeirdoCommentaryMC.h"
#include "platform/display/TextField.h"

namespace tovaris {

namespace {

// The logo of a finished room rests this much lower than a question's, to leave room for the number plate.
constexpr double CLEAR_LOGO_DROP = 100;
constexpr int BLINK_FRAMES = 3;

void showTransparent(DisplayObject& object) {
    object.visible = true;
    object.alpha = 0;
}

}  // namespace

ResultShow::ResultShow(MovieClip& overlay)
    : main(Main::getInstance()),
      haikeiMC(overlay.clip("_haikeiMC")),
      anserCircleMC(overlay.clip("_anserCircleMC")),
      anserLogoMC(overlay.clip("_anserLogoMC")),
      roomNoMC(overlay.clip("_roomNoMC")),
      gameOverLogoMC(overlay.clip("_gameOverLogoMC")),
      oidasareMC(gameOverLogoMC->clip("_oidasareMC")),
      kaisetuTxtMC(overlay.clip("_kaisetuTxtMC")),
      kaisetuImgMC(overlay.clip("_kaisetuImgMC")),
      adWakuMC(overlay.clip("_adWakuMC")),
      weirdoCommentaryMC(overlay.bind<WeirdoCommentaryMC>("_weirdoCommentaryMC")) {
    const Ref<MovieClip> pieces[] = {anserCircleMC, anserLogoMC,  roomNoMC, gameOverLogoMC,    oidasareMC,
                                     kaisetuTxtMC,  kaisetuImgMC, adWakuMC, weirdoCommentaryMC};
    for (const auto& piece : pieces) {
        Tutility::toEnabled(*piece, false);
        piece->visible = false;
    }
    anserLogoMC->moveTo(anserCircleMC->position());
    roomNoMC->y += anserLogoMC->y - anserEndPos.y;
    gameOverLogoMC->moveTo(anserCircleMC->position());
    Tutility::_stopAllClips(*gameOverLogoMC);
    oidasareMC->addFrameScript(oidasareMC->totalFrames(), [clip = oidasareMC.get()] { clip->stop(); });
}

void ResultShow::start(int stageNo, int kind) {
    statNo = kind;
    fill(stageNo);
    anserLogoMC->gotoAndStop(kind == Tables::STAT_STAGE_END ? 2 : 1);
    showTransparent(*haikeiMC);
    enter(PART_FADE_DELAY);
}

void ResultShow::fill(int stageNo) {
    Tables& tables = *main->_tables;
    thumbnail.show(main->bitmapDataMaster->getResultSamuneBmp(stageNo, statNo));
    roomNumber.show(main->bitmapDataMaster->getRoomNoBmp(stageNo));
    weirdoCommentaryMC->changeCardProcess(tables.getStageTag(stageNo));
    if (statNo <= Tables::STAT_STAGE_END) {
        const std::string section =
            isQuestion() ? fmt::format("question_{}_result", statNo) : "clear?_result";
        kaisetuTxtMC->textField("_kaisetuTxt")
            ->setText(withLineBreak(tables.getStageResultTxt(stageNo, section)));
    }
}

ResultShow::Cue ResultShow::step() {
    switch (popPartFlg) {
        case PART_END: break;
        case PART_FADE_DELAY:
        case PART_FADE_IN: stepBackground(); break;
        case PART_DECISION_DELAY:
        case PART_DECISION: stepAnswerMark(); break;
        case PART_CLEAR_FADE_MAE_DELAY:
        case PART_CLEAR_FADE:
        case PART_CLEAR_FADE_ATO_DELAY: stepClearLogo(); break;
        case PART_BAD_FADE_MAE_DELAY:
        case PART_BAD_FADE:
        case PART_BAD_FADE_ATO_DELAY: stepGameOverLogo(); break;
        case PART_DECISION_MOVE:
            if (!logosArrived()) break;
            enter(statNo == Tables::STAT_AFTER ? PART_WEIRDO_COMMENTARY_DELAY : PART_OTHER_DISP_DELAY);
            break;
        case PART_WEIRDO_COMMENTARY_DELAY:
        case PART_WEIRDO_COMMENTARY_ALPHA: stepCommentary(); break;
        case PART_OTHER_DISP_DELAY:
            if (!waited(0.5)) break;
            showDetails();
            enter(PART_BUTTON_DISP_DELAY);
            return Cue::showAd;
        case PART_BUTTON_DISP_DELAY:
            if (!waited(2)) break;
            enter(PART_TAIKI);
            return Cue::showButtons;
        case PART_TAIKI: return Cue::takeInput;
    }
    return Cue::none;
}

void ResultShow::stepBackground() {
    if (popPartFlg == PART_FADE_DELAY) {
        if (waited(isQuestion() ? 1.25 : statNo == Tables::STAT_AFTER ? 1 : 0)) enter(PART_FADE_IN);
    } else if (fadedIn(*haikeiMC, isQuestion() ? 0.25 : 0.5)) {
        enter(isQuestion()                 ? PART_DECISION_DELAY
              : statNo == Tables::STAT_BAD ? PART_BAD_FADE_MAE_DELAY
                                           : PART_CLEAR_FADE_MAE_DELAY);
    }
}

void ResultShow::stepAnswerMark() {
    if (popPartFlg == PART_DECISION_DELAY) {
        if (!waited(0.5)) return;
        anserLogoMC->visible = anserCircleMC->visible = true;
        main->soundMaster->playSE("SE_SEIKAI");
        enter(PART_DECISION);
        return;
    }
    // On, off, on; then the logo stays without its circle.
    const int beat = delayCnt / BLINK_FRAMES;
    anserLogoMC->visible = beat != 1;
    anserCircleMC->visible = beat == 0 || beat == 2;
    if (!waited(1)) return;
    anserLogoMove.moveSet(*anserLogoMC, anserEndPos.x, anserEndPos.y);
    enter(PART_DECISION_MOVE);
}

void ResultShow::stepClearLogo() {
    if (popPartFlg == PART_CLEAR_FADE_MAE_DELAY) {
        if (!waited(1)) return;
        showTransparent(*anserLogoMC);
        showTransparent(*roomNoMC);
        enter(PART_CLEAR_FADE);
    } else if (popPartFlg == PART_CLEAR_FADE) {
        if (fadedIn(*anserLogoMC, 1)) enter(PART_CLEAR_FADE_ATO_DELAY);
        roomNoMC->alpha = anserLogoMC->alpha;
    } else if (waited(1.5)) {
        anserLogoMove.moveSet(*anserLogoMC, anserEndPos.x, anserEndPos.y + CLEAR_LOGO_DROP);
        roomNoMove.moveSet(*roomNoMC, roomNoEndPos.x, roomNoEndPos.y + CLEAR_LOGO_DROP);
        enter(PART_DECISION_MOVE);
    }
}

void ResultShow::stepGameOverLogo() {
    if (popPartFlg == PART_BAD_FADE_MAE_DELAY) {
        if (!waited(1)) return;
        showTransparent(*gameOverLogoMC);
        enter(PART_BAD_FADE);
    } else if (popPartFlg == PART_BAD_FADE) {
        if (fadedIn(*gameOverLogoMC, 1)) enter(PART_BAD_FADE_ATO_DELAY);
    } else if (waited(1.5)) {
        gameOverLogoMove.moveSet(*gameOverLogoMC, gameOverEndPos.x, gameOverEndPos.y);
        enter(PART_DECISION_MOVE);
    }
}

void ResultShow::stepCommentary() {
    if (popPartFlg == PART_WEIRDO_COMMENTARY_DELAY) {
        if (!waited(0.8)) return;
        showTransparent(*weirdoCommentaryMC);
        enter(PART_WEIRDO_COMMENTARY_ALPHA);
    } else if (fadedIn(*weirdoCommentaryMC, 1)) {
        enter(PART_BUTTON_DISP_DELAY);
    }
}

void ResultShow::showDetails() {
    if (statNo == Tables::STAT_BAD) {
        oidasareMC->visible = true;
        Tutility::_playAllClips(*gameOverLogoMC);
    } else {
        kaisetuTxtMC->visible = true;
        kaisetuImgMC->visible = isQuestion();
    }
    adWakuMC->visible = true;
}

bool ResultShow::isQuestion() const {
    return statNo <= Tables::STAT_MAX;
}

void ResultShow::enter(Part part) {
    popPartFlg = part;
    delayCnt = 0;
}

bool ResultShow::waited(double seconds) {
    return ++delayCnt >= static_cast<int>(main->fps * seconds);
}

bool ResultShow::fadedIn(DisplayObject& object, double seconds) {
    // Counting frames, where adding steps would leave the last one a rounding error short.
    object.alpha = std::min(1.0, ++delayCnt / (main->fps * seconds));
    return object.alpha >= 1;
}

bool ResultShow::logosArrived() {
    bool arrived = true;
    for (MyMove* mover : {&anserLogoMove, &roomNoMove, &gameOverLogoMove}) {
        mover->play_loop();
        if (mover->isMoving()) arrived = false;
    }
    return arrived;
}

void ResultShow::release() {
    thumbnail.release();
    roomNumber.release();
    weirdoCommentaryMC->_remove();
}

}  // namespace tovaris
