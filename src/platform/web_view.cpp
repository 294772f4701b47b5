/*
 * Fetches a web page, lays it out as marks and shows the part in view as nodes. load() starts the
 * request, tick() polls it, and receive() parses the reply and lays it out. Scrolling moves one
 * sheet under a mask and makes or destroys nodes at its edges, while a new zoom lays the whole
 * page out again. `marks` and `painted` run in parallel, and layOut() renews both together.
 */
#include "platform/web_view.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/node_template.h"
#include "platform/script_type.h"
#include "platform/url.h"

SCRIPT_TYPE(WebView, NodeScript) {
    STORED(face, sheet, mask, paper, knob);
}

namespace {

/// A page's usual 16-pixel text is then as large as the game's own.
constexpr float SMALLEST_ZOOM = 2.4f, LARGEST_ZOOM = 5;
constexpr float WHEEL_STEP = 120, DRAG_SLACK = 24, SHORTEST_KNOB = 60;
/// Marks come into view in any order, so their depth has to keep the page's.
constexpr float SHEET_DEPTH = 0.25f;

} // namespace

Ref<WebView> WebView::create(NodeRef parent, Vec2 size) {
    const Ref<WebView> view = NodeTemplate::load("Prefabs/Platform/WebView")->instantiate(parent)->get<WebView>();
    view->size = view->mask->size = view->paper->size = size;
    // Puts the sheet's origin at the view's left edge, so that a mark's x can be used as it is.
    view->sheet->localPosition.x = -size.x / 2;
    view->knob->node->localPosition.x = (size.x - view->knob->drawnSize().x) / 2;
    view->zoom = SMALLEST_ZOOM;
    return view;
}

void WebView::load(const std::string& url) {
    isLoaded = false;
    // Replaces a request still under way. The old page stays in view and usable until the new one
    // has arrived.
    request.emplace(HttpRequest{.url = url, .followsRedirects = true});
    onPageStarted(url);
}

void WebView::tick() {
    if (request && request->poll()) receive();
    // Comes after the poll, so a hidden view still finishes loading but takes no input.
    if (!page || !face->activeSelf()) return;

    const Input& input = engine().input;
    const List<Touch>& touches = input.touches();
    if (input.wheel() != 0) scrollTo(scroll - input.wheel() * WHEEL_STEP);
    if (touches.count() == 1) followFinger(touches[0]);
    // Called with 0 whenever there are not exactly two touches, so that the next pinch starts
    // afresh.
    followPinch(touches.count() == 2 ? (touches[0].position - touches[1].position).length() : 0);
}

void WebView::receive() {
    const HttpReply reply = request->reply();
    // Cleared before the handler at the end runs. Done later, it would drop a request that the
    // handler starts through load().
    request.reset();
    if (!reply.ok()) return Log("The page did not load: {}", reply.error);
    if (!HtmlPage::isManageable(reply.body)) return Log("The page is too much for this view");
    address = reply.url;
    page.emplace(reply.body);
    scroll = 0;
    press.reset();
    layOut();
    isLoaded = true;
    onPageLoaded(address);
}

void WebView::layOut() {
    for (const NodeRef& old : painted) Destroy(old);
    // The page is laid out in its own pixels: a view 960 wide at a zoom of 2.4 gives it 400.
    marks = page->layOut(size / zoom);
    painted.assign(marks.size(), nullptr);
    scrollTo(scroll);
}

NodeRef WebView::paint(const PageMark& mark) const {
    const NodeRef made = SceneNode::create("mark", sheet);
    Vec2 at = mark.area.center();
    Ref<Renderer> renderer;
    if (mark.text.empty()) {
        const Ref<SpriteRenderer> fill = made->add<SpriteRenderer>();
        fill->sprite = paper->sprite;
        fill->size = mark.area.size() * zoom;
        renderer = fill;
    } else {
        const Ref<Label> label = made->add<Label>();
        label->text = mark.text;
        label->richText = false;
        label->size = mark.fontSize * zoom;
        label->bold = mark.bold;
        label->anchor = TextAnchor::Left;
        // The layout rounds each word up to whole pixels; spread that over the line.
        const float slack = mark.area.width * zoom - label->preferredWidth();
        // Spacing is in hundredths of the font size. A slack of 12 over six letters of size 40
        // gives 5, which is 2 design pixels for each letter.
        label->characterSpacing = 100 * slack / label->size / static_cast<float>(toUtf32(mark.text).size());
        at.x = mark.area.x;
        renderer = label;
    }
    renderer->color = mark.color;
    renderer->mask = MaskInteraction::Inside;
    made->localPosition = {at.x * zoom, -at.y * zoom};
    return made;
}

