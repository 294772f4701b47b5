/*
 * Turns draw calls into pooled scene nodes that are found again by a name describing their look. A
 * frame starts with ResetObject; each draw call then goes through show, which finds or makes the
 * node, activates it and places it in front of the one before. The colour, font and layer set
 * beforehand go into the name as well as the node. wake has to run before any text is drawn or
 * measured, since it loads the fonts.
 */
#include "tamlib/graphics.h"

#include "platform/engine.h"
#include "platform/font.h"
#include "tamlib/node_tools.h"

#include <fmt/format.h>

namespace {

constexpr const char* MAIN_FONT = "Fonts/Corporate-Logo-Rounded";
constexpr const char* SUB_FONT = "Fonts/NotoSansJP-Regular";

// How much nearer each draw call lies than the one before.
constexpr float SHAPE_DEPTH_STEP = 0.01f;
constexpr float TEXT_DEPTH_STEP = 1;

constexpr float OUTLINE_WIDTH = 0.015f;
constexpr int CIRCLE_SEGMENTS = 50;

// The parts are truncated toward zero, so an x of 10.2 and one of 10.9 both give "x10" and share a
// pooled node.
std::string BoxShape(const char* kind, float x, float y, float w, float h) {
    return fmt::format("{}_x{}_y{}_w{}_h{}", kind, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                       static_cast<int>(h));
}

float WidestLine(const Font& font, std::string_view text, float size) {
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return font.width(text, size);
    return std::max(font.width(text.substr(0, lineEnd), size), WidestLine(font, text.substr(lineEnd + 1), size));
}

} // namespace

void TamLib_Graphics::wake() {
    measureScreen();
    mainfont = &Font::named(MAIN_FONT);
    subFont = &Font::named(SUB_FONT);
}

void TamLib_Graphics::measureScreen() {
    const Vec2 device = engine().screenSize();
    // The smaller ratio lets the whole design area fit. A 1080 x 2400 device gives scale 1,
    // screenHeight 2400 and orgY 240; a 1440 x 1920 one gives screenWidth 1440 and orgY 0.
    screenScale = std::min(device.x / DESIGN_WIDTH, device.y / DESIGN_HEIGHT);
    screenWidth = device.x / screenScale;
    screenHeight = device.y / screenScale;
    orgY = std::max(screenHeight - DESIGN_HEIGHT, 0.f) / 2;
    // cameraRise reads orgY, so this must come after it is set.
    cameraAddY = screenScale * cameraRise();
}

void TamLib_Graphics::ResetObject() {
    for (Drawn& entry : graObj) {
        if (!entry.renderer) continue;
        // A node still active was drawn in the last frame: it is only hidden, ready for reuse. One
        // already hidden went that whole frame unused and is destroyed, which leaves a gap in the
        // pool.
        const bool wasDrawn = entry.renderer->node->activeSelf();
        entry.renderer->node->setActive(false);
        if (wasDrawn) continue;
        Destroy(entry.renderer->node);
        entry = {};
    }
    drawGOCount = 0;
}

int TamLib_Graphics::SearchGraObj(std::string_view objName) {
    nextGraObjNum = -1;
    for (int index = 0; index < graObjMax; ++index) {
        const Drawn& entry = graObj[index];
        if (!entry.renderer) {
            // Only the first gap is noted, and the search goes on, since a match may lie behind
            // it.
            if (nextGraObjNum < 0) nextGraObjNum = index;
        } else if (entry.name == objName) {
            return index;
        }
    }
    return -1;
}

int TamLib_Graphics::SearchNextGraObj(int index) const {
    for (; index < graObjMax; ++index)
        if (!graObj[index].renderer) return index;
    return -1;
}

void TamLib_Graphics::setColor(int red, int green, int blue, int alpha) {
    pRed = red;
    pGreen = green;
    pBlue = blue;
    pAlpha = alpha;
    setNowColor();
}

const TamLib_Graphics::Drawn* TamLib_Graphics::show(std::string_view shape, float depthStep,
                                                    const std::function<Drawn(const std::string&)>& make) {
    // A node that is found again is not recoloured or rebuilt, so whatever changes the look has to
    // be in this name, here or through the shape.
    const std::string name = fmt::format("{}_r{}g{}b{}a{}_l{}", shape, pRed, pGreen, pBlue, pAlpha, graphicLayer);
    int index = SearchGraObj(name);
    if (index < 0) {
        // The failed search has already noted the first gap. If it noted none, the pool is full
        // and the second search returns -1 as well.
        index = nextGraObjNum >= 0 ? nextGraObjNum : SearchNextGraObj(0);
        if (index < 0) return nullptr;
        graObj[index] = make(name);
        graObj[index].name = name;
    }
    const Drawn& entry = graObj[index];
    Renderer& renderer = *entry.renderer;
    renderer.order = graphicLayer;
    renderer.node->setActive(true);
    // Adds only the distance still missing to the wanted depth, so a reused node does not drift
    // from frame to frame. The fourth call of a frame aims at -0.03 for a shape and at -3 for
    // text.
    renderer.node->localPosition.z += -depthStep * static_cast<float>(drawGOCount++) - renderer.node->position().z;
    return &entry;
}

