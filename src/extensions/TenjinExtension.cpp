/*
 * Opens the native half once, at construction, and forwards calls to it while a context exists.
 */
#include "extensions/TenjinExtension.h"

#include "extensions/ExtensionSupport.h"
#include "platform/Runtime.h"

namespace tovaris {

bool TenjinExtension::isSupported() {
    return extensionSupport::isMobile();
}

std::string TenjinExtension::extensionVersion() {
    return extensionSupport::version(EXTENSION_ID, CLASS_NAME);
}

// A null context is kept without an exception, unlike in MaxExtension, and call() tests for it.
TenjinExtension::TenjinExtension() : context(runtime().service<NativeExtensions>().open(EXTENSION_ID)) {}

void TenjinExtension::call(std::string_view function, const NativeArgs& args) {
    if (context) context->call(function, args);
}

}  // namespace tovaris
