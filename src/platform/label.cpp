/*
 * Measures a label's text and keeps its layout, which is redone only when a TextStyle field
 * differs from those last laid out.
 */
#include "platform/label.h"

#include "platform/display.h"
#include "platform/script_type.h"

Label::Label() {
    color = Color::fromBytes(0x48, 0x35, 0x27);
}

float Label::preferredWidth() const {
    TextStyle style = *this;
    // Without a box there is no width to wrap at or shrink to.
    style.box = {};
    return layOutText(style).bounds.width;
}

float Label::preferredHeight() const {
    TextStyle style = *this;
    style.fit = false;
    return layOutText(style).bounds.height;
}

const TextLayout& Label::layout() const {
    const TextStyle& style = *this;
    // Empty before the first layout, and so unequal to any style.
    if (laidOutStyle != style) {
        laidOut = layOutText(style);
        laidOutStyle = style;
    }
    return laidOut;
}

void Label::paint(Painter& painter, const DrawItem& item) const {
    painter.paintText(*this, item.toWorld);
}

SCRIPT_TYPE(Label, Renderer) {
    STORED(text, font, size, anchor, align, box, wrap, fit, richText, lineHeight, bold, outline, outlineColor);
}
