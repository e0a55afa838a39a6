/*
 * Builds the clip and hands setup the ad placeholder and close button found inside its houchiAd
 * child.
 */
#include "lib/InterAdMC.h"

namespace tovaris {

Ref<InterAdMC> InterAdMC::create() {
    Ref<InterAdMC> overlay(new InterAdMC);
    const auto houchiAd = overlay->clip("houchiAd");
    overlay->name = "interAdMC";
    overlay->setup(houchiAd->findChild("ad_dummy"), *houchiAd->clip("close_btn"));
    return overlay;
}

}  // namespace tovaris
