#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "system/Suspension.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class MyAnalytics;
class MyNotifications;
class MyOptIn;
class MyPushNotifications;
class MyShare;
class MyTenjin;

/// The life cycle: measures the screen, owns the device services, and suspends, resumes, reboots and ends the
/// app.
class MainShori : public SystemBaseClass {
public:
    MainShori();
    ~MainShori() override;

    /// The running app's; null while there is none.
    static MainShori* instance();
    /// The empty text when the app descriptor gives no version.
    static std::string getAppVerFromManifest();

    void init(bool debugLog = false);

    /// `fromSystem` is true when the program itself hands the screen over (a video, the share sheet) or takes
    /// it back, and false when the operating system does. The latter cannot end a suspension of the former,
    /// and the former leaves the app suspended while the operating system has it in the background: see
    /// `suspension::TABLE`.
    void deactivate(bool fromSystem = true);
    void activate(bool fromSystem = true);
    /// Starts over at the title.
    void reboot(Main& app);
    void exit() override;

    bool isSuspended() const { return state != Suspension::RUNNING; }
    /// The program's own suspension is in force.
    bool chudanSystemFlg() const { return state == Suspension::BY_PROGRAM || state == Suspension::BY_BOTH; }

    double STAGE_WIDTH = 0;  ///< The stage in device pixels.
    double STAGE_HEIGHT = 0;
    double screenResolutionX = 0;  ///< The screen in device pixels; on the desktop the design size.
    double screenResolutionY = 0;
    double originalDisplayWidth = 0;  ///< The visible area in stage units, before its height is capped.
    double originalDisplayHeight = 0;
    double screenScale = 0;  ///< Device pixels per stage unit.
    std::string vNo;

    std::unique_ptr<MyTenjin> tenjin;
    std::unique_ptr<MyAnalytics> analytics;
    std::unique_ptr<MyOptIn> optIn;
    std::unique_ptr<MyShare> share;
    std::unique_ptr<MyPushNotifications> pushNotification;
    std::unique_ptr<MyNotifications> notification;

private:
    void setUpStage();
    void measureScreen();
    void createServices();
    void idfaCompletionCallback(const std::string& idfa);
    void suspendManagers();
    void resumeManagers();
    bool rebootCheck() const;
    void showInterAd();
    /// Moves the state on, and says what the app must do.
    LifeStep change(LifeEvent event);

    Suspension state = Suspension::RUNNING;
    std::vector<Connection> runtimeEvents;
    Connection soundStop;
};

}  // namespace tovaris
