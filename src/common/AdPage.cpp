#include "common/AdPage.h"

#include <algorithm>
#include <cstdlib>

#include "Main.h"
#include "common/MyUtil.h"
#include "loomkit/utility/Device.h"
#include "platform/Runtime.h"

namespace tovaris {
namespace {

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

}  // namespace

Point AdPage::visibleSize() {
    Point size{Main::stageWidth, Main::stageHeight};
    if (Device::isWindows()) return size;
    const double width = runtime().device().screenWidth;
    const double height = runtime().device().screenHeight;
    return {std::max(size.x, width * size.y / height), std::max(size.y, height * size.x / width)};
}

bool AdPage::isGoodTitle(const std::string& title) {
    // Only a word after the first character counts: an app whose name begins with one is still shown.
    const auto mentions = [&](const char* word) { return title.find(word, 1) != std::string::npos; };
    return !title.empty() && !mentions("404") && !mentions("Not") && !mentions("ページが");
}

AdPage::AdPage(const AdClient& client, const std::string& path, FormFields query, const Rect& pageArea)
    : area(pageArea) {
    query.insert(query.begin(), {"app_id", std::to_string(client.appID)});
    query.insert(query.end(), {{"airVer", std::to_string(runtimeVersion())}, {"platform", "native"}});
    adUrl = "https://" + client.domain + path + "?" + encodeForm(query);

    viewEvents.push_back(webView.completed.connect([this] { judgePage(); }));
    viewEvents.push_back(webView.failed.connect([this] { fail(); }));
    viewEvents.push_back(
        webView.locationChanging.connect([this](auto& navigation) { routeLink(navigation); }));
}

void AdPage::load() {
    compFlg = false;
    adUrl_ram = adUrl + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    webView.loadURL(adUrl_ram);
}

void AdPage::show() {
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

void AdPage::judgePage() {
    if (!isGoodTitle(webView.title())) return fail();
    compFlg = true;
    if (startFlg) show();
}

void AdPage::fail() {
    compFlg = false;
    park();
    failed.emit();
}

// Links on the ad page itself go to the browser. The ad network's tracker, and whatever follows it, stay
// here.
void AdPage::routeLink(NativeWebViewPackage::Navigation& navigation) const {
    const std::string& target = navigation.target;
    if (target.find(settings::AD_CLICK_HOST, 1) != std::string::npos) return;
    if (!compFlg || webView.location() != adUrl_ram || target == adUrl_ram || target == adUrl) return;
    navigation.cancelled = true;
    MyUtil::webOpen(target);
}

AdAppJisha::AdAppJisha(const AdClient& client, const Rect& pageArea)
    : AdPage(client, "/prof/index_ver3.php",
             {{"v_no", client.vNo}, {"width", whole(WALL_PAGE_WIDTH)}, {"height", whole(pageArea.height)}},
             pageArea) {}

void AdAppJisha::start() {
    startFlg = true;
    compFlg ? show() : load();
}

AdZengamen::AdZengamen(const AdClient& client, Point topLeft)
    : AdPage(client, "/app_cm/300x250_disp_ver2.php",
             {{"d_h", whole(visibleSize().y)}, {"d_w", whole(visibleSize().x)}, {"v_no", client.vNo}},
             {topLeft.x, topLeft.y, FULL_SCREEN_AD_WIDTH, FULL_SCREEN_AD_HEIGHT}) {}

void AdZengamen::start() {
    startFlg = true;
    load();
}

}  // namespace tovaris
