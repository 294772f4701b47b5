/*
 * Reads the running scene to tell what shows, which nodes a step means and where a finger could
 * press them. Target::matches filters and sorts the active nodes; reachFor then finds the button
 * that belongs to a node and answers with a tap point, a scroll or the obstacle. While a
 * SystemOverlay is on top, reachFor and tappables look at nothing else. Results hold for the
 * current frame, since each call walks the scene again and nothing is kept here in between.
 */
#include "playthrough/screen.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/display.h"
#include "platform/system_overlay.h"
#include "room/entry_phases.h"
#include "ui/button.h"
#include "ui/drag_board.h"

namespace {

// A name's position plus detail::LOWEST_ENUMERATOR is the button id. Target and describeTappable
// both convert through that offset, so they must change together.
constexpr auto BUTTON_NAMES = detail::enumeratorNames<gButtonID>(std::make_integer_sequence<int, GM_BTN_LENGTH + 1>());
/// Shares of a button's size from its centre, tried in turn when something lies over part of it.
constexpr Table<float, 5> TAP_OFFSETS{0, -0.25f, 0.25f, -0.42f, 0.42f};
/// A button with less than this showing is scrolled to first.
constexpr float SMALLEST_SLIVER = 40;

std::string squeezed(std::string_view text) {
    // The full-width space takes several bytes in UTF-8, so it is replaced as a string; the filter
    // below works on single bytes.
    std::string result = replaceAll(std::string(text), "　", "");
    std::erase_if(result, [](char c) { return c == ' ' || c == '\n'; });
    return result;
}

// Rich text is rebuilt from the laid-out glyphs, which leaves the tags out. Text without a `<` has
// no tags to lose and needs no layout.
std::string plainText(const Label& label) {
    if (!label.richText || label.text.find('<') == std::string::npos) return label.text;
    std::u32string shown;
    for (const PlacedGlyph& glyph : label.layout().glyphs) shown += glyph.character;
    return toUtf8(shown);
}

// A node comes before its children, and an inactive or dying node leaves out its whole subtree.
void collectActive(NodeRef node, List<NodeRef>& nodes) {
    if (!node->activeSelf() || node->isDying()) return;
    nodes.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) collectActive(node->child(i), nodes);
}

List<NodeRef> activeNodes() {
    List<NodeRef> nodes;
    for (const NodeRef& root : engine().scene.roots()) collectActive(root, nodes);
    return nodes;
}

// Goes by the draw list for the current camera view rather than by active nodes. The pointers
// belong to the scene, so they should be used before the game runs on.
List<const Label*> visibleLabels() {
    List<const Label*> labels;
    for (const DrawItem& item : buildDrawList(engine().scene, cameraView()).items)
        if (const auto* label = dynamic_cast<const Label*>(item.renderer)) labels.push_back(label);
    return labels;
}

bool hears(const buttonAction& button) {
    return button.hasBegun() && button.isButtonActive && !button.IsDeaf(button.node->position().z);
}

Rect toRect(const IntRect& area) {
    const Vec2 corner(area.x, area.y), size(area.width, area.height);
    return {corner.x, corner.y, size.x, size.y};
}

// colRect is used as it stands, in the same coordinates as the camera view; only the other types
// are placed around their node's position, as a square in place of a circle.
Rect wholeArea(const buttonAction& button) {
    const bool isBox = button.bType == buttonAction::BOX || button.bType == buttonAction::BOX_TOUCH;
    return isBox ? toRect(button.colRect) : Rect::around(button.node->position().xy(), {button.radius, button.radius});
}

Rect windowOf(const buttonAction& button) {
    return button.isClipping ? toRect(button.clipRect).intersection(cameraView()) : cameraView();
}

List<Ref<buttonAction>> hearingButtons() {
    List<Ref<buttonAction>> buttons;
    for (const NodeRef& node : activeNodes())
        if (const Ref<buttonAction> button = node->get<buttonAction>(); button && hears(*button))
            buttons.push_back(button);
    return buttons;
}

/// Another button at that point that could win over this one.
Ref<buttonAction> rivalAt(Vec2 point, Ref<buttonAction> button, const List<Ref<buttonAction>>& buttons, float margin) {
    // A smaller z is nearer the front. For two buttons at z 5, a margin of 0.001 makes the other a
    // rival (5 < 5.001), while -0.001 does not (5 < 4.999). A button clipped away at the point is
    // no rival.
    for (const Ref<buttonAction>& other : buttons)
        if (other != button && wholeArea(*other).intersection(windowOf(*other)).contains(point) &&
            other->node->position().z < button->node->position().z + margin)
            return other;
    return nullptr;
}

