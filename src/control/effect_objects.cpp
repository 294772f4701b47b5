/*
 * Runs screen effects in which a setter primes some state and Proc advances it by one step per
 * call. The flash either counts down or fades, the light closes in on a goal level, and the mirror
 * flare follows a frame counter. The hole needs no steps: SetHoll places it at once.
 */
#include "control/effect_objects.h"

#include "control/game_manager.h"

SCRIPT_TYPE(GOS_FlashBG, PrefabObject) {
    STORED(bg);
}

SCRIPT_TYPE(GOS_BGLight, PrefabObject) {
    STORED(sp);
}

SCRIPT_TYPE(GOS_BlackHoll, NodeScript) {
    STORED(hollObject);
}

SCRIPT_TYPE(GOS_MirrorDog, PrefabObject) {
    STORED(whiteTop, outCount, intCount);
}

namespace {

constexpr int UNTIMED = -1;
constexpr float HOLE_SIZE = 100;
constexpr float NEUTRAL_BRIGHTNESS = 0.5f;
constexpr int MIRROR_FLASH_FRAMES = 50;

/// A fade of no frames is over in its first step.
float StepOfFade(int frames) {
    return 1.f / std::max(frames, 1);
}

} // namespace

void GOS_FlashBG::SetFlash(Color fCol, int fCount, int startAlpha) {
    // UNTIMED makes this 0, so Proc skips the countdown. With fCount 3 the timer is 4, and the
    // fourth Proc hides the colour.
    flashTimer = fCount + 1;
    flashVal = 0;
    bg->color = fCol.withAlpha(startAlpha / 255.0);
    bg->node->setActive(true);
    ChangeZ();
}

void GOS_FlashBG::SetBGFlashOut(Color fCol, int outTimer) {
    SetFlash(fCol, UNTIMED, 0);
    // Has to follow SetFlash, which clears flashVal. A fade of 20 frames adds 0.05 per step.
    flashVal = StepOfFade(outTimer);
}

void GOS_FlashBG::SetBGFlashIn(Color fCol, int inTimer) {
    SetFlash(fCol, UNTIMED, 255);
    flashVal = -StepOfFade(inTimer);
}

void GOS_FlashBG::ChangeZ() {
    // In battle it lights the stage alone, behind the commands.
    bg->node->localPosition.z = GM->isOnBattle ? -0.015f : -50;
}

bool GOS_FlashBG::Proc() {
    if (flashTimer > 0) {
        if (--flashTimer == 0) bg->node->setActive(false);
    } else if (flashVal != 0) {
        float& alpha = bg->color.a;
        alpha = std::clamp(alpha + flashVal, 0.f, 1.f);
        // The clamp yields exactly 0 or 1 at the ends, so comparing floats for equality works
        // here.
        if (alpha == 0 || alpha == 1) flashVal = 0;
    }
    return true;
}

void GOS_BGLight::begin() {
    sp->node->setActive(false);
    PrefabObject::begin();
}

void GOS_BGLight::SetLight(int lightValue, int tCount) {
    goalLight = lightValue;
    addLight = tCount;
}

bool GOS_BGLight::Proc() {
    // addLight is a step size, not a duration: from 0 to 100 by 30 the level goes 30, 60, 90, 100.
    if (addLight > 0) nowLight += std::clamp(goalLight - nowLight, -addLight, addLight);
    sp->node->setActive(goalLight != 0 || nowLight != 0);
    const int shade = nowLight > 0 ? 255 : 0;
    sp->color = Color::fromBytes(shade, shade, shade, std::abs(nowLight));
    return true;
}

void GOS_BlackHoll::SetHoll(float x, float y, float diameterX, float diameterY) {
    hollObject->localPosition = {x, y, hollObject->localPosition.z};
    hollObject->localScale = {diameterX / HOLE_SIZE, diameterY / HOLE_SIZE};
}

void GOS_MirrorDog::StartFlash() {
    flashTimer = 1;
    flashPower = NEUTRAL_BRIGHTNESS;
    ApplyBrightness();
}

bool GOS_MirrorDog::Proc() {
    if (flashTimer == 0) return true;
    // With the default values, seven rising steps of about 0.056 reach 0.89. Steps of about 0.017
    // then lead back to 0.5, where the clamp holds the value until the counter passes 50.
    const float change = flashTimer < whiteTop ? NEUTRAL_BRIGHTNESS / outCount : -NEUTRAL_BRIGHTNESS / intCount;
    flashPower = std::clamp(flashPower + change, NEUTRAL_BRIGHTNESS, 1.f);
    flashTimer = flashTimer < MIRROR_FLASH_FRAMES ? flashTimer + 1 : 0;
    ApplyBrightness();
    return true;
}

void GOS_MirrorDog::ApplyBrightness() {
    for (const Ref<SpriteRenderer> sprite : node->getAllInChildren<SpriteRenderer>()) {
        sprite->whitening = true;
        sprite->color = {flashPower, flashPower, flashPower, sprite->color.a};
    }
}
