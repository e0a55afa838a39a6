/*
 * The add button calls SysUtil::openLineFriend and leaves the dialog open, while a close is
 * handled by AdHidingPop.
 */
#include "pop/LineAtPop.h"

#include "system/Utils/SysUtil.h"

namespace tovaris {

LineAtPop::LineAtPop(const Placement& placement) : AdHidingPop(placement) {
    addButton(part("_addBtn"), BUTTON_ADD);
}

void LineAtPop::onButton(int code) {
    if (code == BUTTON_ADD) SysUtil::openLineFriend();
    AdHidingPop::onButton(code);
}

}  // namespace tovaris
