/*
 * Shows a close-up or parks it off at PARKED_X. The spot and the close button only send a request;
 * the view changes when setOpen is called.
 */
#include "stage/ZoomView.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/Parking.h"
#include "lib/Tutility.h"
#include "system/input/MyClickManager.h"

namespace tovaris {

// The hit area is looked up through kakudaiPop, the member declared first, because view has been
// moved from by then.
ZoomView::ZoomView(Ref<MovieClip> view, const Ref<MovieClip>& spot, const Request& onRequest)
    : kakudaiPop(std::move(view)), touchHitAreaMC(kakudaiPop->clip("_touchHitAreaMC")) {
    setOpen(false);
    touchHitAreaMC->visible = false;
    Tutility::toEnabled(*touchHitAreaMC, false);

    Main* main = Main::getInstance();
    main->buttonManager->addEventListenerDownUp(
        *kakudaiPop->clip("_closeBtn"), [onRequest](const PointerEvent&) { onRequest(false); }, 0.9);
    main->myClickManager->addEventListener(*spot, [onRequest](const PointerEvent&) { onRequest(true); });
}

void ZoomView::setOpen(bool open) {
    kakudaiPop->visible = open;
    kakudaiPop->x = open ? 0 : PARKED_X;
}

}  // namespace tovaris
