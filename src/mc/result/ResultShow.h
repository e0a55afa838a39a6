#pragma once

#include "lib/MyMove.h"
#include "mc/PictureSlot.h"
#include "platform/display/MovieClip.h"

namespace tovaris {

class Main;
class WeirdoCommentaryMC;

// The timed presentation of the result overlay. After the background has faded in,
//   a question blinks its answer mark, and shows why the answer is right;
//   the room end and the after-story fade their logo in, and show the closing text or the tenant's card;
//   a failure fades its logo in, and has the caretaker thrown out.
// Every logo appears at the answer circle and then glides to where the art has placed it.
class ResultShow {
public:
    // What the overlay has to do in this frame.
    enum class Cue { none, showAd, showButtons, takeInput };

    explicit ResultShow(MovieClip& overlay);

    void start(int stageNo, int kind);
    Cue step();
    // Lets go of the cached images, before the overlay is torn down.
    void release();

private:
    enum Part {
        PART_END,
        PART_TAIKI,
        PART_FADE_DELAY,
        PART_FADE_IN,
        PART_DECISION_DELAY,
        PART_DECISION,
        PART_DECISION_MOVE,
        PART_OTHER_DISP_DELAY,
        PART_BUTTON_DISP_DELAY,
        PART_CLEAR_FADE_MAE_DELAY = 100,
        PART_CLEAR_FADE,
        PART_CLEAR_FADE_ATO_DELAY,
        PART_WEIRDO_COMMENTARY_DELAY,
        PART_WEIRDO_COMMENTARY_ALPHA,
        PART_BAD_FADE_MAE_DELAY = 200,
        PART_BAD_FADE,
        PART_BAD_FADE_ATO_DELAY,
    };

    bool isQuestion() const;
    void enter(Part part);
    // Each takes one frame's step and says whether it is done.
    bool waited(double seconds);
    bool fadedIn(DisplayObject& object, double seconds);
    bool logosArrived();

    void fill(int stageNo);
    void stepBackground();
    void stepAnswerMark();
    void stepClearLogo();
    void stepGameOverLogo();
    void stepCommentary();
    void showDetails();

    Main* main;
    int statNo = 0;
    Part popPartFlg = PART_END;
    int delayCnt = 0;

    Ref<MovieClip> haikeiMC;
    Ref<MovieClip> anserCircleMC;
    Ref<MovieClip> anserLogoMC;
    Ref<MovieClip> roomNoMC;
    Ref<MovieClip> gameOverLogoMC;
    Ref<MovieClip> oidasareMC;
    Ref<MovieClip> kaisetuTxtMC;
    Ref<MovieClip> kaisetuImgMC;
    Ref<MovieClip> adWakuMC;
    Ref<WeirdoCommentaryMC> weirdoCommentaryMC;
    PictureSlot thumbnail{*kaisetuImgMC};
    PictureSlot roomNumber{*roomNoMC};

    Point anserEndPos = anserLogoMC->position();
    Point roomNoEndPos = roomNoMC->position();
    Point gameOverEndPos = gameOverLogoMC->position();
    MyMove anserLogoMove;
    MyMove roomNoMove;
    MyMove gameOverLogoMove;
};

}  // namespace tovaris
