#include "platform/window/SdlDesktop.h"

#include <SDL.h>

#include <memory>

#include "platform/Runtime.h"

namespace tovaris {

std::string SdlDesktop::clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlDesktop::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlDesktop::openUrl(const std::string& url) {
    // SDL hands the address to the system's opener as one argument, without a shell. That opener would also
    // take options and local files, which a link on an ad page must not reach.
    const bool isAddress = url.find("://") != std::string::npos && SDL_isalpha(url[0]) &&
                           SDL_strncasecmp(url.c_str(), "file:", 5) != 0;
    if (!isAddress || SDL_OpenURL(url.c_str()) != 0) runtime().log("[Desktop] <WARNING> cannot open " + url);
}

void SdlDesktop::setKeepAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace tovaris