Reach reachButton(Ref<buttonAction> button, const List<Ref<buttonAction>>& buttons) {
    // Starts out as Blocked, so each path that leaves the kind alone reports its obstacle.
    Reach reach{.taker = button->node};
    if (!hears(*button)) {
        reach.obstacle = button->isButtonActive ? "it is behind a backdrop or a message" : "it is greyed out";
        return reach;
    }
    const Rect whole = wholeArea(*button), window = windowOf(*button), shown = whole.intersection(window);
    reach.point = window.center();
    // The drag that would bring the button's centre to the middle of its window: with the window's
    // centre at y 0 and the button's at y -300, it is 300 upwards.
    reach.scrollBy = window.center() - whole.center();
    // A button 100 wide needs 39 showing, but one that is 20 wide needs only 19; without the min,
    // a button smaller than a sliver could never be tapped.
    if (shown.width < std::min(SMALLEST_SLIVER, whole.width) - 1 ||
        shown.height < std::min(SMALLEST_SLIVER, whole.height) - 1) {
        reach.kind = Reach::Scroll;
        reach.obstacle = "it cannot be scrolled into view";
        return reach;
    }
    // First a point that is clearly its own, then one that it shares with buttons at the same depth.
    for (const float margin : {0.001f, -0.001f})
        for (const float dy : TAP_OFFSETS)
            for (const float dx : TAP_OFFSETS) {
                // The offsets are shares of the part that shows, not of the whole button, so each
                // point stays inside the window. The centre comes first; at 100 wide, an offset of
                // -0.25 is 25 left of it.
                const Vec2 point = shown.center() + shown.size() * Vec2(dx, dy);
                const Ref<buttonAction> rival = rivalAt(point, button, buttons, margin);
                if (!rival) return {Reach::Tap, point, {}, button->node};
                // Overwritten at each point, so if no point is free the message names the last
                // rival found.
                reach.obstacle = "it is covered by " + describeTappable(rival->node);
            }
    // The room can be dragged out from under the buttons that lie over it.
    if (button->node->getInParents<DrugBoard>() && reach.scrollBy.length() > SMALLEST_SLIVER)
        reach.kind = Reach::Scroll;
    return reach;
}

// Looks on the node, then below it, then above it, and last among buttons that merely lie under a
// caption. The first three may return a button that does not hear taps; reachButton then gives the
// reason instead of the node counting as no button at all.
Ref<buttonAction> buttonOf(NodeRef node, const List<Ref<buttonAction>>& buttons) {
    if (const Ref<buttonAction> own = node->get<buttonAction>()) return own;
    const Ref<Label> label = node->get<Label>();
    for (const Ref<buttonAction>& below : node->getAllInChildren<buttonAction>())
        if (below->node->activeInHierarchy()) return below;
    if (const Ref<buttonAction> above = node->getInParents<buttonAction>()) return above;

    // A caption may lie on a button without being its child.
    Ref<buttonAction> nearest;
    // The caption's centre must lie on the button and their depths differ by less than 1.5. The
    // back screen and buttons without an id are left out, as a caption lying over one of those is
    // not its label.
    for (const Ref<buttonAction>& button : buttons)
        if (label && button->gBtnID != BTN_BACKSCREEN && button->gBtnID != BTN_NONE &&
            wholeArea(*button).contains(label->bounds().center()) &&
            std::abs(button->node->position().z - node->position().z) < 1.5f)
            nearest = button;
    return nearest;
}

Reach reachOverlay(NodeRef node, Ref<SystemOverlay> overlay) {
    const Ref<Collider> collider = node->getInParents<Collider>();
    // An overlay on top takes all input, so a node outside it is blocked even if a button of the
    // game lies there.
    if (node->getInParents<SystemOverlay>() != overlay || !collider)
        return {.obstacle = overlay->node->name + " has the input"};
    return {Reach::Tap, collider->bounds().center(), {}, collider->node};
}

} // namespace

