/*
 * Lays out one HTML page with litehtml and paints it into a bitmap, fetching nothing itself. Host
 * answers litehtml's callbacks: a style sheet or image is looked up by its absolute address, and
 * one not found is noted in `missing`. parse() returns those notes, supply() files the answers,
 * and a further parse() reads the page again with them in place. render() sets the view and the
 * canvas that the drawing callbacks use. linkAt() replays a tap on that layout and picks up the
 * address that on_anchor_click left behind.
 */
#include "platform/web/WebPage.h"

#include <litehtml/litehtml.h>

#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "platform/display/BitmapData.h"
#include "platform/http/Url.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextFormat.h"
#include "platform/web/PagePainter.h"

namespace tovaris {
namespace {

namespace lh = litehtml;

// The master style sheet, which the page's own styles override. Without the display rules these
// elements would be laid out inline, the initial value in CSS.
constexpr const char* DEFAULT_STYLES = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, li, header, footer, main, nav, section, center, hr { display: block }
head, title, meta, link, style, script { display: none }
body { margin: 8px }
p, h1, h2, h3, h4, ul, ol { margin: 0.6em 0 }
h1 { font-size: 2em } h2 { font-size: 1.5em } center { text-align: center }
img { display: inline-block } br { display: block } a { color: #46528a }
table { display: table } tbody { display: table-row-group } tr { display: table-row }
td, th { display: table-cell; vertical-align: middle }
)";

constexpr int MIN_VIEWPORT_WIDTH = 200;
constexpr int MAX_VIEWPORT_WIDTH = 2000;
constexpr int MAX_FONT_SIZE = 500;

// Alpha is made unsigned before the shift, because 255 << 24 does not fit a signed int. Opaque 70,
// 82, 138 gives 0xff46528a.
std::uint32_t argb(const lh::web_color& color) {
    return static_cast<std::uint32_t>(color.alpha) << 24 | color.red << 16 | color.green << 8 | color.blue;
}

// The factor 1.0 turns the ints into doubles, as braces refuse a narrowing conversion.
Rect rectOf(const lh::position& at) {
    return {1.0 * at.x, 1.0 * at.y, 1.0 * at.width, 1.0 * at.height};
}

// Takes the horizontal radius of each corner, in the clockwise order that RoundBox keeps; the
// vertical ones are not read.
RoundBox boxOf(const lh::position& at, const lh::border_radiuses& r) {
    return {rectOf(at),
            {1.0 * r.top_left_x, 1.0 * r.top_right_x, 1.0 * r.bottom_right_x, 1.0 * r.bottom_left_x}};
}

// The styles none and hidden come first in litehtml's list, so they give an edge of width 0
// whatever width the page declares.
PagePainter::Edge edgeOf(const lh::border& border) {
    return {border.style > lh::border_style_hidden ? 1.0 * border.width : 0.0, argb(border.color)};
}

// The list `"BIZ UDGothic", serif` gives BIZ UDGothic. Without a comma, find returns npos and the
// whole text is taken.
std::string firstFamily(const std::string& families) {
    std::string family = families.substr(0, families.find(','));
    std::erase_if(family, [](char c) { return c == '"' || c == '\''; });
    lh::trim(family);
    return family;
}

// Japanese has no blanks: a line may end after any wide letter, unless the next cannot begin a line.
bool mayBreakBetween(char32_t before, char32_t after) {
    // One wide neighbour is enough: a line may break between "a" and "あ", but not between "あ" and
    // "。".
    constexpr char32_t FIRST_WIDE = 0x3000;
    return (before >= FIRST_WIDE || after >= FIRST_WIDE) &&
           std::u32string_view(U"、。！？）」』ー…ゃゅょっャュョッ").find(after) == std::u32string_view::npos;
}

}  // namespace

// What litehtml asks of the program that embeds it.
class WebPage::Host final : public lh::document_container {
public:
    // Holds the bytes or the decoded image, not both. With neither it still counts as supplied, so
    // parse() does not ask for it again.
    struct Resource {
        std::string bytes;
        Ref<BitmapData> image;
    };

    Host(std::string address, std::string source) : url(std::move(address)), html(std::move(source)) {
        context.load_master_stylesheet(DEFAULT_STYLES);
    }

