/*
 * Shows name plates through one bitmap that is created on first use and then reused.
 */
#include "mc/game/WeirdoNameMC.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"

namespace tovaris {

void WeirdoNameMC::changeNameProcess(int plateNo) {
    if (!nameBmp) {
        removeChildren();
        nameBmp = addNew<Bitmap>();
    }
    nameBmp->showCentred(Main::getInstance()->bitmapDataMaster->getKaiwaNameBmp(plateNo));
}

void WeirdoNameMC::_remove() {
    removeChildren();
    // Without this reset the next name would go to a bitmap that is no longer on the clip.
    nameBmp.reset();
}

}  // namespace tovaris
