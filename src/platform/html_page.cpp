/*
 * Lays out HTML with litehtml and turns its drawing calls into a flat list of PageMarks instead of
 * painting. Document passes itself to litehtml as the container, so litehtml calls back into
 * MarkCollector for font metrics, text widths and the viewport while it lays out, and for fills
 * and text while it draws. These gather in two lists, which layOut joins and empties. Height and
 * link lookups rest on the last render, so layOut has to come before them. Gumbo serves only to
 * measure nesting before a page is built.
 */
#include "platform/html_page.h"

#include "platform/font.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gumbo.h>
#include <litehtml/litehtml.h>

namespace {

constexpr int DEFAULT_FONT_SIZE = 16, LARGEST_FONT_SIZE = 100, BOLD_WEIGHT = 600, PIXELS_PER_INCH = 96;
/// In font sizes, as a Label has them.
constexpr float LINE_HEIGHT = 1.25f, DESCENT = 0.275f;

constexpr int MOST_TAGS = 10'000, DEEPEST_NESTING = 100;

struct PageFont {
    float size;
    bool bold, underlined;
};

Rect toRect(const litehtml::position& area) {
    const Vec2 corner(area.x, area.y), size(area.width, area.height);
    return {corner.x, corner.y, size.x, size.y};
}

Color toColor(litehtml::web_color color) {
    return Color::fromBytes(color.red, color.green, color.blue, color.alpha);
}

// Counts `depth` down on the way into the tree and stops at 0, so the check itself recurses no
// further than the limit. With depth 1, an element that holds another element is too deep, while
// one that holds only text is not.
bool isDeeperThan(const GumboNode& node, int depth) {
    if (node.type != GUMBO_NODE_ELEMENT) return false;
    const GumboVector& children = node.v.element.children;
    return depth == 0 || std::any_of(children.data, children.data + children.length, [=](const void* child) {
               return isDeeperThan(*static_cast<const GumboNode*>(child), depth - 1);
           });
}

/// Answers the layout's questions from the default font, and collects what it draws.
class MarkCollector : public litehtml::document_container {
protected:
    Vec2 viewport;
    List<PageMark> fills, texts;
    std::string clickedLink;

private:
    using position = litehtml::position;
    using uint_ptr = litehtml::uint_ptr;
    using Handler = std::function<void(const char*)>;

    /// A font's handle is its place in `fonts` plus one, since 0 stands for none.
    const PageFont& fontOf(uint_ptr handle) const { return fonts[static_cast<int>(handle) - 1]; }

    // Size 16 gives height 20, descent 4 (from 4.4), ascent 16 and x-height 8. The ascent is what
    // the rounded height and descent leave, so the two parts add up to the height exactly. The
    // size after the push is the new font's place plus one, which makes it the handle.
    uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                         litehtml::font_metrics* metrics) override {
        const auto pixels = static_cast<float>(std::clamp(size, 1, LARGEST_FONT_SIZE));
        fonts.push_back({pixels, weight >= BOLD_WEIGHT, (decoration & litehtml::font_decoration_underline) != 0});
        metrics->height = static_cast<int>(std::lround(pixels * LINE_HEIGHT));
        metrics->descent = static_cast<int>(std::lround(pixels * DESCENT));
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = static_cast<int>(pixels / 2);
        return fonts.size();
    }

    int text_width(const char* text, uint_ptr font) override {
        // Rounded up, so that a box in whole pixels is not narrower than its text.
        return static_cast<int>(std::ceil(Font::named("").width(text, fontOf(font).size)));
    }

    /// Japanese has no spaces to break at.
    void split_text(const char* text, const Handler& onWord, const Handler& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(toUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t character : toUtf32(text)) {
            const bool isSpace = character <= ' ';
            // A space, tab or other control character ends the word and is then reported by
            // itself. Elsewhere a word ends only where mayBreakBetween allows it, and the
            // character at hand starts the next one.
            if (isSpace || (!word.empty() && mayBreakBetween(word.back(), character))) endWord();
            isSpace ? onSpace(std::string(1, static_cast<char>(character)).c_str()) : word.push_back(character);
        }
        // The last word has no character after it to end it.
        endWord();
    }