void TamLib_Graphics::fillRect(float x, float y, float w, float h) {
    show(BoxShape("fillRect", x, y, w, h), SHAPE_DEPTH_STEP, [&](const std::string& name) {
        return Drawn{CreateFillObject(name, x, y, w, h, pColor.r, pColor.g, pColor.b, pColor.a)->get<Renderer>()};
    });
}

void TamLib_Graphics::fillAll() {
    // Reaches one unit past each edge and orgY further at the top, which is never less than
    // cameraRise. With screenHeight 2400 and orgY 240, y runs from -1441 to 1201.
    fillRect(-1 - screenWidth / 2, -1 - screenHeight / 2 - orgY, screenWidth + 2, screenHeight + 2 + orgY);
}

NodeRef TamLib_Graphics::CreateFillObject(const std::string& objName, float x, float y, float w, float h, float col_r,
                                          float col_g, float col_b, float col_a) {
    const Ref<MeshRenderer> quad = SceneNode::create(objName)->add<MeshRenderer>();
    // Negating y turns the caller's downward axis into the scene's upward one. The corners are top
    // left, top right, bottom left and bottom right, and both triangles share the diagonal from 0
    // to 3.
    quad->vertices = {{x, -y}, {x + w, -y}, {x, -(y + h)}, {x + w, -(y + h)}};
    quad->triangles = {0, 2, 3, 0, 1, 3};
    quad->color = {col_r, col_g, col_b, col_a};
    return quad->node;
}

void TamLib_Graphics::drawRect(float x, float y, float w, float h) {
    const float left = NodeTools::transBackScaleX(x), right = NodeTools::transBackScaleX(x + w);
    const float top = NodeTools::transBackScaleY(y), bottom = NodeTools::transBackScaleY(y + h);
    drawLine(BoxShape("drawRect", x, y, w, h),
             {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void TamLib_Graphics::drawCircle(float x, float y, float rd) {
    List<Vec2> points;
    // The 51st point, at a full turn, falls on the first and closes the circle.
    for (int i = 0; i <= CIRCLE_SEGMENTS; ++i) {
        const double angle = 2 * std::numbers::pi * i / CIRCLE_SEGMENTS;
        points.push_back({x + std::cos(angle) * rd, y + std::sin(angle) * rd});
    }
    drawLine(fmt::format("drawCircle_x{}_y{}_rd{}", x, y, rd), points);
}

void TamLib_Graphics::drawLine(std::string_view shape, const List<Vec2>& points) {
    show(shape, SHAPE_DEPTH_STEP, [&](const std::string& name) {
        const Ref<LineRenderer> line = SceneNode::create(name)->add<LineRenderer>();
        line->points = points;
        line->width = OUTLINE_WIDTH;
        line->color = pColor;
        return Drawn{line};
    });
}

int TamLib_Graphics::drawString(const std::string& str, int x, int y, TextAnchor anchor, NodeRef parentObj) {
    const std::string shape =
        fmt::format("text_{}x{}_y{}_anc{}_sz{}_sub{}", str, x, y, static_cast<int>(anchor), pFontSize, isFontSub);
    const Drawn* drawn = show(shape, TEXT_DEPTH_STEP, [&](const std::string& name) {
        const Ref<Label> label = SceneNode::create(name)->add<Label>();
        label->text = str;
        label->font = isFontSub ? SUB_FONT : MAIN_FONT;
        label->bold = isFontSub;
        label->size = static_cast<float>(pFontSize) * DRAWN_TEXT_SCALE;
        label->anchor = anchor;
        label->align = TextAlign::Center;
        label->richText = false;
        label->color = pColor;
        // Moves the origin from the top left to the centre and turns y upward: (540, 960) becomes
        // (0, 0), and (0, 0) becomes (-540, 960).
        label->node->localPosition = Vec3(x - DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2 - y);
        // The width is kept with the entry, so a reused text is not measured again.
        return Drawn{label, drawnWidth(str)};
    });
    if (!drawn) return 0;
    const NodeRef text = drawn->renderer->node;
    // The parent is not part of the name, so a reused node may still hang under another one.
    if (parentObj && text->parent() != parentObj) text->setParent(parentObj);
    return drawn->width;
}

int TamLib_Graphics::drawnWidth(std::string_view str) const {
    const Font& font = isFontSub ? *subFont : *mainfont;
    return static_cast<int>(WidestLine(font, str, static_cast<float>(pFontSize) * DRAWN_TEXT_SCALE));
}

float TamLib_Graphics::stringWidth(std::string_view str, int size) const {
    return WidestLine(*mainfont, str, static_cast<float>(size));
}
