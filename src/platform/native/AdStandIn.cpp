/*
 * Plays the part of an ad extension with local drawings and timers. call() splits a function name
 * into verb and subject and hands it to one of four units: two kinds of video and two views. Their
 * outcomes go out as status events through later(). A view is on the screen only while it is both
 * wanted and loaded, so refreshViews() must follow a change to either flag.
 */
#include "platform/native/AdStandIn.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/native/NativeLayers.h"

namespace tovaris {
namespace {

constexpr std::string_view FUNCTION_PREFIX = "VTRMax";

// The sizes of the drawings.
constexpr Rect BANNER{0, 0, 640, 100};
constexpr Rect MREC{0, 0, 600, 500};

// "Load" for the function "VTRMaxLoadRewardedAd" and the subject "RewardedAd".
std::optional<std::string_view> verbOf(std::string_view function, std::string_view subject) {
    // "VTRMaxUpdateMRecPosition" does not end with "MRec", so it yields no verb and call() handles
    // it by its full name.
    if (!function.starts_with(FUNCTION_PREFIX) || !function.ends_with(subject)) return std::nullopt;
    function.remove_prefix(FUNCTION_PREFIX.size());
    function.remove_suffix(subject.size());
    return function;
}

[[noreturn]] void unknownFunction(std::string_view name) {
    throw std::invalid_argument(fmt::format("The ad extension has no function {}", name));
}

void place(DisplayObject& view, const Rect& size, double scale, Point centre) {
    view.scaleX = view.scaleY = scale;
    // The view is placed by its top left corner, hence the half sizes: a 600 x 500 drawing at
    // scale 0.5 centred on (320, 400) goes to (170, 275).
    view.moveTo({centre.x - size.width * scale / 2, centre.y - size.height * scale / 2});
}

}  // namespace

AdStandIn::~AdStandIn() {
    // With nothing wanted, the refresh takes both views out of the display tree, which could
    // otherwise keep them beyond this object.
    banner_.wanted = mrec_.wanted = false;
    refreshViews();
}

bool AdStandIn::call(std::string_view function, const NativeArgs& args) {
    if (const auto verb = verbOf(function, "InterstitialAd")) return callVideo(*verb, interstitial_, args);
    if (const auto verb = verbOf(function, "RewardedAd")) return callVideo(*verb, rewarded_, args);

    if (const auto verb = verbOf(function, "Banner")) {
        callView(*verb, banner_, args);
    } else if (const auto mrecVerb = verbOf(function, "MRec")) {
        callView(*mrecVerb, mrec_, args);
    } else if (function == "VTRMaxUpdateMRecPosition") {
        // The position comes as whole pixels but the width as a fraction. std::get throws if an
        // argument has another type.
        const auto pixels = [&](size_t index) { return static_cast<double>(std::get<int>(args.at(index))); };
        placeMRec(std::get<double>(args.at(1)), {pixels(2), pixels(3)});
    } else if (function == "VTRMaxInitializeSdk") {
        notify("didInitializeSdk", {}, {}, network_.loadMillis);
    } else {
        unknownFunction(function);
    }
    return false;
}

bool AdStandIn::callVideo(std::string_view verb, Unit& unit, const NativeArgs& args) {
    if (verb == "IsReady") return unit.loaded;
    if (verb == "Show") return showVideo(unit);

    if (verb == "Init") {
        unit.id = std::get<std::string>(args.at(0));
    } else if (verb == "Load") {
        load(unit);
    } else {
        unknownFunction(verb);
    }
    return false;
}

void AdStandIn::callView(std::string_view verb, ViewUnit& unit, const NativeArgs& args) {
    if (verb == "Create") return createView(unit, std::get<std::string>(args.at(0)));
    if (verb != "Show" && verb != "Hide") unknownFunction(verb);

    // The wish is kept even if the ad has not loaded or the view does not exist yet; the view then
    // appears when loading succeeds. The event goes out in either case.
    unit.wanted = verb == "Show";
    refreshViews();
    notify(unit.wanted ? "didAdExpanded" : "didAdCollapsed", unit);
}

void AdStandIn::load(Unit& unit) {
    later(network_.loadMillis, [this, &unit] {
        // Stock is looked up when the timer fires, not when loading starts. A failed load also
        // clears an ad that was loaded before, which hides a visible view.
        unit.loaded = network_.hasStock;
        refreshViews();
        if (unit.loaded) {
            notify("didLoad", unit);
        } else {
            notify("didFailToLoad", unit, "ErrorCode:204,ErrorMessage:No ad in stock");
        }
    });
}

bool AdStandIn::showVideo(Unit& unit) {
    // One video plays at a time, whichever unit it belongs to. A loaded ad that is refused for
    // this reason stays loaded.
    if (!unit.loaded || video_) {
        notify("didFailToDisplay", unit, "ErrorCode:409,ErrorMessage:Not ready");
        return false;
    }
    // A loaded ad is good for one showing; the next needs another "Load".
    unit.loaded = false;
    const bool rewarded = &unit == &rewarded_;
    VideoAdScreen::Handlers handlers;
    handlers.watched = [this, &unit, rewarded] {
        // The delay runs from the moment of watching, so the reward can arrive after "didHide".
        if (rewarded) notify("didRewardUser", unit, {}, network_.rewardDelayMillis);
    };
    handlers.clicked = [this, &unit] { notify("didClick", unit); };
    handlers.closed = [this, &unit] {
        video_.reset();
        notify("didHide", unit);
    };
    handlers.failed = [this, &unit] {
        video_.reset();
        notify("didFailToDisplay", unit, "ErrorCode:500,ErrorMessage:Playback failed");
    };
    video_ = std::make_unique<VideoAdScreen>(rewarded, network_.videoMillis, std::move(handlers));
    notify("didDisplay", unit);
    return true;
}

void AdStandIn::createView(ViewUnit& unit, const std::string& id) {
    unit.id = id;
    // A second "Create" changes the id only: it makes no new view and starts no load.
    if (unit.view) return;

    const bool isBanner = &unit == &banner_;
    unit.view = std::make_shared<MovieClip>(Placement(isBanner ? "native/Banner" : "native/Rectangle"));
    unit.view->name = isBanner ? "nativeBanner" : "nativeMRec";
    unit.tap = unit.view->on(PointerEventType::click,
                             [this, &unit](const PointerEvent&) { notify("didClick", unit); });
    if (isBanner) {  // The bottom centre is the only position that the game asks for.
        const DeviceProfile& device = runtime().device();
        const double scale = nativeScale();
        // The centre lies half the scaled height above the bottom edge: 75 pixels at scale 1.5.
        place(*unit.view, BANNER, scale,
              {device.screenWidth / 2.0, device.screenHeight - BANNER.height * scale / 2});
    }
    load(unit);
}

void AdStandIn::placeMRec(double widthFraction, Point centre) {
    // Does nothing before "Create", and the position is not remembered. A fraction of 0.5 on a
    // screen 1080 wide gives 540 / 600, a scale of 0.9.
    if (mrec_.view)
        place(*mrec_.view, MREC, runtime().device().screenWidth * widthFraction / MREC.width, centre);
}

void AdStandIn::refreshViews() {
    for (const ViewUnit* unit : {&banner_, &mrec_}) {
        if (!unit->view) continue;
        if (!unit->wanted || !unit->loaded) {
            // The unit keeps its reference, so the same view can be shown again.
            unit->view->removeFromParent();
        } else if (!unit->view->parent()) {
            addNativeView(unit->view, NativeLevel::adView);
        }
    }
}

void AdStandIn::later(double milliseconds, std::function<void()> step) {
    // Sweeping out finished timers first keeps the list from growing with every event.
    pending_.remove_if([](const Connection& timer) { return !timer.connected(); });
    pending_.push_back(runtime().after(milliseconds, std::move(step)));
}

void AdStandIn::notify(std::string_view code, const Unit& unit, std::string_view error, double delayMillis) {
    // The id and error are copied into the text now, so a later change of id does not alter it.
    // The code remains a view until the timer fires, so pass string literals.
    later(delayMillis,
          [this, code, level = fmt::format("AdUnitID:{},AdNetworkName:StandIn,{}", unit.id, error)] {
              status.emit(code, level);
          });
}

}  // namespace tovaris
