/*
 * Runs a dialog of three layers that share one body clip, with one layer visible at a time.
 * popOpen starts at the questionnaire; the "interesting" answer leads to the review request, and
 * the other answers go straight to the thanks. Codes that are not answers pass on to BasePop.
 */
#include "pop/ReviewPop.h"

#include "system/Utils/SysUtil.h"

namespace tovaris {

namespace {

enum Button { BUTTON_INTERESTING = 100, BUTTON_DO_NOT_KNOW, BUTTON_BORED, BUTTON_REVIEW, BUTTON_TURN_DOWN };
enum class Layer { questionnaire, review, thanks };

struct Piece {
    const char* name;
    Layer layer;
    int answer = 0;  // the code, if the piece is an answer button
};

// The close button belongs to the thanks layer, so it appears only after an answer has led there.
// Its answer stays 0, which keeps the constructor from adding it a second time as an answer
// button.
constexpr Piece PIECES[] = {
    {"_questionaryGroundWorkMC", Layer::questionnaire},
    {"_interestingBtn", Layer::questionnaire, BUTTON_INTERESTING},
    {"_doNotKnowBtn", Layer::questionnaire, BUTTON_DO_NOT_KNOW},
    {"_boredBtn", Layer::questionnaire, BUTTON_BORED},
    {"_reviewGroundWorkMC", Layer::review},
    {"_reviewBtn", Layer::review, BUTTON_REVIEW},
    {"_turnDownBtn", Layer::review, BUTTON_TURN_DOWN},
    {"_thanksGroundWorkMC", Layer::thanks},
    {"_closeBtn", Layer::thanks},
};

// Sets every piece on each call, so nothing of the previous layer stays visible.
void showLayer(const MovieClip& pop, Layer layer) {
    const auto body = pop.clip("_dialogMC");
    for (const Piece& piece : PIECES) body->clip(piece.name)->visible = piece.layer == layer;
}

}  // namespace

ReviewPop::ReviewPop(const Placement& placement) : BasePop(placement) {
    addPopScripts();
    addCloseButton(part("_closeBtn"));
    for (const Piece& piece : PIECES) {
        if (piece.answer != 0) addButton(part(piece.name), piece.answer);
    }
}

void ReviewPop::popOpen() {
    openCommon();
    // Needed on each opening, since the last one may have ended on the thanks.
    showLayer(*this, Layer::questionnaire);
}

void ReviewPop::onButton(int code) {
    switch (code) {
        case BUTTON_INTERESTING: showLayer(*this, Layer::review); break;
        case BUTTON_REVIEW:
            // The layer changes before the store opens, so the thanks are what the player comes
            // back to.
            showLayer(*this, Layer::thanks);
            SysUtil::sendEventUnique("ToReview");
            SysUtil::openReview();
            break;
        case BUTTON_DO_NOT_KNOW:
        case BUTTON_BORED:
        case BUTTON_TURN_DOWN:
            showLayer(*this, Layer::thanks);
            SysUtil::sendEventUnique("DoNotReview");
            break;
        default: BasePop::onButton(code);
    }
}

}  // namespace tovaris
