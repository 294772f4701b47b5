/*
 * Feeds the engine's touches into the finger slots on each tick, and offers file loading, PNG
 * saving and text measuring as static helpers. `begin` has to switch touch on before a hit test
 * can pass. `tick` moves the slots and collects gestures, which become readable once `setClicked`
 * latches them. The picture helpers report failure through their result, while the
 * packaged-resource helper throws.
 */
#include "tamlib/system.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tamlib/graphics.h"
#include "tamlib/markup.h"

TamLib_System::TamLib_System() : IdCode(engine().settings.text("idCode.alphabet")) {}

void TamLib_System::tick() {
    const List<Touch>& touches = engine().input.touches();
    // A touch in its Ended phase is still in the list, so the last finger to lift counts as the
    // only one and clears every occupied slot.
    const bool isOnlyFinger = touches.count() == 1;
    for (const Touch& touch : touches) {
        const Vec2 point = screenToWorld(touch.position);
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        switch (touch.phase) {
        case TouchPhase::Began: fingerDown(touch.fingerId, x, y, touchMillis()); break;
        case TouchPhase::Moved: fingerMoved(touch.fingerId, x, y); break;
        case TouchPhase::Stationary: fingerRested(touch.fingerId); break;
        case TouchPhase::Ended: fingerUp(touch.fingerId, x, y, touchMillis(), isOnlyFinger); break;
        case TouchPhase::Canceled: fingerCancelled(touch.fingerId, isOnlyFinger); break;
        }
    }
    // A finger that lifted while a system overlay had the input would otherwise stay down.
    if (touches.empty()) fingerCancelled(NO_FINGER, true);
}

Bytes TamLib_System::getLoadResourceBuffer(const std::string& fileName) {
    std::optional<Bytes> bytes = resources::bytes(fileName + ".bytes");
    if (!bytes) throw std::runtime_error("there is no resource " + fileName);
    return std::move(*bytes);
}

std::optional<Image> TamLib_System::LoadPNG(const std::string& filePath) {
    const std::optional<Bytes> bytes = engine().files.read(filePath, Image::MOST_PNG_BYTES);
    return bytes ? Image::decodePng(*bytes) : std::nullopt;
}

SpriteRef TamLib_System::LoadSprite(const std::string& path) {
    std::optional<Image> image = LoadPNG(path);
    return image ? makeSprite(std::move(*image)) : nullptr;
}

bool TamLib_System::SaveTextureToPNG(const Image& texture, const std::string& filePath) {
    const Bytes png = texture.encodePng();
    // An encoder that yields nothing stops here, before the old file is touched.
    return !png.empty() && engine().files.replace(filePath, png);
}

std::string TamLib_System::setEnglishScripte(const std::string& message, int maxWidth, int maxRow,
                                             Ref<TamLib_Graphics> g, int fontSize) {
    return WrapWords(message, static_cast<float>(maxWidth), maxRow,
                     [&](const std::string& row) { return GetMessageLineWidth(row, g, fontSize); });
}

float TamLib_System::GetMessageLineWidth(const std::string& checkStr, Ref<TamLib_Graphics> g, int fontSize) {
    return g->stringWidth(StripFlowMarkup(checkStr), fontSize);
}
