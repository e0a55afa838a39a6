/*
 * Writes chosen elements as one string of SVG, without ids, data attributes and other things that
 * do not show. LayerWriter takes the elements in order, keeps their ancestors open as groups and
 * descends into each with writeTree(). References met on the way go through Sources to a
 * definition, which require() queues under a number. The queue is written last, inside `defs`, and
 * may lengthen meanwhile. A writer serves for one call of write(), which moves its text out.
 */
#include "bake/svg/Layer.h"

#include <algorithm>
#include <map>

#include "bake/Text.h"

namespace tovaris::bake {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// Text directly inside other elements is not drawn, yet the parser keeps even its whitespace;
// writing it would make equal pictures differ in markup.
bool holdsLettering(std::string_view tag) {
    return isOneOf(tag, {"text", "tspan", "style"});
}

// Definitions are written once, on demand, wherever they stood.
bool isWrittenInPlace(Element element) {
    const std::string_view tag = element.name();
    if (tag == "feDropShadow")
        throw Fault(placeOf(element), "feDropShadow is not supported: blur and offset");
    if (tag == "textPath")
        throw Fault(placeOf(element), "textPath is not supported: place the letters singly");
    if (has(element, "data-area") || has(element, "data-text")) return false;
    return isGraphic(element) || tag == "tspan" || tag == "stop" || tag.starts_with("fe");
}

bool isRoot(Element element) {
    return element.parent().type() == pugi::node_document;
}

// The drawing's `svg` element is written as a group, which keeps only its presentation attributes.
std::string_view tagOf(Element element) {
    return isRoot(element) ? "g" : element.name();
}

// The root's size and viewBox are dropped because it is written as a `g`, where they mean nothing.
// `xlink:href` does not get this far: writeStart() takes it first.
bool affectsPixels(Element element, std::string_view attribute) {
    if (attribute == "id" || attribute.starts_with("data-") || attribute.starts_with("xmlns")) return false;
    if (attribute.find(':') != std::string_view::npos) return attribute == "xml:space";
    return !isRoot(element) || !isOneOf(attribute, {"width", "height", "viewBox", "x", "y"});
}

class LayerWriter {
public:
    LayerWriter(const Sources& sources, const Moment& moment) : sources_(sources), moment_(moment) {}

    std::string write(const std::vector<Element>& elements) {
        for (const auto element : elements) {
            enter(element.parent());
            writeTree(element);
        }
        // An empty parent closes the groups still open, so that definitions inherit nothing from
        // them.
        enter({});
        out_ += "<defs>";
        // Elements are reached by index because writing a definition can queue more and reallocate
        // the vector. The index is also the number that require() gave out, hence the id.
        for (std::size_t i = 0; i < definitions_.size(); ++i)  // grows as it goes
            writeTree(definitions_[i], "d" + std::to_string(i));
        out_ += "</defs>";
        return std::move(out_);
    }

private:
    // Closes and opens groups until `parent` is the innermost open one.
    void enter(Element parent) {
        std::vector<Element> path;
        for (; parent.type() == pugi::node_element; parent = parent.parent())
            path.insert(path.begin(), parent);
        // With svg, a, b open and a path of svg, a, c the shared length is 2: b is closed, c is
        // opened, and the two outer groups stay open.
        const std::size_t shared = std::ranges::mismatch(path, open_).in1 - path.begin();
        for (; open_.size() > shared; open_.pop_back()) writeEnd(open_.back());
        while (open_.size() < path.size()) writeStart(open_.emplace_back(path[open_.size()]), {});
    }

    void writeTree(Element element, const std::string& id = {}) {
        // Leaves out the whole subtree, whatever its children say. The ancestors opened by enter()
        // are not tested.
        if (!moment_.includes(element)) return;
        writeStart(element, id);
        for (const auto child : element.children()) {
            if (child.type() == pugi::node_element) {
                if (isWrittenInPlace(child)) writeTree(child);
            } else if (holdsLettering(element.name())) {
                writeValue(element, child.value());
            }
        }
        writeEnd(element);
    }

    void writeStart(Element element, const std::string& id) {
        // A definition can come from another file than its user, and its look may depend on that
        // file's `style` elements, so they are queued with it.
        if (isRoot(element) || !id.empty() || has(element, "class")) requireStyles(element);
        out_.append("<").append(tagOf(element));
        if (!id.empty()) out_.append(" id=\"").append(id).append("\"");
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                writeLink(element, attribute.value());
            } else if (affectsPixels(element, name)) {
                out_.append(" ").append(name).append("=\"");
                writeValue(element, attribute.value());
                out_ += '"';
            }
        }
        out_ += '>';
    }

    void writeEnd(Element element) { out_.append("</").append(tagOf(element)).append(">"); }

    void writeLink(Element element, std::string_view target) {
        out_ += " href=\"";
        if (target.starts_with('#')) {
            out_ += require(sources_.resolve(element, target.substr(1)));
        } else if (target.starts_with("data:")) {
            writeEscaped(target);
        } else {
            throw Fault(placeOf(element), "a reference cannot name another file; share through content/kit");
        }
        out_ += '"';
    }

    // Points each url() at the new number. In `url('#glow')` the text inside is cut after the `#`
    // and at the closing quote, leaving `glow`; out comes `url(#d3)` if that is definition 3. The
    // rest begins at the `)`, so the search moves on; without a `)` the whole value is used up.
    void writeValue(Element element, std::string_view value) {
        constexpr std::string_view URL = "url(";
        for (auto at = value.find(URL); at != std::string_view::npos; at = value.find(URL)) {
            const auto end = std::min(value.find(')', at), value.size());
            const auto inside = value.substr(at + URL.size(), end - at - URL.size());
            const auto id = inside.substr(inside.find('#') + 1);
            writeEscaped(value.substr(0, at + URL.size()));
            out_ += require(sources_.resolve(element, id.substr(0, id.find_first_of("'\" "))));
            value.remove_prefix(end);
        }
        writeEscaped(value);
    }

    void writeEscaped(std::string_view text) {
        for (const char c : text) {
            switch (c) {
                case '&': out_ += "&amp;"; break;
                case '<': out_ += "&lt;"; break;
                case '>': out_ += "&gt;"; break;
                case '"': out_ += "&quot;"; break;
                default: out_ += c;
            }
        }
    }

    void requireStyles(Element element) {
        for (const auto style : sources_.styles(element)) require(style);
    }

    // Numbering the definitions keeps apart equal ids of different files.
    std::string require(Element definition) {
        // A definition gets its number before it is written, so definitions that refer to each
        // other in a circle are still queued once.
        const auto [entry, added] = numbers_.try_emplace(definition, definitions_.size());
        if (added) definitions_.push_back(definition);
        return "#d" + std::to_string(entry->second);
    }

    const Sources& sources_;
    const Moment& moment_;
    std::string out_;
    std::vector<Element> open_;
    std::vector<Element> definitions_;
    std::map<Element, std::size_t> numbers_;
};

}  // namespace

// A limit that is not set excludes nothing, so an empty Moment includes every element.
bool Moment::includes(Element element) const {
    return (!chapter || rangesInclude(element, "data-chapters", *chapter)) &&
           (!frame || rangesInclude(element, "data-show", *frame));
}

std::string layerMarkup(const std::vector<Element>& elements, const Sources& sources, const Moment& moment) {
    // A new writer for each call starts the numbers at d0 again, so the markup does not depend on
    // layers written before.
    return LayerWriter(sources, moment).write(elements);
}

}  // namespace tovaris::bake