    /// Words come one by one, and are joined into lines again.
    void draw_text(uint_ptr, const char* text, uint_ptr handle, litehtml::web_color color,
                   const position& at) override {
        const PageFont& font = fontOf(handle);
        const Rect area = toRect(at);
        // A word joins the last mark only if font, colour and top agree and it starts exactly
        // where that mark ends. After a mark from x 10 with width 30, a word at x 40 is joined,
        // and one at x 41 starts a new mark.
        const bool goesOn = !texts.empty() && handle == lastFont && texts.back().color == toColor(color) &&
                            texts.back().area.y == area.y && texts.back().area.max().x == area.x;
        // Starts with width 0, because the lines below add the width of the first word as they do
        // for later ones.
        if (!goesOn) texts.push_back({{area.x, area.y, 0, area.height}, toColor(color), "", font.size, font.bold});
        texts.back().text += text;
        texts.back().area.width += area.width;
        lastFont = handle;
        if (font.underlined) fill({area.x, area.max().y - 1, area.width, 1}, color);
    }

    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        fill(toRect(marker.pos), marker.color);
    }
    void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
        fill(toRect(paint.is_root ? paint.clip_box : paint.border_box), paint.color);
    }
    void draw_borders(uint_ptr, const litehtml::borders& borders, const position& at, bool) override {
        // Styles past "hidden" are all drawn as solid bars, so a dotted border looks like a plain
        // one. Sides of no width are dropped by fill.
        const auto edge = [this](const litehtml::border& side, const position& area) {
            if (side.style > litehtml::border_style_hidden) fill(toRect(area), side.color);
        };
        edge(borders.top, {at.x, at.y, at.width, borders.top.width});
        edge(borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width});
        edge(borders.left, {at.x, at.y, borders.left.width, at.height});
        edge(borders.right, {at.right() - borders.right.width, at.y, borders.right.width, at.height});
    }
    void fill(const Rect& area, litehtml::web_color color) {
        if (!area.empty() && color.alpha > 0) fills.push_back({area, toColor(color)});
    }

    // Only notes the target; linkAt picks it up once the simulated click is over.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clickedLink = url; }
    void get_client_rect(position& client) const override {
        client = {0, 0, static_cast<int>(viewport.x), static_cast<int>(viewport.y)};
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport.x);
        media.height = media.device_height = static_cast<int>(viewport.y);
        media.resolution = PIXELS_PER_INCH;
    }
    void get_language(std::string& language, std::string&) const override { language = Text{"ja", "en"}; }
    // Multiplies before dividing to keep precision in whole numbers: 12 points are 16 pixels, and
    // 10 points are 13.
    int pt_to_px(int points) const override { return points * PIXELS_PER_INCH / 72; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "default"; }

    // What this view does without.
    void delete_font(uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves the making of the element to litehtml.
        return nullptr;
    }

    List<PageFont> fonts;
    uint_ptr lastFont = 0;
};

} // namespace

class HtmlPage::Document final : MarkCollector {
public:
    explicit Document(const std::string& html) {
        // The master sheet has to be in the context before the page is created from it.
        context.load_master_stylesheet(resources::text("Web/default.css").value().c_str());
        page = litehtml::document::createFromUTF8(html.c_str(), this, &context);
    }

    List<PageMark> layOut(Vec2 size) {
        // Set first, since the calls below ask the container for the viewport.
        viewport = size;
        page->media_changed();
        page->render(static_cast<int>(size.x));
        // The clip covers the taller of page and viewport, so marks below the visible part are
        // collected too. A page 2000 high in a view of 480 is drawn to 2000, and one 300 high to
        // 480.
        const litehtml::position whole(0, 0, static_cast<int>(size.x), static_cast<int>(std::max(height(), size.y)));
        page->draw(0, 0, 0, &whole);
        // Fills go before texts, so no background or underline covers a letter. Emptying both
        // lists keeps the next layout from repeating these marks or joining words to them.
        std::ranges::move(std::exchange(texts, {}), std::back_inserter(fills));
        return std::exchange(fills, {});
    }

    float height() const { return static_cast<float>(page->height()); }

    // Plays a press and a release at the point, which makes litehtml report the link there through
    // on_anchor_click. Leaving with the mouse afterwards clears the hover state, and the exchange
    // keeps this target out of the next call.
    std::string linkAt(Vec2 point) {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        litehtml::position::vector ignored;
        page->on_lbutton_down(x, y, x, y, ignored);
        page->on_lbutton_up(x, y, x, y, ignored);
        page->on_mouse_leave(ignored);
        return std::exchange(clickedLink, {});
    }

private:
    // Declared before `page` so that it outlives it, as the page is created with a pointer to it.
    litehtml::context context;
    litehtml::document::ptr page;
};

bool HtmlPage::isManageable(const std::string& html) {
    // The cheap count comes first and bounds what is parsed. Closing tags count too, so "<p>a</p>"
    // counts as two.
    if (std::ranges::count(html, '<') > MOST_TAGS) return false;
    GumboOutput* tree = gumbo_parse(html.c_str());
    const bool isTooDeep = isDeeperThan(*tree->root, DEEPEST_NESTING);
    gumbo_destroy_output(&kGumboDefaultOptions, tree);
    return !isTooDeep;
}

HtmlPage::HtmlPage(const std::string& html) : document(std::make_unique<Document>(html)) {}

// Defined here because the unique_ptr can only delete Document where that class is complete.
HtmlPage::~HtmlPage() = default;

List<PageMark> HtmlPage::layOut(Vec2 viewport) {
    return document->layOut(viewport);
}

float HtmlPage::height() const {
    return document->height();
}

std::string HtmlPage::linkAt(Vec2 point) {
    return document->linkAt(point);
}
