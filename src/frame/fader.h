#pragma once

#include "platform/scene_node.h"

class TamLib_Graphics;

/// Covers the screen. A level runs from 255 (black) through 0 (clear) to -255 (white, or the layer's own colour).
class GFad final : public NodeScript {
public:
    static constexpr int BLACK = 255, CLEAR = 0, WHITE = -255;
    /// The step that jumps straight to the level.
    static constexpr int AT_ONCE = 0;

    void SetData(Ref<TamLib_Graphics> graphics, int screenLength);
    /// The order is only kept: every layer is drawn with the graphics' own.
    void SetLayer(int pri, int orderLayer) { screenBlackLayer[pri] = orderLayer; }
    /// Layer `pri` heads for a level by `add` each frame.
    void set(int pri, int black, int add) { set(pri, black, 255, 255, 255, add); }
    void set(int pri, int black, int red, int green, int blue, int add);
    /// Steps every layer.
    void proc();
    void draw(int pri);

    /// The level of each layer, and the one it heads for.
    List<int> screenBlackNow, screenBlackTarget;

private:
    Ref<TamLib_Graphics> g;
    List<int> screenBlackAdd, screenBlackLayer;
    List<Table<int, 3>> screenColor;
};
