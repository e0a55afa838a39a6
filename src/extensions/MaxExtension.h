#pragma once

#include <memory>
#include <string>

#include "extensions/MaxAdViewPosition.h"
#include "extensions/MaxEvent.h"
#include "platform/native/NativeExtensions.h"

namespace tovaris {

class MaxStub;
class Stage;

/// The script side of the ad-mediation extension. Each operation goes to the native half on a phone, to
/// MaxStub on the desktop, and nowhere on any other platform. Outcomes come back as `events`.
class MaxExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "jp.vantorra.Max";
    static constexpr std::string_view CLASS_NAME = "MaxExtension";

    static bool isSupported();
    static std::string extensionVersion();

    /// Throws std::runtime_error if the native half cannot be opened.
    explicit MaxExtension(Stage& stage, double stubAdScale = 2);
    ~MaxExtension();

    void initialize(bool verboseLogging = false);

    void initInterstitialAd(const std::string& adUnitId);
    bool isReadyInterstitialAd();
    void loadInterstitialAd();
    bool showInterstitialAd();

    void initRewardedAd(const std::string& adUnitId);
    bool isReadyRewardedAd();
    void loadRewardedAd();
    bool showRewardedAd();

    void createBanner(const std::string& adUnitId, MaxAdViewPosition position);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);

    void createMRec(const std::string& adUnitId);
    /// The width is a fraction of the display's; the centre is in device pixels.
    void updateMRecPosition(const std::string& adUnitId, double widthFraction, int centerX, int centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);

    void dispose();

    Signal<const MaxEvent&> events;

private:
    bool call(std::string_view function, const NativeArgs& args = {});

    // At most one of the two exists.
    std::unique_ptr<ExtensionContext> context;
    std::unique_ptr<MaxStub> stub;
    Connection statusListener;
};

}  // namespace tovaris
