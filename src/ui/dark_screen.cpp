/*
 * Dims the view with black fills kept in one small table of layers. Opening a layer by name
 * creates its fill, or finds the one in use, and marks it live; removal only clears that mark. The
 * per-frame step then moves each fade one notch and destroys a fill that reaches zero, which frees
 * its slot. Opening and stepping work out the nearest live depth again, so after a removal that
 * depth stands until the next step.
 */
#include "ui/dark_screen.h"

#include "platform/platform.h"
#include "tamlib/graphics.h"
#include "ui/button.h"

namespace {

constexpr int FADE_STEPS = 5;
constexpr float ALPHA_PER_STEP = 0.05f;
/// Beyond every edge of the view, so that a quake uncovers nothing.
constexpr float OVERHANG = 128;

Rect CoveredArea() {
    const Rect view = cameraView();
    return Rect::around(view.center(), view.size() + Vec2(2 * OVERHANG, 2 * OVERHANG));
}

NodeRef MakeFill(const std::string& name) {
    // The upper edge changes sign: an area from y -508 with height 1216 ends at 708, so the fill
    // starts at -708.
    const IntRect area = ToIntRect(CoveredArea());
    // Fills count y downward.
    return TamLib_Graphics::CreateFillObject(name, area.x, -(area.y + area.height), area.width, area.height, 0, 0, 0,
                                             0.01f);
}

Ref<buttonAction> AddButton(NodeRef fill) {
    const Rect area = CoveredArea();
    const Ref<BoxCollider> box = fill->add<BoxCollider>();
    box->size = area.size();
    box->offset = area.center();
    const Ref<buttonAction> button = fill->add<buttonAction>();
    button->enablePressAction = false;
    button->tapSound = SE_CANCEL;
    return button;
}

} // namespace

Ref<buttonAction> DarkScreen::EntryDarknessScreen(const std::string& name, float posZ, int tapAction) {
    for (Layer& layer : layers) {
        // A free slot keeps its last name, so the fill is tested as well.
        if (!layer.darknessScreen || layer.darknessScreenName != name) continue;
        Show(layer, posZ);
        return nullptr;
    }
    for (Layer& layer : layers) {
        if (layer.darknessScreen) continue;
        // A new layer starts at step 0, while a revived one goes on from the step it had.
        layer = {.darknessScreen = MakeFill(name), .darknessScreenName = name};
        Show(layer, posZ);
        // Only the sign of `tapAction` counts here; its value goes no further.
        return tapAction >= 0 ? AddButton(layer.darknessScreen) : nullptr;
    }
    return nullptr;
}

void DarkScreen::Show(Layer& layer, float posZ) {
    layer.darkScreenLive = true;
    layer.darknessPosZ = posZ;
    layer.darknessScreen->setActive(true);
    layer.darknessScreen->localPosition.z = posZ;
    ResetUnderLine();
}

void DarkScreen::RemoveDarknessScreen(const std::string& name, float /*underZ*/) {
    for (Layer& layer : layers)
        if (layer.darknessScreenName == name) layer.darkScreenLive = false;
}

void DarkScreen::RemoveAllDarknessScreen() {
    for (Layer& layer : layers) layer.darkScreenLive = false;
}

void DarkScreen::ResetUnderLine() {
    buttonUnderLineNow = 0;
    for (const Layer& layer : layers)
        if (layer.darknessScreen && layer.darkScreenLive)
            buttonUnderLineNow = std::min(buttonUnderLineNow, layer.darknessPosZ);
}

void DarkScreen::sProcDarkScreen() {
    for (Layer& layer : layers) {
        if (!layer.darknessScreen) continue;
        int& step = layer.darkScreenLiveTime;
        // Five steps of 0.05 end at alpha 0.25. A full layer that is removed is destroyed in the
        // fifth frame.
        step = std::clamp(step + (layer.darkScreenLive ? 1 : -1), 0, FADE_STEPS);
        if (step == 0)
            Destroy(std::exchange(layer.darknessScreen, nullptr));
        else
            layer.darknessScreen->get<MeshRenderer>()->color = {0, 0, 0, step * ALPHA_PER_STEP};
    }
    ResetUnderLine();
}
