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

template <class T>
T ResultShow::ByKind<T>::of(int kind) const {
    if (kind <= Tables::STAT_MAX) return question;
    if (kind == Tables::STAT_STAGE_END) return stageEnd;
    return kind == Tables::STAT_AFTER ? after : bad;
}

using Show = ResultShow;

// The presentation, one part a row. Seconds and next parts that differ by kind are given for a question, the
// room end, the after-story and the failure, in this order. A question blinks its answer mark; the room end
// and the after-story fade their logo in with the room number; a failure fades its logo in; then each glides.
// clang-format off
const ResultShow::Beat ResultShow::PARTS[] = {
    // part                        motion seconds                fades in, or at its end     next part
    {PART_FADE_DELAY,              WAIT,  {1.25, 0, 1, 0},       {},                         PART_FADE_IN},
    {PART_FADE_IN,                 FADE,  {0.25, 0.5, 0.5, 0.5}, &Show::haikeiMC,
        {PART_DECISION_DELAY, PART_CLEAR_FADE_MAE_DELAY, PART_CLEAR_FADE_MAE_DELAY, PART_BAD_FADE_MAE_DELAY}},
    {PART_DECISION_DELAY,          WAIT,  0.5,                   &Show::showAnswerMark,      PART_DECISION},
    {PART_DECISION,                BLINK, 1.0,                   &Show::glideAnswerLogo,     PART_DECISION_MOVE},
    {PART_DECISION_MOVE,           GLIDE, 0.0,                   {},
        {PART_OTHER_DISP_DELAY, PART_OTHER_DISP_DELAY, PART_WEIRDO_COMMENTARY_DELAY, PART_OTHER_DISP_DELAY}},
    {PART_OTHER_DISP_DELAY,        WAIT,  0.5,                   &Show::showDetails,         PART_BUTTON_DISP_DELAY, Cue::showAd},
    {PART_BUTTON_DISP_DELAY,       WAIT,  2.0,                   {},                         PART_TAIKI, Cue::showButtons},
    {PART_TAIKI,                   STAY,  0.0,                   {},                         PART_TAIKI, Cue::takeInput},
    {PART_CLEAR_FADE_MAE_DELAY,    WAIT,  1.0,                   &Show::showClearLogo,       PART_CLEAR_FADE},
    {PART_CLEAR_FADE,              FADE,  1.0,                   {&Show::anserLogoMC, &Show::roomNoMC},
                                                                                             PART_CLEAR_FADE_ATO_DELAY},
    {PART_CLEAR_FADE_ATO_DELAY,    WAIT,  1.5,                   &Show::glideClearLogo,      PART_DECISION_MOVE},
    {PART_WEIRDO_COMMENTARY_DELAY, WAIT,  0.8,                   &Show::showCommentary,      PART_WEIRDO_COMMENTARY_ALPHA},
    {PART_WEIRDO_COMMENTARY_ALPHA, FADE,  1.0,                   &Show::commentaryCardMC,    PART_BUTTON_DISP_DELAY},
    {PART_BAD_FADE_MAE_DELAY,      WAIT,  1.0,                   &Show::showGameOverLogo,    PART_BAD_FADE},
    {PART_BAD_FADE,                FADE,  1.0,                   &Show::gameOverLogoMC,      PART_BAD_FADE_ATO_DELAY},
    {PART_BAD_FADE_ATO_DELAY,      WAIT,  1.5,                   &Show::glideGameOverLogo,   PART_DECISION_MOVE},
};
// clang-format on

const ResultShow::Beat& ResultShow::beatOf(Part part) {
    return *std::ranges::find(PARTS, part, &Beat::part);
}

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
      weirdoCommentaryMC(overlay.bind<WeirdoCommentaryMC>("_weirdoCommentaryMC")),
      commentaryCardMC(weirdoCommentaryMC) {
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

// One frame of the part under way; as it ends, it shows what its row says and the next part begins.
ResultShow::Cue ResultShow::step() {
    if (popPartFlg == PART_END) return Cue::none;
    const Beat& now = beatOf(popPartFlg);
    if (now.motion == STAY) return now.cue;
    if (!passed(now)) return Cue::none;
    if (now.action.atEnd) (this->*now.action.atEnd)();
    enter(now.next.of(statNo));
    return now.cue;
}

bool ResultShow::passed(const Beat& now) {
    const double seconds = now.seconds.of(statNo);
    switch (now.motion) {
        case WAIT: return waited(seconds);
        case FADE: return fadedIn(now.action.fades, seconds);
        case BLINK: blinkAnswerMark(); return waited(seconds);
        case GLIDE: return logosArrived();
        case STAY: break;
    }
    return false;
}

void ResultShow::enter(Part part) {
    popPartFlg = part;
    delayCnt = 0;
}

bool ResultShow::waited(double seconds) {
    return ++delayCnt >= static_cast<int>(main->fps * seconds);
}

bool ResultShow::fadedIn(const std::array<Piece, 2>& pieces, double seconds) {
    // Counting frames, where adding steps would leave the last one a rounding error short.
    const double alpha = std::min(1.0, ++delayCnt / (main->fps * seconds));
    for (const Piece piece : pieces) {
        if (piece) (this->*piece)->alpha = alpha;
    }
    return alpha >= 1;
}

// On, off, on; then the logo stays without its circle.
void ResultShow::blinkAnswerMark() {
    const int phase = delayCnt / BLINK_FRAMES;
    anserLogoMC->visible = phase != 1;
    anserCircleMC->visible = phase == 0 || phase == 2;
}

bool ResultShow::logosArrived() {
    bool arrived = true;
    for (MyMove* mover : {&anserLogoMove, &roomNoMove, &gameOverLogoMove}) {
        mover->play_loop();
        if (mover->isMoving()) arrived = false;
    }
    return arrived;
}

void ResultShow::showAnswerMark() {
    anserLogoMC->visible = anserCircleMC->visible = true;
    main->soundMaster->playSE("SE_SEIKAI");
}

void ResultShow::glideAnswerLogo() {
    anserLogoMove.moveSet(*anserLogoMC, anserEndPos.x, anserEndPos.y);
}

void ResultShow::showClearLogo() {
    showTransparent(*anserLogoMC);
    showTransparent(*roomNoMC);
}

void ResultShow::glideClearLogo() {
    anserLogoMove.moveSet(*anserLogoMC, anserEndPos.x, anserEndPos.y + CLEAR_LOGO_DROP);
    roomNoMove.moveSet(*roomNoMC, roomNoEndPos.x, roomNoEndPos.y + CLEAR_LOGO_DROP);
}

void ResultShow::showGameOverLogo() {
    showTransparent(*gameOverLogoMC);
}

void ResultShow::glideGameOverLogo() {
    gameOverLogoMove.moveSet(*gameOverLogoMC, gameOverEndPos.x, gameOverEndPos.y);
}

void ResultShow::showCommentary() {
    showTransparent(*weirdoCommentaryMC);
}

// The text, for a question also its picture, or the failure's closing animation; and the frame for the ad
// that the overlay shows next.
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

void ResultShow::release() {
    thumbnail.release();
    roomNumber.release();
    weirdoCommentaryMC->_remove();
}

}  // namespace tovaris
