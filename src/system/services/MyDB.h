#pragma once

#include <string>

#include "platform/Signal.h"

namespace tovaris {

class BaseSharedObject;

/// Tells the API server of the installation and, from then on, of each day on which the app is started.
class MyDB {
public:
    /// Sends the report that is due, if any. It is tried once; an unanswered one is due again at the next
    /// start.
    void _install(BaseSharedObject& store);

private:
    void send(const std::string& mode, const std::string& moreQuery = {});
    void recordAnswer();

    BaseSharedObject* so = nullptr;
    Connection myLoader;
    Connection timer;
};

}  // namespace tovaris
