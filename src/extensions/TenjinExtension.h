/*
 * Wraps each attribution call in an inline method that pairs a native function name with its
 * arguments and hands both to one private call().
 */
#pragma once

#include <memory>
#include <string>

#include "platform/native/NativeExtensions.h"

namespace tovaris {

// These are plain texts, passed on unchanged by setAppStoreType(), which accepts other strings
// too.
struct TenjinAppStoreType {
    static constexpr const char* UNSPECIFIED = "unspecified";
    static constexpr const char* GOOGLEPLAY = "googleplay";
    static constexpr const char* AMAZON = "amazon";
    static constexpr const char* OTHER = "other";
};

/// The script side of the attribution extension. Every call is one way, and is lost without a native half.
class TenjinExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "jp.vantorra.Tenjin";
    static constexpr std::string_view CLASS_NAME = "TenjinExtension";

    // The constructor does not ask this; it tries to open the extension on whatever platform it
    // runs.
    static bool isSupported();
    static std::string extensionVersion();

    TenjinExtension();

    void initialize(const std::string& apiKey) { call("VTRTenjinInitialize", {apiKey}); }
    void setAppStoreType(const std::string& type) { call("VTRTenjinSetAppStoreType", {type}); }
    void connect() { call("VTRTenjinConnect"); }
    void registerAppForAdNetworkAttribution() { call("VTRTenjinRegisterAppForAdNetworkAttribution"); }
    void updateConversionValue(int value) { call("VTRTenjinUpdateConversionValue", {value}); }

private:
    // Returns nothing, so a caller cannot tell whether a native half received the call.
    void call(std::string_view function, const NativeArgs& args = {});

    std::unique_ptr<ExtensionContext> context;
};

}  // namespace tovaris
