#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/svg/Element.h"

namespace tovaris::bake {

// The SVG files below a folder, in order; none if there is no such folder.
std::vector<std::filesystem::path> drawingsIn(const std::filesystem::path& folder);

// Owns every drawing that a run reads, and resolves references between them. Safe to use from any thread.
// What it hands out is never changed: whoever composes a drawing works on a copy.
class Sources {
public:
    // Loads the shared definitions of a content folder: `ui/**/_*.svg` and `kit/`. Those of a folder shared
    // earlier win.
    void share(const std::filesystem::path& content, Faults& faults);

    // The `svg` element of a file. What the file does not define is looked for in `lender`, a file loaded
    // earlier, and then among the shared definitions.
    Element load(const std::filesystem::path& file, const std::filesystem::path& lender = {});

    // What `#id` means in the file that `user` came from.
    Element resolve(Element user, std::string_view id) const;
    // The `style` elements of that file.
    const std::vector<Element>& styles(Element user) const;

private:
    using Definitions = std::unordered_multimap<std::string_view, Element>;

    struct Drawing {
        pugi::xml_document document;
        Definitions definitions;
        std::vector<Element> styles;
        const Drawing* lender = nullptr;
    };

    const Drawing* loaded(const std::string& file) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Drawing>> drawings_;
    Definitions shared_;
};

}  // namespace tovaris::bake
