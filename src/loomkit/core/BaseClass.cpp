/*
 * Gives services their active flag and their logging, where each line goes to the console and then
 * to the sink, if one is set.
 */
#include "loomkit/core/BaseClass.h"

#include <utility>

#include "loomkit/core/IFLogger.h"
#include "loomkit/core/Log.h"

namespace tovaris {

BaseClass::BaseClass(std::string name, bool debugLog, IFLogger* logger)
    : name(std::move(name)), isEnabledDebugLog(debugLog), logger(logger) {}

void BaseClass::exit() {
    logDebug("exit()");
}

void BaseClass::onActivate() {
    logDebug("onActivate()");
    isActive = true;
}

void BaseClass::onDeactivate() {
    logDebug("onDeactivate()");
    isActive = false;
}

void BaseClass::logDebug(std::string_view text) const {
    // Passes on as an info line, so a sink receives it through info() and not through debug().
    if (isEnabledDebugLog) logInfo(text);
}

void BaseClass::logInfo(std::string_view text) const {
    // The console takes the source first, the sink takes it last.
    Log::logInfo(name, text);
    if (logger) logger->info(text, name);
}

void BaseClass::logWarning(std::string_view text) const {
    Log::logWarning(name, text);
    if (logger) logger->warning(text, name);
}

void BaseClass::logError(std::string_view text) const {
    Log::logError(name, text);
    if (logger) logger->error(text, name);
}

}  // namespace tovaris