void WebView::scrollTo(float top) {
    // Never less than the view, so that the upper limit of the clamp below does not fall under 0.
    const float height = std::max(page->height() * zoom, size.y);
    scroll = std::clamp(top, 0.f, height - size.y);
    sheet->localPosition.y = size.y / 2 + scroll;

    for (int i = 0; i < marks.count(); ++i) {
        const Rect& area = marks[i].area;
        if (area.max().y * zoom < scroll || area.y * zoom > scroll + size.y) {
            Destroy(std::exchange(painted[i], nullptr));
        } else if (!painted[i]) {
            painted[i] = paint(marks[i]);
            // Of four marks the first gets a quarter of the depth and the last all of it, whenever
            // each is painted.
            painted[i]->localPosition.z = -SHEET_DEPTH * static_cast<float>(i + 1) / static_cast<float>(marks.count());
        }
    }

    knob->enabled = height > size.y;
    if (!knob->enabled) return;
    // The knob's share of the view is the view's share of the page: 1000 of 4000 gives a knob of
    // 250. The division below needs the return above, which leaves out a page no taller than the
    // view.
    knob->setHeight(std::max(size.y * size.y / height, SHORTEST_KNOB));
    knob->node->localPosition.y = (size.y - knob->drawnSize().y) * (0.5f - scroll / (height - size.y));
}

void WebView::followFinger(const Touch& touch) {
    const Vec2 at = toView(touch.position);
    if (touch.phase == TouchPhase::Began) {
        press.reset();
        if (Rect{0, 0, size.x, size.y}.contains(at)) press = Press{touch.fingerId, at, scroll, false};
    }
    if (!press || press->finger != touch.fingerId) return;

    // Once a drag, always a drag: a finger that comes back to where it started does not count as a
    // tap.
    press->isDrag |= (at - press->start).length() > DRAG_SLACK;
    // Measured from where the press began and not from the last tick, so no error adds up.
    if (press->isDrag) scrollTo(press->startScroll + press->start.y - at.y);
    if (touch.phase == TouchPhase::Ended && !press->isDrag) followLink(at);
}

void WebView::followPinch(float span) {
    const float lastSpan = std::exchange(pinchSpan, span);
    // Ends the press, so a finger left over from a pinch neither scrolls nor taps until it touches
    // down anew.
    if (span > 0) press.reset();
    if (span == 0 || lastSpan == 0 || span == lastSpan) return;
    const float oldZoom = std::exchange(zoom, std::clamp(zoom * span / lastSpan, SMALLEST_ZOOM, LARGEST_ZOOM));
    // Keeps the same part of the page at the top: 480 at a zoom of 2.4 becomes 600 at 3. layOut()
    // then clamps it to the new height.
    scroll *= zoom / oldZoom;
    if (zoom != oldZoom) layOut();
}

void WebView::followLink(Vec2 point) {
    const std::string link = page->linkAt((point + Vec2(0, scroll)) / zoom);
    if (link.empty() || link.starts_with('#')) return;
    // An address that could not be resolved is empty and fails this test, as does a link with
    // another scheme such as "mailto:".
    if (const std::string url = resolveUrl(address, link); isWebAddress(url)) load(url);
}

Vec2 WebView::toView(Vec2 screen) const {
    const Vec2 local = node->worldTransform().inverse().point(screenToWorld(screen));
    return {local.x + size.x / 2, size.y / 2 - local.y};
}
