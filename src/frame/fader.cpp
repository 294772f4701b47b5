/*
 * Moves each layer's level towards its target once per `proc`, and `draw` fills the screen from
 * that level.
 */
#include "frame/fader.h"

#include "tamlib/graphics.h"

void GFad::SetData(Ref<TamLib_Graphics> graphics, int screenLength) {
    g = graphics;
    screenBlackNow = screenBlackTarget = screenBlackAdd = screenBlackLayer = List<int>(screenLength);
    screenColor.assign(screenLength, {});
}

void GFad::set(int pri, int black, int red, int green, int blue, int add) {
    screenBlackTarget[pri] = black;
    screenBlackAdd[pri] = add;
    screenColor[pri] = {red, green, blue};
    if (add == AT_ONCE) screenBlackNow[pri] = black;
}

void GFad::proc() {
    for (int pri = 0; pri < screenBlackNow.count(); ++pri) {
        const int step = std::abs(screenBlackAdd[pri]);
        // The step is capped by the distance left: from 0 to 255 by 100 gives 100, 200, 255. The
        // sign of `add` does not matter.
        screenBlackNow[pri] += std::clamp(screenBlackTarget[pri] - screenBlackNow[pri], -step, step);
    }
}

void GFad::draw(int pri) {
    const int level = screenBlackNow[pri];
    if (level == CLEAR) return;
    // Positive levels ignore the layer's colour.
    const auto [red, green, blue] = (level > 0 ? Table<int, 3>{} : screenColor[pri]).items;
    g->setColor(red, green, blue, std::abs(level));
    g->fillAll();
    g->setAlpha(255);
}
