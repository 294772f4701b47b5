/*
 * Shows one guest's picture, then lights and places it; SetImage has to come before SetColorPoint,
 * which tints the picture last chosen.
 */
#include "world/talisman_view.h"

#include "platform/script_type.h"
#include "ui/show.h"

SCRIPT_TYPE(DD_FudaGuestImage, NodeScript) {
    STORED(image);
}

void DD_FudaGuestImage::SetImage(int num) {
    ShowOnly(image, num);
    imageNumber = num;
}

void DD_FudaGuestImage::SetColorPoint(int colorPoint) {
    // Before the first SetImage the number is -1, and nothing is tinted.
    if (!image.has(imageNumber)) return;
    const float level = static_cast<float>(colorPoint) / 255;
    Color& color = image[imageNumber]->color;
    color = {level, level, level, color.a};
}

void DD_FudaGuestImage::ResetPosition(bool isCenter) {
    constexpr Vec2 ALONE{0, -80}, BESIDE{-119, -252};
    node->localPosition = {isCenter ? ALONE : BESIDE, node->localPosition.z};
}