    const std::string url;
    const std::string html;
    std::string title;
    // Keyed by absolute address, exactly as parse() reported it.
    std::map<std::string, Resource> resources;
    std::set<std::string> missing;
    std::string tappedLink;
    // The first size is what callbacks report until render() sets the real one.
    lh::position view{0, 0, 640, 480};
    BitmapData* canvas = nullptr;   // Only while drawing.
    std::vector<TextFormat> fonts;  // A font's handle is its index plus 1.
    lh::context context;
    lh::document::ptr document;  // Last, because it calls back while it is destroyed.

    // Text.

    lh::uint_ptr create_font(const char* families, int size, int, lh::font_style, unsigned,
                             lh::font_metrics* metrics) override {
        // Keeps a page's absurd or zero font size within 1 to 500 pixels.
        size = std::clamp(size, 1, MAX_FONT_SIZE);
        fonts.push_back({.font = firstFamily(families), .size = 1.0 * size});
        metrics->ascent = size;
        // Integer division: size 16 gives descent 4, height 20 and x-height 8. draw_text relies on
        // the ascent being equal to the size.
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        // The count after the push is the new index plus 1. Since delete_font removes nothing,
        // handles stay valid through later parses.
        return fonts.size();
    }
    int text_width(const char* text, lh::uint_ptr font) override {
        const TextFormat& format = fonts.at(font - 1);
        return lh::round_d(runtime().fonts().get(format.font).width(decodeUtf8(text), format.size));
    }
    void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr font, lh::web_color color,
                   const lh::position& at) override {
        // A copy, so that the colour of this one run does not stick to the shared font.
        TextFormat format = fonts.at(font - 1);
        format.color = argb(color) & 0xffffff;
        // Moves down from the top of the text by the ascent that create_font reported: y 100 at
        // size 16 becomes 116.
        canvas->drawText(text, {1.0 * at.x, at.y + format.size}, format);
    }
    // Cuts text into the pieces between which litehtml may wrap. "ab あい" gives the word "ab", a
    // space, then the words "あ" and "い".
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            // The test keeps two blanks in a row from reporting an empty word between them.
            if (!word.empty()) onWord(encodeUtf8(word).c_str());
            word.clear();
        };
        for (const char32_t character : decodeUtf8(text)) {
            const bool space = character <= U' ';
            if (space || (!word.empty() && mayBreakBetween(word.back(), character))) endWord();
            space ? onSpace(encodeUtf8(character).c_str()) : word.push_back(character);
        }
        endWord();
    }
    // 12 points make 16 pixels; fractions are cut, so 10 points make 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "BIZ UDGothic"; }

    // Boxes.

    void draw_background(lh::uint_ptr, const lh::background_paint& paint) override {
        PagePainter painter(*canvas);
        // The root's background covers the whole canvas with square corners, not just the root's
        // own box.
        const RoundBox box =
            paint.is_root ? RoundBox{canvas->rect()} : boxOf(paint.clip_box, paint.border_radius);
        painter.fill(box, argb(paint.color));
        const Ref<BitmapData>& image = resource(paint.image.c_str(), paint.baseurl.c_str()).image;
        // The colour is already down, so a box whose image is lacking still has its background.
        if (!image) return;
        const bool both = paint.repeat == lh::background_repeat_repeat;
        painter.image(
            box, *image,
            rectOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
            both || paint.repeat == lh::background_repeat_repeat_x,
            both || paint.repeat == lh::background_repeat_repeat_y);
    }
    void draw_borders(lh::uint_ptr, const lh::borders& borders, const lh::position& at, bool) override {
        PagePainter(*canvas).border(
            boxOf(at, borders.radius),
            {edgeOf(borders.top), edgeOf(borders.right), edgeOf(borders.bottom), edgeOf(borders.left)});
    }
    void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
        PagePainter(*canvas).fill({rectOf(marker.pos)}, argb(marker.color));
    }
    void get_client_rect(lh::position& client) const override { client = view; }
    void get_media_features(lh::media_features& media) const override {
        media.type = lh::media_type_screen;
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
    }

    // Resources and links.

    void load_image(const char* source, const char* base, bool) override { resource(source, base); }
    // An image not yet supplied measures 0 by 0 and is noted as missing; the parse after its
    // arrival sees the real size.
    void get_image_size(const char* source, const char* base, lh::size& size) override {
        const Ref<BitmapData>& image = resource(source, base).image;
        size.width = image ? image->width() : 0;
        size.height = image ? image->height() : 0;
    }
    void import_css(std::string& text, const std::string& source, std::string& base) override {
        // The lookup must come before `base` changes, since the sheet's address is relative to its
        // parent. Afterwards `base` is the sheet's own address, against which the names inside it
        // resolve.
        text = resource(source.c_str(), base.c_str()).bytes;
        base = resolveUrl(base.empty() ? url : base, source);
    }
    void set_caption(const char* caption) override {
        title = caption;
        lh::trim(title);
    }
    void on_anchor_click(const char* target, const lh::element::ptr&) override {
        // A target within the same page leaves tappedLink empty, so linkAt() reports no link.
        if (*target != '#') tappedLink = resolveUrl(url, target);
    }

    // What ad pages do without.

    void delete_font(lh::uint_ptr) override {}
    void set_base_url(const char*) override {}
    void link(const lh::document::ptr&, const lh::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, lh::text_transform) override {}
    void set_clip(const lh::position&, const lh::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    lh::element::ptr create_element(const char*, const lh::string_map&, const lh::document::ptr&) override {
        // Null lets litehtml build its own element for the tag.
        return nullptr;
    }

private:
    // An empty resource, noted as missing, for one that has not been supplied.
    const Resource& resource(const char* source, const char* base) {
        // An absent address is not a missing resource: noting it would make parse() ask for
        // something that cannot be fetched.
        if (!source || !*source) return nothing;
        const std::string address = resolveUrl(base && *base ? base : url, source);
        if (const auto found = resources.find(address); found != resources.end()) return found->second;
        missing.insert(address);
        return nothing;
    }

    const Resource nothing;
};

