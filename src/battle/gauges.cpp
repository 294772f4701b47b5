/*
 * Animates the bead gauges and the enemy plates, and switches the lights on the bead buttons. A
 * bead's setters write levels and goals, and its Proc moves what is shown toward those goals frame
 * by frame. An enemy plate falls and bounces in its own Proc until its landings are used up.
 * SetEnemyStatus has to come before SetEnemyHpGage, which scales by the fill width worked out
 * there.
 */
#include "battle/gauges.h"

#include "platform/platform.h"
#include "ui/move_toward.h"

namespace {

constexpr float FULL = 100;

} // namespace

SCRIPT_TYPE(GOS_PowerGage, PrefabObject) {
    STORED(powerGage, colorGage);
}
SCRIPT_TYPE(GOS_PowerLight, NodeScript) {
    STORED(light);
}
SCRIPT_TYPE(GOS_PowerLightMag, NodeScript) {
    STORED(powerLight);
}
SCRIPT_TYPE(GOS_ENEMY_STATUSBAR, PrefabObject) {
    STORED(disp, nameText, bar, fill);
}

void SetFill(SpriteRenderer& fill, float fullWidth, float percent) {
    // At least 1 wide while anything is left: 0.5 % of 120 would be 0.6 and is drawn as 1.
    fill.setWidth(percent > 0 ? std::max(fullWidth * percent / FULL, 1.f) : 0);
}

void GOS_PowerGage::begin() {
    PrefabObject::begin();
    // The width drawn at this point counts as 100 %. Until it is known SetGageDisps does nothing,
    // so levels set earlier are first drawn here.
    defWSize = powerGage->drawnSize().x;
    SetGageDisps();
}

bool GOS_PowerGage::Proc() {
    constexpr float FILL_STEP = 20, DRAIN_STEP = 5;
    held.now = MoveToward(held.now, held.goal, FILL_STEP);
    chosen.now = MoveToward(chosen.now, chosen.goal, DRAIN_STEP);
    // Alpha swings from 0.5 up to 1 and back over 20 frames. The timer advances only while the
    // bead blinks.
    powerGage->color.a = isBlinking ? 1 - 0.05f * std::abs(gTimer++ % 20 - 10) : 1;
    SetGageDisps();
    return true;
}

void GOS_PowerGage::InitPower(bool isOn) {
    isBlinking = false;
    colorNumber = BEAD_NONE;
    chosen = {};
    held = isOn ? Level{FULL, FULL} : Level{};
    SetGageDisps();
}

void GOS_PowerGage::SetChargeGage() {
    held = {0, FULL};
    isBlinking = true;
}

void GOS_PowerGage::SetUseGage(int kind) {
    held.goal = 0;
    colorNumber = kind;
    chosen = {FULL, FULL};
    SetGageDisps();
}

void GOS_PowerGage::SetDownHeal() {
    colorGage[BEAD_HEAL]->color = Color::fromBytes(255, 160, 88);
}

void GOS_PowerGage::ResetDownHeal() {
    colorGage[BEAD_HEAL]->color = Color::white();
}

void GOS_PowerGage::SetGageDisps() {
    if (defWSize == 0) return;
    SetGageDispOne(*powerGage, held.now);
    ResetColorGage();
}

void GOS_PowerGage::SetGageDispOne(SpriteRenderer& sprite, float point) const {
    sprite.setWidth(defWSize * point / FULL);
}

void GOS_PowerGage::ResetColorGage() {
    for (int kind = 0; kind < BEAD_KINDS; ++kind)
        SetGageDispOne(*colorGage[kind], kind == colorNumber ? chosen.now : 0);
}

void GOS_PowerLightMag::SetLight(int num, int maxNum) {
    for (int i = 0; i < powerLight.size(); ++i) {
        powerLight[i]->light->setActive(i < num);
        powerLight[i]->node->setActive(i < maxNum);
    }
}

void GOS_ENEMY_STATUSBAR::wake() {
    restY = node->localPosition.y;
    fullBarWidth = static_cast<int>(bar->drawnSize().x);
    rimWidth = fullBarWidth - static_cast<int>(fill->drawnSize().x);
}

void GOS_ENEMY_STATUSBAR::SetEnemyStatus(const std::string& name, int gaugePercent) {
    // With a bar of 200, a rim of 10 and 50 %, the bar becomes 100 wide, moves to x = -50 and
    // holds a fill of 90. The move by half the lost width keeps the left end of a centred sprite
    // in place.
    const int barWidth = gaugePercent * fullBarWidth / 100;
    bar->setWidth(barWidth);
    bar->node->localPosition.x = (barWidth - fullBarWidth) / 2.f;
    fillWidth = barWidth - rimWidth;
    nameText->text = name;
    disp->setActive(true);
    SetEnemyHpGage(FULL);
}

void GOS_ENEMY_STATUSBAR::SetEnemyHpGage(float percent) {
    SetFill(*fill, fillWidth, percent);
}

void GOS_ENEMY_STATUSBAR::DropFrom(float y) {
    node->setActive(true);
    // The resting height must be read before y is overwritten, or the plate would come to rest at
    // the height it drops from.
    SetDefaultPos();
    SetUpper();
    node->localPosition.y = y;
}

void GOS_ENEMY_STATUSBAR::SetUpper() {
    fallSpeed = 10;
    landingsLeft = 10;
}

bool GOS_ENEMY_STATUSBAR::Proc() {
    constexpr float GRAVITY = 1, TOP_SPEED = 20;
    if (landingsLeft == 0) return true;
    float& y = node->localPosition.y;
    fallSpeed = std::min(fallSpeed + GRAVITY, TOP_SPEED);
    y -= fallSpeed;
    if (y <= restY) {
        y = restY;
        --landingsLeft;
        // A negative speed carries the plate up again. Landing at 20 sends it back at about 4, and
        // the random divisor varies the bounces.
        fallSpeed = -fallSpeed / RandomFloat(4.5f, 5.5f);
    }
    return true;
}
