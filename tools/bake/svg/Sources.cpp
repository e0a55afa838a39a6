/*
 * Loads SVG files, stamps their elements with file and line, and finds the definitions and styles
 * that an element refers to. The stamp ties an element to its Drawing: resolve() and styles() read
 * the file name from it and look that up. A search goes on from there through the lenders to the
 * shared definitions. mutex_ guards the map of drawings alone, so share() has to be finished
 * before other threads resolve.
 */
#include "bake/svg/Sources.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Text.h"

namespace tovaris::bake {
namespace fs = std::filesystem;
namespace {

// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    // Goes on from where the last call stopped, so a whole file is read once. A lower offset than
    // before would get the later line.
    int lineAt(std::ptrdiff_t offset) {
        for (; at_ < std::min(offset, std::ssize(text_)); ++at_) line_ += text_[at_] == '\n';
        return line_;
    }

private:
    std::string_view text_;
    std::ptrdiff_t at_ = 0;
    int line_ = 1;
};

// The parser lets a repeated attribute pass; the renderer would not, and could not say where it is.
void refuseRepeatedAttributes(Element element) {
    for (const auto attribute : element.attributes())
        if (element.attribute(attribute.name()) != attribute)
            throw Fault(placeOf(element), fmt::format("the attribute {} is given twice", attribute.name()));
}

void parse(pugi::xml_document& document, const fs::path& file) {
    const auto text = readSource(file);
    LineCounter lines(text);
    // Whitespace-only text is kept because between two `tspan` elements it can be a visible space.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw Fault({file.string(), lines.lineAt(result.offset)}, result.description());
    if (!document.child("svg")) throw Fault({file.string()}, "there is no svg element");
    // The stamp comes before the check for repeats, whose Fault takes its place from it. The file
    // name in it has to be the same string as the key in drawings_.
    for (const auto element : findAll(document, [](Element) { return true; })) {
        set(element, PLACE_ATTRIBUTE,
            fmt::format("{}:{}", file.string(), lines.lineAt(element.offset_debug())));
        refuseRepeatedAttributes(element);
    }
}

}  // namespace

std::vector<fs::path> drawingsIn(const fs::path& folder) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg") found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

void Sources::share(const fs::path& content, Faults& faults) {
    auto shared = drawingsIn(content / "kit");
    for (const auto& file : drawingsIn(content / "ui"))
        if (file.filename().string().starts_with('_')) shared.push_back(file);
    // Ids from earlier calls are passed over. Two files of this folder with the same id both go
    // in, so that resolve() can report the clash instead of silently taking one.
    const Definitions earlier = shared_;
    for (const auto& file : shared) {
        if (!faults.attempt([&] { load(file); })) continue;
        for (const auto& definition : loaded(file.string())->definitions)
            if (!earlier.contains(definition.first)) shared_.insert(definition);
    }
}

Element Sources::load(const fs::path& file, const fs::path& lender) {
    // A file loaded before gives the same element again, and `lender` is then ignored.
    if (const auto* drawing = loaded(file.string())) return drawing->document.child("svg");

    auto drawing = std::make_unique<Drawing>();
    parse(drawing->document, file);
    for (const auto element : findAll(drawing->document, [](Element e) { return has(e, "id"); }))
        drawing->definitions.emplace(textOf(element, "id"), element);
    drawing->styles =
        findAll(drawing->document, [](Element e) { return std::string_view(e.name()) == "style"; });
    drawing->lender = loaded(lender.string());

    // loaded() takes this lock itself, so it must not be held any sooner; parsing also runs
    // outside it. If another thread has stored the file meanwhile, that drawing stays and this one
    // is dropped.
    const std::lock_guard lock(mutex_);
    return drawings_.try_emplace(file.string(), std::move(drawing)).first->second->document.child("svg");
}

Element Sources::resolve(Element user, std::string_view id) const {
    const auto* drawing = loaded(placeOf(user).file);
    while (drawing && !drawing->definitions.contains(id)) drawing = drawing->lender;
    // The nearest drawing that has the id hides the ones further on, and a duplicate counts just
    // within the place where the id was found.
    const auto [first, end] = (drawing ? drawing->definitions : shared_).equal_range(id);
    if (first == end) throw Fault(placeOf(user), fmt::format("#{} is not defined", id));
    if (const auto second = std::next(first); second != end) {
        const auto one = placeOf(first->second);
        const auto other = placeOf(second->second);
        throw Fault(placeOf(user), fmt::format("#{} is defined twice, at {}:{} and {}:{}", id, one.file,
                                               one.line, other.file, other.line));
    }
    return first->second;
}

const std::vector<Element>& Sources::styles(Element user) const {
    return loaded(placeOf(user).file)->styles;
}

// The pointer stays good after the lock is released, because drawings are not removed and each has
// its own allocation.
const Sources::Drawing* Sources::loaded(const std::string& file) const {
    const std::lock_guard lock(mutex_);
    const auto found = drawings_.find(file);
    return found == drawings_.end() ? nullptr : found->second.get();
}

}  // namespace tovaris::bake
