/*
 * Answers platform questions by searching the device's manufacturer text, and turns a failed
 * version lookup into a log line and a fixed text.
 */
#include "extensions/ExtensionSupport.h"

#include "loomkit/core/Log.h"
#include "platform/Runtime.h"
#include "platform/native/NativeExtensions.h"

namespace tovaris::extensionSupport {

bool manufacturerContains(std::string_view word) {
    // The search is case-sensitive and matches anywhere in the text.
    return runtime().device().manufacturer.find(word) != std::string::npos;
}

bool isMobile() {
    return manufacturerContains("iOS") || manufacturerContains("Android");
}

std::string version(std::string_view extensionId, std::string_view className) {
    if (const auto found = NativeExtensions::version(extensionId)) return *found;
    Log::logError(className, "getExtensionVersion() @ NotFound: " + std::string(extensionId));
    return "ERROR";
}

}  // namespace tovaris::extensionSupport
