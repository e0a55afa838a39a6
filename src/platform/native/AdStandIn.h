#pragma once

#include <list>

#include "platform/native/NativeExtensions.h"
#include "platform/native/VideoAdScreen.h"

namespace tovaris {

// How the made-up ad network behind the stand-in behaves. A test may change it at any time.
struct AdNetwork {
    explicit AdNetwork(Runtime&) {}

    bool hasStock = true;     // without it every load fails
    double loadMillis = 100;  // also the time that the start-up takes
    double videoMillis = 5000;
    double rewardDelayMillis = 0;  // from the end of a rewarded video to its reward notice
};

// Stands in for the native half of the ad extension. The banner is named "nativeBanner" and the rectangle
// "nativeMRec"; VideoAdScreen names the buttons of the videos.
class AdStandIn : public ExtensionContext {
public:
    explicit AdStandIn(const AdNetwork& network) : network_(network) {}
    ~AdStandIn() override;

    bool call(std::string_view function, const NativeArgs& args) override;

private:
    struct Unit {
        std::string id;
        bool loaded = false;
    };
    struct ViewUnit : Unit {
        Ref<MovieClip> view;
        Connection tap;
        bool wanted = false;
    };

    bool callVideo(std::string_view verb, Unit& unit, const NativeArgs& args);
    void callView(std::string_view verb, ViewUnit& unit, const NativeArgs& args);
    void load(Unit& unit);
    bool showVideo(Unit& unit);
    void createView(ViewUnit& unit, const std::string& id);
    void placeMRec(double widthFraction, Point centre);
    void refreshViews();

    void later(double milliseconds, std::function<void()> step);
    void notify(std::string_view code, const Unit& unit, std::string_view error = {}, double delayMillis = 0);

    const AdNetwork& network_;
    Unit interstitial_;
    Unit rewarded_;
    ViewUnit banner_;
    ViewUnit mrec_;
    std::unique_ptr<VideoAdScreen> video_;
    std::list<Connection> pending_;
};

}  // namespace tovaris
