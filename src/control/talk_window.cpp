/*
 * Fits the talk window to its number of rows and to the speaker's name and face. wake has to run
 * first: it measures the untouched template, and SetRows and SetSpeaker work from those measures,
 * not from the current size. So they can be called repeatedly without their changes adding up.
 */
#include "control/talk_window.h"

#include "frame/services.h"
#include "platform/platform.h"

SCRIPT_TYPE(TalkWindow, PrefabObject) {
    STORED(basesize, nextMark, namePlate, faceNamePlate, nameText, faceNameText, facePlate, facePos);
}

namespace {

constexpr int TITLE_FONT_SIZE = 53;
constexpr float TITLE_ROOM = 300;
constexpr float TEN_ROWS_HEIGHT = 690, ROW_HEIGHT = 66.5f;

float FrameScale(int rows) {
    return rows * 0.6f + 0.6f;
}

} // namespace

void TalkWindow::wake() {
    nameLayout = {namePlate->node->localPosition.x, namePlate->drawnSize().x};
    faceNameLayout = {faceNamePlate->node->localPosition.x, faceNamePlate->drawnSize().x};
    // Divided by the template's own scale, so that SetRows(TALK_ROWS) gives back the template's
    // height.
    heightUnit = basesize->drawnSize().y / FrameScale(TALK_ROWS);
    nextMarkInset = nextMark->localPosition.y + basesize->drawnSize().y / 2;
}

float TalkWindow::SetRows(int rows) {
    const float height = heightUnit * FrameScale(rows);
    basesize->setHeight(height);
    nextMark->localPosition.y = nextMarkInset - height / 2;
    // Ten rows return 695, and three return 690 - 465.5 + 5 = 229.5.
    return TEN_ROWS_HEIGHT + (rows - 10) * ROW_HEIGHT + 5;
}

void TalkWindow::SetSpeaker(const std::string& title, NodeRef face) {
    nameText->text = faceNameText->text = title;
    namePlate->node->setActive(!face && !title.empty());
    faceNamePlate->node->setActive(!title.empty());
    facePlate->setActive(static_cast<bool>(face));
    if (face) {
        face->setParent(facePos, false);
        face->localPosition = {0, 0, -0.1};
    }

    // A title 340 wide makes the plates 40 wider and moves them 20 to the right, so their left
    // edges stay in place.
    const float extraWidth = std::max(GP::g->stringWidth(title, TITLE_FONT_SIZE) - TITLE_ROOM, 0.f);
    nameLayout.ApplyTo(*namePlate, extraWidth);
    faceNameLayout.ApplyTo(*faceNamePlate, extraWidth);
}

void TalkWindow::PlateLayout::ApplyTo(SpriteRenderer& plate, float extraWidth) const {
    plate.node->localPosition.x = x + extraWidth / 2;
    plate.setWidth(width + extraWidth);
}
