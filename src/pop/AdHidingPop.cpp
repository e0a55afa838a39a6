#include "pop/AdHidingPop.h"

#include "Main.h"
#include "system/Ad/AdManager.h"

namespace tovaris {

AdHidingPop::AdHidingPop(const Placement& placement) : BasePop(placement) {
    addPopScripts();
    addCloseButton(part("_closeBtn"));
}

void AdHidingPop::popOpen() {
    openCommon();
    closeAdFlg = 0;
    main->adManager->closeRectan();
}

bool AdHidingPop::takeCloseAdFlg() {
    if (closeAdFlg == 0 || isPlaying()) return false;
    closeAdFlg = 0;
    return true;
}

void AdHidingPop::onButton(int code) {
    // A close pressed while the dialog still moves is dropped; the ad must not come back over an open dialog.
    if (code == BUTTON_CLOSE && closeCommon()) closeAdFlg = 1;
}

}  // namespace tovaris
