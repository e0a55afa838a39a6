#include "common/AdPage.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Main.h"
#include "common/MyUtil.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"

namespace tovaris {
namespace {

// Any negative top parks a view, so both pages park at this one height wherever they park.
constexpr double PARKED_TOP = -2000;
constexpr int WALL_PAGE_WIDTH = 620;
constexpr double FULL_SCREEN_AD_WIDTH = 480;
constexpr double FULL_SCREEN_AD_HEIGHT = 400;

std::string whole(double number) {
    return std::to_string(static_cast<int>(number));
}

/// The number that ends the namespace of the app descriptor, or 0.
int runtimeVersion() {
    constexpr std::string_view ATTRIBUTE = "xmlns=\"";
    const std::string descriptor = runtime().appDescriptor();
    const size_t start = descriptor.find(ATTRIBUTE);
    if (start == std::string::npos) return 0;
    const size_t end = descriptor.find('"', start + ATTRIBUTE.size());
    return std::atoi(descriptor.c_str() + (descriptor.find_last_of("/\"", end - 1) + 1));
}

/// The page's address without its cache-buster: the app first, the loader's own keys, then the runtime.
std::string pageAddress(const AdClient& client, const std::string& path, FormFields keys) {
    keys.insert(keys.begin(), {"app_id", std::to_string(client.appID)});
    keys.insert(keys.end(), {{"airVer", std::to_string(runtimeVersion())}, {"platform", "native"}});
    return "https://" + client.domain + path + "?" + encodeForm(keys);
}

/// Only what follows the first character counts: an app whose name begins with a telling word is still shown.
bool mentionsAfterStart(const std::string& text, std::string_view word) {
    return text.find(word, 1) != std::string::npos;
}

}  // namespace

Point AdPage::visibleSize() {
    Point size{Main::stageWidth, Main::stageHeight};
    if (Device::isWindows()) return size;
    const double width = runtime().device().screenWidth;
    const double height = runtime().device().screenHeight;
    return {std::max(size.x, width * size.y / height), std::max(size.y, height * size.x / width)};
}

// The app wall's page. A good page stays loaded from one start to the next.

AdAppJisha::AdAppJisha(const AdClient& client, const Rect& pageArea)
    : AdPage(client, "/prof/index_ver3.php",
             {{"v_no", client.vNo}, {"width", whole(WALL_PAGE_WIDTH)}, {"height", whole(pageArea.height)}},
             pageArea) {}

void AdAppJisha::start() {
    startFlg = true;
    ngFlg == Ng::GOOD_PAGE ? showPage() : load();
}

// The full-screen ad's page. Every start loads it anew.

AdZengamen::AdZengamen(const AdClient& client, Point topLeft)
    : AdPage(client, "/app_cm/300x250_disp_ver2.php",
             {{"d_h", whole(visibleSize().y)}, {"d_w", whole(visibleSize().x)}, {"v_no", client.vNo}},
             {topLeft.x, topLeft.y, FULL_SCREEN_AD_WIDTH, FULL_SCREEN_AD_HEIGHT}) {}

// The view is made with the loader, parked, not here: each panel starts once, which comes to the same.
void AdZengamen::start() {
    startFlg = true;
    load();
}

void AdZengamen::stop() {
    ngFlg = Ng::NO_PAGE_YET;
    compFlg = false;
    AdPage::stop();
}

// What both pages do alike: the load, the judgment of a loaded page, the routing of its links, and the stop.

AdPage::AdPage(const AdClient& client, const std::string& path, FormFields keys, const Rect& pageArea)
    : area(pageArea), adUrl(pageAddress(client, path, std::move(keys))) {
    viewEvents.push_back(webView.completed.connect([this] { loadComplete(); }));
    viewEvents.push_back(webView.failed.connect([this] { loadError(); }));
    viewEvents.push_back(
        webView.locationChanging.connect([this](auto& navigation) { locationChanging(navigation); }));
}

void AdPage::load() {
    adUrl_ram = adUrl + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    compFlg = false;
    try {
        webView.loadURL(adUrl_ram);
    } catch (const std::invalid_argument&) {
        // No request can go to the address, as with a server name that is misspelt: the page fails at once.
        failed.emit();
        park();
        ngFlg = Ng::LOAD_FAILED;
    }
}

// A refused load has given up any load before it, so no page completes after one: the full-screen ad's
// page need not be told to ignore a completion that follows it.
void AdPage::loadComplete() {
    if (!isGoodTitle(webView.title())) return loadError();
    ngFlg = Ng::GOOD_PAGE;
    compFlg = true;
    if (startFlg) showPage();  // A page that completes while stopped waits, parked, for the next start.
}

bool AdPage::isGoodTitle(const std::string& title) {
    return !title.empty() && !mentionsAfterStart(title, "404") && !mentionsAfterStart(title, "Not") &&
           !mentionsAfterStart(title, "ページが");
}

void AdPage::loadError() {
    ngFlg = Ng::LOAD_FAILED;
    park();
    failed.emit();
}

// Links on the page of the last load go to the browser. The ad network's tracker and whatever follows it,
// the page itself, and every navigation before the page has loaded or after the view has left it, stay here.
void AdPage::locationChanging(NativeWebViewPackage::Navigation& navigation) const {
    const std::string& target = navigation.target;
    if (mentionsAfterStart(target, settings::AD_CLICK_HOST)) return;
    if (!showsLoadedPage() || target == adUrl_ram || target == adUrl) return;
    navigation.cancelled = true;
    MyUtil::webOpen(target);
}

bool AdPage::showsLoadedPage() const {
    return compFlg && webView.location() == adUrl_ram;
}

void AdPage::showPage() {
    webView.setViewPort(area);
    shown.emit();
}

void AdPage::stop() {
    startFlg = false;
    park();
}

void AdPage::park() {
    webView.setViewPort({area.x, PARKED_TOP, area.width, area.height});
}

}  // namespace tovaris
