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

/// One of the maker's ad pages in a web view: what the loaders of the app wall and the full-screen ad share.
/// The view is in sight only while the page is wanted and has loaded well.
class AdPage {
public:
    /// Where the panels wait while they are not shown.
    static constexpr Point PARKED{-3000, -3000};

    /// The part of the stage's plane that the screen shows, without the app's own cap on its height.
    static Point visibleSize();
    /// False for the titles of error pages: empty, or telling of an error after the first character.
    static bool isGoodTitle(const std::string& title);

    Signal<> shown;
    Signal<> failed;

    bool isStarted() const { return startFlg; }
    /// Parks the view. A load goes on, and a loaded page stays.
    void stop();

protected:
    AdPage(const AdClient& client, const std::string& path, FormFields query, const Rect& pageArea);

    void load();
    void show();

    bool startFlg = false;
    bool compFlg = false;  ///< The view holds a good page.

private:
    void judgePage();
    void fail();
    void park();
    void routeLink(NativeWebViewPackage::Navigation& navigation) const;

    const Rect area;
    std::string adUrl;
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
};

}  // namespace tovaris
