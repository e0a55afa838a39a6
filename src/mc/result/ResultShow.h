#pragma once

#include <array>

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
// The parts, their lengths, what each shows and which follows, kind by kind, are the table in ResultShow.cpp.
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

    // How a part spends its frames.
    enum Motion {
        WAIT,   // counts its seconds
        FADE,   // fades its pieces in over its seconds
        BLINK,  // blinks the answer mark for its seconds
        GLIDE,  // until the logos have come to rest
        STAY,   // for good: the buttons are up
    };

    using Piece = Ref<MovieClip> ResultShow::*;

    // A value for each kind: a question (1 to 3), the room end, the after-story, the failure; or one for all.
    template <class T>
    struct ByKind {
        constexpr ByKind(T all) : question(all), stageEnd(all), after(all), bad(all) {}
        constexpr ByKind(T question_, T stageEnd_, T after_, T bad_)
            : question(question_), stageEnd(stageEnd_), after(after_), bad(bad_) {}
        T of(int kind) const;

        T question, stageEnd, after, bad;
    };

    // What a part does with its pieces: fades them in while it lasts, or shows or moves them as it ends.
    struct Action {
        constexpr Action() = default;
        constexpr Action(void (ResultShow::*atEnd_)()) : atEnd(atEnd_) {}
        constexpr Action(Piece fading, Piece alsoFading = nullptr) : fades{fading, alsoFading} {}

        std::array<Piece, 2> fades{};
        void (ResultShow::*atEnd)() = nullptr;
    };

    // One part of the presentation: how it spends its frames and for how long, what it does, which part
    // follows, and what the overlay does as it ends (for a part that stays, in every frame).
    struct Beat {
        Part part;
        Motion motion;
        ByKind<double> seconds;
        Action action;
        ByKind<Part> next;
        Cue cue = Cue::none;
    };

    static const Beat PARTS[];
    static const Beat& beatOf(Part part);

    bool passed(const Beat& beat);
    bool waited(double seconds);
    bool fadedIn(const std::array<Piece, 2>& pieces, double seconds);
    void blinkAnswerMark();
    bool logosArrived();
    void enter(Part part);

    // What parts show as they end.
    void showAnswerMark();
    void glideAnswerLogo();
    void showClearLogo();
    void glideClearLogo();
    void showGameOverLogo();
    void glideGameOverLogo();
    void showCommentary();
    void showDetails();

    void fill(int stageNo);
    bool isQuestion() const;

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
    Ref<MovieClip> commentaryCardMC;  // the same card, as a piece that fades in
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
