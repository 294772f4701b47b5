#pragma once

#include "platform/html_page.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/renderers.h"

/// A web page inside the game's window, around its node. A finger or the wheel scrolls it, two fingers zoom, and a tap
/// follows a link. It starts hidden. A page that cannot be fetched never reports as loaded.
class WebView final : public NodeScript {
public:
    using PageHandler = std::function<void(const std::string& url)>;

    /// `size` is in design pixels.
    static Ref<WebView> create(NodeRef parent, Vec2 size);

    void load(const std::string& url);
    /// 0 to 100.
    int progress() const { return isLoaded ? 100 : 0; }
    void setVisible(bool visible) { face->setActive(visible); }

    void tick() override;

    PageHandler onPageStarted = [](const std::string&) {}, onPageLoaded = onPageStarted;

    NodeRef face, sheet;
    Ref<SpriteMask> mask;
    Ref<SpriteRenderer> paper, knob;

private:
    struct Press {
        int finger;
        Vec2 start;
        float startScroll;
        bool isDrag;
    };

    void receive();
    void layOut();
    NodeRef paint(const PageMark& mark) const;
    void scrollTo(float top);

    void followFinger(const Touch& touch);
    void followPinch(float span);
    void followLink(Vec2 point);
    /// Design pixels from the view's top left, y down.
    Vec2 toView(Vec2 screen) const;

    Vec2 size;
    std::optional<HttpCall> request;
    std::optional<HtmlPage> page;
    std::string address;
    bool isLoaded = false;

    List<PageMark> marks;
    /// A mark has a node only while it is in view, so a long page costs no more than a short one.
    List<NodeRef> painted;
    /// In design pixels.
    float scroll = 0;
    /// Design pixels to a page pixel.
    float zoom = 0;
    std::optional<Press> press;
    float pinchSpan = 0;
};
