#pragma once

#include <string>
#include <vector>

#include "platform/http/Form.h"
#include "system/Ad/NativeWebViewPackage.h"

namespace tovaris {

/// Who asks which server for the maker's own ads.
struct AdClient {
    std::string domain;
    int appID = 0;
    std::string vNo;
};

/// The loader of one of the maker's ad pages, in a web view of its own. The app wall's and the full-screen
/// ad's differ in their address, their rectangle and their `start`; the rest they do alike: `load` with a new
/// cache-buster, the judgment of a loaded page (`loadComplete`), `loadError`, the routing of its links
/// (`locationChanging`) and `stop`. The view is in sight only while the page is wanted and has loaded well.
class AdPage {
public:
    /// Where the panels wait while they are not shown.
    static constexpr Point PARKED{-3000, -3000};

    /// The part of the stage's plane that the screen shows, without the app's own cap on its height.
    static Point visibleSize();
    /// False for the titles of error pages: empty, or telling of an error after the first character.
    static bool isGoodTitle(const std::string& title);

    Signal<> shown;   ///< The page is in sight.
    Signal<> failed;  ///< The page did not load, or loaded badly.

    bool isStarted() const { return startFlg; }
    /// Parks the view. A load goes on, and a loaded page stays.
    void stop();

protected:
    /// What the view holds, in the numbers the maker's ad pages have always used.
    enum class Ng { GOOD_PAGE = 0, LOAD_FAILED = 1, NO_PAGE_YET = 99 };

    /// The keys of the address go between `app_id` and `airVer`.
    AdPage(const AdClient& client, const std::string& path, FormFields keys, const Rect& pageArea);

    void load();
    void showPage();

    bool startFlg = false;
    Ng ngFlg = Ng::NO_PAGE_YET;
    bool compFlg = false;  ///< A load has completed with a good page. Each new load clears it.

private:
    // The view's events.
    void loadComplete();
    void loadError();
    void locationChanging(NativeWebViewPackage::Navigation& navigation) const;

    bool showsLoadedPage() const;
    void park();

    const Rect area;
    const std::string adUrl;
    std::string adUrl_ram;  ///< The address of the last load, with its cache-buster.
    NativeWebViewPackage webView;
    std::vector<Connection> viewEvents;
};

/// The app wall's page, which is kept from one show to the next.
class AdAppJisha : public AdPage {
public:
    AdAppJisha(const AdClient& client, const Rect& pageArea);
    void start();
};

/// The full-screen ad's page, which is loaded for every show.
class AdZengamen : public AdPage {
public:
    AdZengamen(const AdClient& client, Point topLeft);
    void start();
    /// Also forgets the page.
    void stop();
};

}  // namespace tovaris
