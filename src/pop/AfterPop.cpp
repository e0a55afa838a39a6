#include "pop/AfterPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Tutility.h"

namespace tovaris {

AfterPop::AfterPop(const Placement& placement) : BasePop(placement) {
    addPopScripts(49, 56);
    addButton(kininaruBtn, BUTTON_KININARU);
    addButton(kyominaiBtn, BUTTON_KYOMINAI);
    main->buttonManager->changeSoundEfect(*kininaruBtn, "");
}

void AfterPop::changeAdBtnEnabled(bool enabled) {
    Tutility::toEnabled(*kininaruBtn, enabled);
    Tutility::toEnabled(*kyominaiBtn, enabled);
}

void AfterPop::onButton(int code) {
    if (code == BUTTON_KININARU) kininaruFlg = 1;
    if (code == BUTTON_KYOMINAI) kininaranaiFlg = 1;
}

}  // namespace tovaris