WebPage::WebPage(std::string url, std::string html)
    : host_(std::make_unique<Host>(std::move(url), std::move(html))) {}

// Defined here because unique_ptr can delete Host only where the class is complete.
WebPage::~WebPage() = default;

std::set<std::string> WebPage::parse() {
    // Forgets the last round's misses, which would otherwise be returned again although supplied
    // since.
    host_->missing.clear();
    // Sheets are read during this call, through import_css, so one supplied later takes effect
    // only in a new parse.
    host_->document = lh::document::createFromUTF8(host_->html.c_str(), host_.get(), &host_->context);
    return host_->missing;
}

void WebPage::supply(const std::string& url, std::string bytes) {
    Ref<BitmapData> image = bytes.empty() ? nullptr : BitmapData::decode(bytes);
    // Bytes that decode as an image are dropped in favour of it; others are kept as text for
    // import_css.
    host_->resources[url] = {image ? "" : std::move(bytes), image};
}

const std::string& WebPage::url() const {
    return host_->url;
}

const std::string& WebPage::title() const {
    return host_->title;
}

std::optional<double> WebPage::viewportWidth() const {
    const auto tag = host_->document->root()->select_one("meta[name=viewport]");
    int width = 0;
    // Reads "width=640, initial-scale=1" as 640, while "width=device-width" has no number and
    // yields nothing. The width must come first. At most five characters are read, so a long
    // number cannot overflow.
    if (!tag || std::sscanf(tag->get_attr("content", ""), " width = %5d", &width) != 1) return std::nullopt;
    return std::clamp(width, MIN_VIEWPORT_WIDTH, MAX_VIEWPORT_WIDTH);
}

Ref<BitmapData> WebPage::render(int width, int height) {
    lh::document& document = *host_->document;
    host_->view = {0, 0, width, height};
    // Judges the media queries again, so it must follow the new view and precede the layout.
    document.media_changed();
    document.render(width);

    // In a view 480 high, a page of 200 gives a picture of 480, one of 3000 gives 3000, and one of
    // 20000 is cut at 8192.
    const lh::position whole(0, 0, width,
                             std::min(std::max(document.height(), height), PagePainter::MAX_SIDE));
    auto picture = std::make_shared<BitmapData>(whole.width, whole.height, 0xffffffff);
    host_->canvas = picture.get();
    document.draw(0, 0, 0, &whole);
    host_->canvas = nullptr;
    return picture;
}

std::string WebPage::linkAt(Point point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    lh::position::vector changed;
    // Without this, a tap beside any link would return the one tapped before.
    host_->tappedLink.clear();
    // litehtml reports a click once press and release have both arrived. Page and window
    // coordinates are the same here, because the page is drawn whole and unscrolled.
    host_->document->on_lbutton_down(x, y, x, y, changed);
    host_->document->on_lbutton_up(x, y, x, y, changed);
    return host_->tappedLink;
}

}  // namespace tovaris
