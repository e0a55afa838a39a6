#pragma once

#include "platform/web/WebView.h"

namespace tovaris {

/// A web view that is placed in stage units. It starts out of sight.
class NativeWebViewPackage : private WebView {
public:
    NativeWebViewPackage();

    using WebView::Navigation;

    using WebView::completed;
    using WebView::failed;
    using WebView::locationChanging;

    using WebView::loadURL;
    using WebView::location;
    using WebView::title;

    /// A rectangle with a negative top parks the view.
    void setViewPort(const Rect& onStage);
};

}  // namespace tovaris
