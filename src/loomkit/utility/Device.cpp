/*
 * Works out platform, system version and model from the texts in the runtime's device profile.
 * Nothing is cached: each question reads the profile again, and most begin with osName. The model
 * comes from cutting an identifier out of the system text and looking it up in IosHardware, and
 * the screen questions build on that model.
 */
#include "loomkit/utility/Device.h"

#include <fmt/format.h>

#include "loomkit/utility/IosHardware.h"
#include "loomkit/utility/Str.h"
#include "platform/Runtime.h"

namespace tovaris {

namespace {

constexpr const char* NO_VERSION = "-1";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The first word of the form "iPad13,16"; the family's name alone also begins the system's name.
std::string_view findIdentifier(std::string_view os, std::string_view family) {
    for (std::string_view word : Str::split(os, " ")) {
        const size_t start = word.find(family);
        if (start == std::string_view::npos) continue;
        word.remove_prefix(start);
        // Keeps the family and the digits and commas behind it: "iPad13,16)" becomes "iPad13,16",
        // while "iPadOS" shrinks to "iPad", has no comma and is passed over.
        word = word.substr(0, word.find_first_not_of("0123456789,", family.size()));
        if (contains(word, ",")) return word;
    }
    return {};
}

}  // namespace

std::string_view Device::osName() {
    const DeviceProfile& device = runtime().device();
    // The manufacturer text decides first; the system text is consulted only for Windows.
    if (contains(device.manufacturer, "iOS")) return OS_IOS;
    if (contains(device.manufacturer, "Android")) return OS_ANDROID;
    return contains(device.os, "Windows") ? OS_WINDOWS : OS_OTHER;
}

bool Device::isIpad() {
    return isIos() && contains(runtime().device().os, "iPadOS");
}

std::string Device::osVersion() {
    if (!isIos() && !isWindows()) return NO_VERSION;
    const size_t position = isIos() && !isIpad() ? 2 : 1;  // "iPhone OS 17.1", but "iPadOS 17.1"
    const auto words = Str::split(runtime().device().os, " ");
    // A text with too few words gives "-1" instead of reading past the end. "Windows 10" has its
    // version at position 1.
    return position < words.size() ? std::string(words[position]) : NO_VERSION;
}

std::optional<std::string_view> Device::hardware() {
    if (!isIos()) return std::nullopt;
    // If no identifier is found the lookup gets an empty text and answers "unknown", so on iOS
    // there is always a value.
    return IosHardware::find(findIdentifier(runtime().device().os, isIpad() ? "iPad" : "iPhone"));
}

bool Device::hasNotch() {
    // The iOS test must stay first: elsewhere hardware() is empty and must not be dereferenced.
    return isIos() && IosHardware::hasNotch(*hardware());
}

bool Device::hasDynamicIsland() {
    return isIos() && IosHardware::hasDynamicIsland(*hardware());
}

void Device::INFO() {
    const auto fact = [](std::string_view label, const auto& value) {
        return fmt::format("{:<16} : {}\n", label, value);
    };
    const DeviceProfile& device = runtime().device();
    std::string block = fmt::format("\n{0}\n Device: {1}\n{0}\n", std::string(20, '='), VERSION);
    block += fact("osName", osName()) + fact("osVersion", osVersion()) + "\n";
    block += fact("isIos", isIos()) + fact("isIpad", isIpad());
    block += fact("isAndroid", isAndroid()) + fact("isWindows", isWindows()) + "\n";
    block += fact("hardware", hardware().value_or("none"));
    block += fact("hasNotch", hasNotch()) + fact("hasDynamicIsland", hasDynamicIsland()) + "\n";
    block += fact("os", device.os) + fact("manufacturer", device.manufacturer);
    runtime().log(block);
}

}  // namespace tovaris
