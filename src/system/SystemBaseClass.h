#pragma once

#include "loomkit/core/BaseClass.h"
#include "system/store/Value.h"

namespace tovaris {

class Main;

/// A service that reaches the application object and the key-value store.
class SystemBaseClass : public BaseClass {
public:
    explicit SystemBaseClass(std::string serviceName, bool debugLog = false, IFLogger* sink = nullptr);

    /// From here on the service must use neither `main` nor the store.
    void exit() override;

protected:
    /// The stored value, or `defaultValue` when the key holds nothing.
    Value getFromDB(std::string_view key, const Value& defaultValue = {}) const;
    void setForDB(std::string_view key, Value value, bool flush = false);
    void flushDB();

    Main* main;
    bool isSupportedPlatform = true;
};

}  // namespace tovaris