std::string inCurrentLanguage(const std::string& text) {
    const std::size_t bar = text.find(" | ");
    // The separator is three bytes long, hence the 3: `はい | Yes` splits into `はい` and `Yes`.
    return bar == text.npos ? text : Text{text.substr(0, bar), text.substr(bar + 3)}.str();
}

bool containsText(std::string_view whole, std::string_view part) {
    return squeezed(whole).find(squeezed(part)) != std::string::npos;
}

// `spelled` keeps the full form for messages while `name` loses its suffix. Copying it here relies
// on `spelled` being declared before `name`.
Target::Target(std::string description) : spelled(std::move(description)), name(spelled) {
    // `"OK"#2` ends in a digit, so the ordinal is 2 and `"OK"` remains. `"No #1"` ends in a quote,
    // so its `#` belongs to the text.
    if (const std::size_t hash = name.rfind('#'); hash != name.npos && !name.ends_with('"')) {
        ordinal = std::stoi(name.substr(hash + 1));
        name.resize(hash);
    }
    if (name.starts_with('"')) {
        text = name.substr(1, name.size() - 2);
    } else if (name.starts_with("BTN_")) {
        const std::size_t colon = name.find(':');
        const auto found = std::ranges::find(BUTTON_NAMES, name.substr(0, colon));
        if (found == BUTTON_NAMES.end()) throw std::runtime_error("there is no button id " + name);
        buttonId = static_cast<int>(found - BUTTON_NAMES.begin()) + detail::LOWEST_ENUMERATOR;
        if (colon != name.npos) buttonValue = std::stoi(name.substr(colon + 1));
    }
}

bool Target::names(const SceneNode& node) const {
    if (text) {
        const Ref<Label> label = node.get<Label>();
        return label && label->enabled && containsText(plainText(*label), inCurrentLanguage(*text));
    }
    if (buttonId) {
        const Ref<buttonAction> button = node.get<buttonAction>();
        // Without a value in the target, value_or compares the button's value with itself, so any
        // value matches.
        return button && button->gBtnID == *buttonId && button->gBtnValue == buttonValue.value_or(button->gBtnValue);
    }
    // "a/b" is a node b anywhere below a node a.
    std::string_view rest = name;
    // Reads the path from its end. For `a/b`, the node must be `b`; then ancestors are climbed,
    // each one that matches removes its part and the others are skipped, so a node `x` between the
    // two does no harm. The path is met once nothing is left.
    const auto lastPart = [&rest] { return rest.substr(rest.rfind('/') + 1); };
    if (node.name != lastPart()) return false;
    for (const SceneNode* above = &node; above && !rest.empty(); above = above->parent().get())
        if (above->name == lastPart()) rest.remove_suffix(std::min(rest.size(), above->name.size() + 1));
    return rest.empty();
}

List<NodeRef> Target::matches() const {
    List<NodeRef> found = activeNodes();
    std::erase_if(found, [this](const NodeRef& node) { return !names(*node); });
    if (buttonId) {
        // Buttons behind a backdrop share their ids with those in front, and are not meant.
        const auto isDeaf = [](const NodeRef& node) { return node->get<buttonAction>()->IsDeaf(node->position().z); };
        std::erase_if(found, isDeaf);
    }
    // Exact texts come before partial ones, then higher nodes, then those further left. Heights
    // are rounded so that a row stays a row: 10.3 and 9.8 both become 10, and x decides. Without a
    // text, the label is not touched, since the node may have none.
    std::ranges::stable_sort(found, {}, [this](const NodeRef& node) {
        const bool isPartial = text && squeezed(plainText(*node->get<Label>())) != squeezed(inCurrentLanguage(*text));
        return std::tuple(isPartial, -std::lround(node->position().y), node->position().x);
    });
    if (ordinal == 0) return found;
    // An ordinal beyond the matches gives an empty list, the same as a target that is not there,
    // so callers can wait for it to appear.
    return found.has(ordinal - 1) ? List<NodeRef>{found[ordinal - 1]} : List<NodeRef>();
}

bool Target::isVisible() const {
    // The message window's text is read separately and has no node among the matches, so a text
    // can be visible without being a target to tap.
    return !matches().empty() || (text && containsText(messageText(), inCurrentLanguage(*text)));
}

