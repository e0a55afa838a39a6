#pragma once

#include <map>
#include <string>

#include "system/text/TextLoader.h"

namespace tovaris {

// The shipped text files, by name.
class TextManager {
public:
    // Starts reading the file; a second call for a name reads it anew.
    void addFile(const std::string& fileName);
    // Empty while the file has not arrived.
    std::string getLoadText(const std::string& fileName) const;
    void waitFor(const std::string& fileName);
    void clearAllText();

private:
    std::map<std::string, TextLoader> loaders;
};

}  // namespace tovaris
