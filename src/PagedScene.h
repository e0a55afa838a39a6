#pragma once

#include <vector>

#include "system/scene/SceneBase.h"

namespace tovaris {

class FooterMC;
class SlidingPage;

/// What the room select and the picture book share: a page for each floor, turned by the paging footer.
/// The current page is always the footer's. Pages and dialogs go with the scene; the cached pictures that
/// they show are left intact.
class PagedScene : public SceneBase {
protected:
    explicit PagedScene(const Placement& placement);

    /// Fits the bars to the screen, builds every page and shows the current one.
    void layOut(const std::function<Ref<SlidingPage>()>& createPage);
    SlidingPage& page(int pageNo) const { return *pages.at(pageNo - 1); }
    SlidingPage& currentPage() const;

    /// Steps the footer and turns its order into a slide, during which the footer is deaf.
    void footerLoop();
    /// Steps every page. True while one of them slides.
    bool stepPages();
    /// The incoming page has arrived.
    virtual void pageMoveEndFunction();

    /// Adds a dialog above the pages but under the header, whose buttons stay within reach.
    void addUnderHeader(Ref<DisplayObject> dialog);
    void bandIndexTopProcess();

    const Ref<FooterMC> footerMC;

private:
    void onRemove() override;
    /// On a tall screen the bars move outwards.
    void spreadBars();
    void slideFrom(int oldPageNo);

    std::vector<Ref<SlidingPage>> pages;
};

}  // namespace tovaris