Reach reachFor(NodeRef node) {
    if (const Ref<SystemOverlay> overlay = SystemOverlay::top()) return reachOverlay(node, overlay);
    const List<Ref<buttonAction>> buttons = hearingButtons();
    if (const Ref<buttonAction> button = buttonOf(node, buttons)) return reachButton(button, buttons);
    // A collider without a button still takes a tap, but the result carries no taker.
    if (const Ref<Collider> collider = node->get<Collider>()) return {Reach::Tap, collider->bounds().center()};
    return {.obstacle = node->path() + " is not on a button"};
}

List<Reach> tappables() {
    List<Reach> found;
    if (const Ref<SystemOverlay> overlay = SystemOverlay::top()) {
        for (const Ref<Collider>& collider : overlay->node->getAllInChildren<Collider>())
            if (collider->node->activeInHierarchy()) found.push_back(reachOverlay(collider->node, overlay));
        return found;
    }
    const List<Ref<buttonAction>> buttons = hearingButtons();
    // Buttons that would first need a scroll are left out, and so are those without an id.
    for (const Ref<buttonAction>& button : buttons)
        if (const Reach reach = reachButton(button, buttons); reach.kind == Reach::Tap && button->gBtnID != BTN_NONE)
            found.push_back(reach);
    return found;
}

Vec2 idlePoint() {
    List<Rect> areas;
    for (const NodeRef& node : activeNodes())
        if (const Ref<buttonAction> button = node->get<buttonAction>(); button && button->gBtnID != BTN_NONE)
            areas.push_back(wholeArea(*button).intersection(windowOf(*button)));

    List<Vec2> candidates;
    for (const float y : {-0.3f, -0.15f, 0.f, 0.15f, 0.3f})
        for (const float x : {0.f, -0.25f, 0.25f, -0.49f})
            candidates.push_back(cameraView().center() + cameraView().size() * Vec2(x, y));
    // Tries 20 points and takes the first with the fewest buttons over it, so the result may still
    // lie on a button when no point is free. Deaf buttons count as well, because the areas come
    // from all active nodes.
    return std::ranges::min(candidates, {}, [&](Vec2 point) {
        return std::ranges::count_if(areas, [point](const Rect& area) { return area.contains(point); });
    });
}

std::string describeTappable(NodeRef taker) {
    std::string line = (taker->parent() ? taker->parent()->name + "/" : "") + taker->name;
    if (const Ref<buttonAction> button = taker->get<buttonAction>())
        line += fmt::format(" {}:{}", BUTTON_NAMES.at(button->gBtnID - detail::LOWEST_ENUMERATOR), button->gBtnValue);
    for (const Ref<Label>& label : taker->getAllInChildren<Label>())
        if (label->node->activeInHierarchy() && !label->text.empty())
            return fmt::format("{} \"{}\"", line, replaceAll(plainText(*label), "\n", " "));
    return line;
}

List<std::string> visibleTexts() {
    List<std::string> texts;
    for (const Label* label : visibleLabels()) texts.push_back(plainText(*label));
    return texts;
}

bool isRoomIdle() {
    // GM is tested first, so this can be asked before the game manager exists and then answers
    // false.
    return GM && GM->nowGameEvent == MAINROOM && GM->eventPhase == ROOM_IDLE && GP::gEvt->activeEventCount == 0 &&
           !GP::gMes->isActive && !GM->isNonReset && GP::gFad->screenBlackNow[0] == 0;
}

std::string messageText() {
    std::string text;
    if (!GP::gMes || !GP::gMes->isDraw) return text;
    // Rows are joined with a space, which containsText ignores, so a sentence that wraps over two
    // rows is still found.
    for (int row = 0; row < GP::gMes->rowMax; ++row) text += GP::gMes->dispString(row) + " ";
    return text;
}

std::optional<std::string> findMissingGlyph() {
    for (const Label* label : visibleLabels())
        for (const PlacedGlyph& glyph : label->layout().glyphs)
            if (!label->layout().font->hasGlyph(glyph.character))
                return fmt::format("U+{:04X} in \"{}\"", static_cast<unsigned>(glyph.character), label->text);
    return std::nullopt;
}

bool isRoomUp() {
    // Needs GM to exist, unlike isRoomIdle. It also asks for less: events, messages and other
    // phases of the room may be going on.
    return GM->nowGameEvent == MAINROOM && !GM->isNonReset && GP::gFad->screenBlackNow[0] == 0;
}

bool isLoadingHeld() {
    return GM->nowGameEvent == START_LOADING && (!tappables().empty() || !messageText().empty());
}
