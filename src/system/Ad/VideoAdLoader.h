#pragma once

#include "platform/Signal.h"
#include "system/Ad/AdType.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class MaxExtension;

/// Keeps one video of a kind in stock. A failed load is retried after 2, 4, 8, 16, 16 ... seconds; a retry
/// that falls into a suspension is held until the resume.
class VideoAdLoader : public SystemBaseClass {
public:
    /// `kind` is one of the two video kinds. The extension must outlive the loader.
    VideoAdLoader(AdType kind, MaxExtension& adExtension, IFLogger* sink);

    bool inStock() const;
    /// Does nothing while there is stock, or while a load or the wait before one is under way.
    void load();
    void loadAnswered(bool success);
    void onActivate() override;

private:
    void scheduleRetry();
    bool holdIfSuspended();

    const bool isRewarded;
    MaxExtension& extension;
    bool isLoading = false;
    bool isSuspendedLoad = false;
    int retryAttempt = 0;
    Connection retryTimer;
};

}  // namespace tovaris
