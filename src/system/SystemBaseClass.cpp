/*
 * Binds a service to the application object and passes its store reads and writes to the shared
 * data.
 */
#include "system/SystemBaseClass.h"

#include "Main.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {

// The pointer is fetched once, at construction, so the application object must be reachable before
// a service is built.
SystemBaseClass::SystemBaseClass(std::string serviceName, bool debugLog, IFLogger* sink)
    : BaseClass(std::move(serviceName), debugLog, sink), main(Main::getInstance()) {}

void SystemBaseClass::exit() {
    BaseClass::exit();
    main = nullptr;
}

Value SystemBaseClass::getFromDB(std::string_view key, const Value& defaultValue) const {
    const Value& stored = main->so->data[key];
    return stored.isNone() ? defaultValue : stored;
}

void SystemBaseClass::setForDB(std::string_view key, Value value, bool flush) {
    main->so->data.set(key, std::move(value));
    if (flush) flushDB();
}

void SystemBaseClass::flushDB() {
    main->so->flush();
}

}  // namespace tovaris
