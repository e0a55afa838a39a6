/*
 * Shows the card picture that a tag selects, and on removal lets go of the picture before
 * disposing of the clip.
 */
#include "mc/result/WeirdoCommentaryMC.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/McInBmpDisposer.h"

namespace tovaris {

void WeirdoCommentaryMC::changeCardProcess(const std::string& tag) {
    card.show(Main::getInstance()->bitmapDataMaster->getResultCommentaryBmp(tag));
}

void WeirdoCommentaryMC::_remove() {
    card.release();
    Main::getInstance()->mcInBmpDisposer->deleteDisplayObject(*this);
}

}  // namespace tovaris
