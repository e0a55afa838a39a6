#pragma once

#include <memory>
#include <string>

#include "system/SystemBaseClass.h"

namespace tovaris {

class ApiHelper;
class TenjinExtension;

/// Install attribution, on phones only. The SDK connects once a run, when our server has switched it on and
/// the opt-in's identifier step is over, whichever comes last.
class MyTenjin : public SystemBaseClass {
public:
    static constexpr std::string_view VERSION = "1.4.2.0";

    explicit MyTenjin(bool debugLog = false);
    ~MyTenjin() override;

    /// iOS only: registers on the first start, and reports the count of starts within a day of it.
    void registerAppForAdNetworkAttribution();
    /// Only the moment matters, not the identifier.
    void setIDFA(const std::string& idfa);

private:
    void requestSwitch();
    void apiSuccessHandler(const std::string& reply);
    void connect();
    void countStart();

    std::unique_ptr<TenjinExtension> extension;
    std::unique_ptr<ApiHelper> apiHelper;
    bool isEnabled = false;
    bool isFinishedIDFA = false;
    bool isConnected = false;
};

}  // namespace tovaris
