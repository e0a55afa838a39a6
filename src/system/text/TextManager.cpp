/*
 * Keeps one TextLoader per file name and passes requests on to it; an unknown name gives an empty
 * text or is ignored.
 */
#include "system/text/TextManager.h"

namespace tovaris {

void TextManager::addFile(const std::string& fileName) {
    // try_emplace leaves an existing key alone, so without this erase a repeated call would not
    // read the file again.
    loaders.erase(fileName);
    loaders.try_emplace(fileName, fileName);
}

std::string TextManager::getLoadText(const std::string& fileName) const {
    const auto found = loaders.find(fileName);
    return found == loaders.end() ? "" : found->second.getText();
}

void TextManager::waitFor(const std::string& fileName) {
    if (const auto found = loaders.find(fileName); found != loaders.end()) found->second.wait();
}

void TextManager::clearAllText() {
    // The loaders stay in the map, and one whose read is still pending fills its text later.
    for (auto& [name, loader] : loaders) loader.clearText();
}

}  // namespace tovaris
