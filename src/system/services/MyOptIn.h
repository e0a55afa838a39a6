#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Signal.h"
#include "system/SystemBaseClass.h"

namespace tovaris {

class KsPushIOS;

/// What must happen before advertising can start: first the advertising identifier (on iOS after the tracking
/// question), then the push registration.
class MyOptIn : public SystemBaseClass {
public:
    /// Gets the empty text if the identifier could not be had.
    using IdfaCallback = std::function<void(const std::string& idfa)>;

    explicit MyOptIn(IdfaCallback onIdfa, bool debugLog = false, IFLogger* sink = nullptr);
    ~MyOptIn() override;

    /// Does nothing once the opt-in has completed.
    void call(std::function<void()> onCompletion = {});
    bool optInCompleted() const { return idfaCompletion && pushCompletion; }
    void optInPushNotification();

private:
    void requestIdfa();
    void idfaReceived(const std::string& idfa);
    void finishIdfaStep(const std::string& idfa);
    void checkCompletion();

    IdfaCallback idfaCallback;
    std::function<void()> completionCallback;
    bool idfaCompletion = false;
    bool pushCompletion = false;
    Connection authorisationListener;
    Connection idfaRequest;
    std::unique_ptr<KsPushIOS> pushRegistration;  ///< Kept so that it lives to receive its token.
};

}  // namespace tovaris
