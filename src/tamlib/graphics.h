#pragma once

#include "platform/label.h"

#include <functional>

constexpr int DESIGN_WIDTH = 1080;
constexpr int DESIGN_HEIGHT = 1920;

/// Immediate-mode drawing on the retained scene. A draw call shows the pooled node that already has exactly that look,
/// so a frame like the last one makes no node and lays out no text.
class TamLib_Graphics final : public NodeScript {
public:
    static constexpr int graObjMax = 700;
    /// Text is drawn this much smaller than stringWidth measures it.
    static constexpr float DRAWN_TEXT_SCALE = 0.96f;

    /// Loads the fonts and measures the screen, so that the boot's own frame can already be drawn.
    void wake() override;
    /// Once a frame, before any drawing: hides what the last frame drew and destroys what it did not.
    void ResetObject();

    /// Each 0 to 255.
    void setColor(int red, int green, int blue, int alpha = 255);
    void setAlpha(int alpha) { setColor(pRed, pGreen, pBlue, alpha); }
    /// After pRed and its fellows were written directly.
    void setNowColor() { pColor = Color::fromBytes(pRed, pGreen, pBlue, pAlpha); }
    void setFontSize(int size) { pFontSize = size; }

    /// (x, y) is the top-left corner, from the centre of the screen with y running down.
    void fillRect(float x, float y, float w, float h);
    void fillAll();
    /// The same rectangle as a node of the caller's own, with a MeshRenderer.
    static NodeRef CreateFillObject(const std::string& objName, float x, float y, float w, float h, float col_r,
                                    float col_g, float col_b, float col_a);
    /// Outlines for the hit areas of scene objects: a box in their pixels, a circle in world units.
    void drawRect(float x, float y, float w, float h);
    void drawCircle(float x, float y, float rd);

    /// (x, y) counts from the top left of the design screen. Returns the drawn width; 0 when the pool is full.
    int drawString(const std::string& str, int x, int y, TextAnchor anchor, NodeRef parentObj = nullptr);
    /// The width that drawString would give the text now.
    int drawnWidth(std::string_view str) const;
    /// In the main font.
    float stringWidth(std::string_view str, int size) const;

    /// The pool entry whose node shows exactly that look, or -1. On the way it finds the first empty entry, which it
    /// leaves in `nextGraObjNum` (-1 when the pool is full).
    int SearchGraObj(std::string_view objName);
    /// The first empty entry from `index` on, or -1.
    int SearchNextGraObj(int index) const;

    /// How far a camera that is not centred rises on a very tall screen, in design pixels.
    float cameraRise() const { return std::max(orgY - MAX_BOTTOM_MARGIN, 0.f); }

    /// Half the extra design height of a tall screen.
    float orgY = 0;
    /// The visible design area, and the device pixels to one design pixel.
    float screenWidth = DESIGN_WIDTH, screenHeight = DESIGN_HEIGHT, screenScale = 1;
    /// cameraRise in device pixels.
    float cameraAddY = 0;

    /// Text is drawn in the sub font, bold.
    bool isFontSub = false;
    int pFontSize = 64;
    int pRed = 0, pGreen = 0, pBlue = 0, pAlpha = 255;
    Color pColor{0, 0, 0};
    /// The sorting order of all that is drawn.
    int graphicLayer = 1;
    /// Left by the last SearchGraObj.
    int nextGraObjNum = -1;

private:
    static constexpr float MAX_BOTTOM_MARGIN = 160;

    /// An entry is empty while it has no node: never drawn, destroyed, or gone with its scene or window.
    struct Drawn {
        Ref<Renderer> renderer;
        int width = 0;
        std::string name;
    };

    void measureScreen();
    /// Null when the look is new and the pool is full.
    const Drawn* show(std::string_view shape, float depthStep, const std::function<Drawn(const std::string&)>& make);
    void drawLine(std::string_view shape, const List<Vec2>& points);

    const Font* mainfont = nullptr;
    const Font* subFont = nullptr;
    Table<Drawn, graObjMax> graObj;
    int drawGOCount = 0;
};
