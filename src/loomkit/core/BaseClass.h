#pragma once

#include <string>
#include <string_view>

namespace tovaris {

class IFLogger;

/// The frame of every service: a name, an active flag, life-cycle hooks and four log levels.
class BaseClass {
public:
    explicit BaseClass(std::string name, bool debugLog = false, IFLogger* logger = nullptr);
    BaseClass(const BaseClass&) = delete;
    BaseClass& operator=(const BaseClass&) = delete;
    virtual ~BaseClass() = default;

    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();

    void setLogger(IFLogger* sink) { logger = sink; }
    void setDebugLogEnabled() { isEnabledDebugLog = true; }
    void setDebugLogDisabled() { isEnabledDebugLog = false; }

protected:
    void logDebug(std::string_view text) const;
    void logInfo(std::string_view text) const;
    void logWarning(std::string_view text) const;
    void logError(std::string_view text) const;

    std::string name;      ///< The source of this object's log lines.
    bool isActive = true;  ///< False while the app is suspended.
    bool isEnabledDebugLog;
    IFLogger* logger;  ///< Optional, not owned.
};

}  // namespace tovaris
