#pragma once

#include <string>

#include "platform/Signal.h"

namespace tovaris {

// Reads one file of the install folder's textfile/ without holding up its creator.
class TextLoader {
public:
    explicit TextLoader(std::string name);
    TextLoader(const TextLoader&) = delete;
    TextLoader& operator=(const TextLoader&) = delete;

    // Trimmed, with CR for every line end. Empty until the file has arrived, and when it cannot be read.
    const std::string& getText() const { return loadText; }
    void clearText() { loadText.clear(); }
    // Finishes the read now, if it is still under way.
    void wait();

private:
    void read();

    std::string fileName;
    std::string loadText;
    Connection request;
};

}  // namespace tovaris
