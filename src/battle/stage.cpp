/*
 * Moves the battle scenery frame by frame. GOS_BattleStage eases its speeds toward the goals given
 * to ChangeSpeed and rolls its layers while rollOn is above zero; begin must run first, because it
 * measures the loop widths and the ground's resting height. The weather classes scroll their
 * sheets downward through Sink.
 */
#include "battle/stage.h"

#include "platform/platform.h"

SCRIPT_TYPE(GOS_BattleStage, PrefabObject) {
    STORED(FieldObject, frontItem, farItem, frontLastObject, farLastObject);
    OPTIONAL(FrontObject, FarObject, WeatherObject);
    OPTIONAL(fieldSpeed, frontSpeed, farSpeed, fieldSpeedGoal, frontSpeedGoal, farSpeedGoal);
}
SCRIPT_TYPE(GOS_WEATER_RAIN, PrefabObject) {
    STORED(rains);
}
SCRIPT_TYPE(GOS_WEATER_FIRE, PrefabObject) {
    STORED(rains);
}

namespace {

constexpr float FIELD_REPEAT = 1080;
constexpr float PIECE_WRAP_X = 1200;
constexpr float SHEET_HEIGHT = 1380;

int LoopWidth(NodeRef lastPiece) {
    return static_cast<int>(std::abs(lastPiece->position().x)) + 540;
}

void RollPiece(SceneNode& piece, float speed, int loopWidth) {
    float& x = piece.localPosition.x;
    x += speed;
    // With a loop of 2160, a piece at 1201 reappears at -959. The second test does the same for a
    // negative speed.
    if (x > PIECE_WRAP_X) x -= loopWidth;
    if (x < PIECE_WRAP_X - loopWidth) x += loopWidth;
}

void Ease(float& speed, float goal, float step) {
    // Moves at most one step and lands exactly on the goal; step must not be negative.
    speed = std::clamp(goal, speed - step, speed + step);
}

/// The scenery is moved by hand.
float Jiggle() {
    return RandomFloat(-1, 1);
}

void Sink(SceneNode& sheet, float speed) {
    float& y = sheet.localPosition.y;
    y -= speed;
    if (y < -SHEET_HEIGHT) y += 2 * SHEET_HEIGHT;
}

} // namespace

void GOS_BattleStage::begin() {
    PrefabObject::begin();
    frontWidth = LoopWidth(frontLastObject);
    farWidth = LoopWidth(farLastObject);
    fieldDefY = FieldObject->localPosition.y;
}

void GOS_BattleStage::ChangeSpeed(float field, float front, float far) {
    fieldSpeedGoal = field;
    frontSpeedGoal = front;
    farSpeedGoal = far;
}

void GOS_BattleStage::WeatherActive(bool isOn) {
    if (WeatherObject) WeatherObject->setActive(isOn);
}

bool GOS_BattleStage::Proc() {
    // Reaches 100 in four frames and takes 34 to fall back to 0. Only the ground is scaled by it;
    // the other layers keep their own speed until it hits 0.
    rollOn = std::clamp(rollOn + (isRolling ? 30 : -3), 0, 100);
    Ease(fieldSpeed, fieldSpeedGoal, 0.05f);
    Ease(frontSpeed, frontSpeedGoal, 0.025f);
    Ease(farSpeed, farSpeedGoal, 0.025f);
    if (rollOn > 0) Roll();
    return true;
}

void GOS_BattleStage::Roll() {
    Vec3& ground = FieldObject->localPosition;
    ground.x = std::fmod(ground.x + fieldSpeed * rollOn / 100 + FIELD_REPEAT, FIELD_REPEAT);
    ground.y = fieldDefY + Jiggle();
    for (const NodeRef& piece : frontItem) {
        RollPiece(*piece, frontSpeed, frontWidth);
        piece->localPosition.y = Jiggle();
    }
    for (const NodeRef& piece : farItem) RollPiece(*piece, farSpeed, farWidth);
}

bool GOS_WEATER_RAIN::Proc() {
    for (const NodeRef& sheet : rains) Sink(*sheet, 12);
    return true;
}

bool GOS_WEATER_FIRE::Proc() {
    constexpr float GUST_ENDS_AT = 50, GUST_STARTS_AT = 15;
    fireXSpeed = isGust ? std::min(fireXSpeed + 0.4f, 5.f) : std::max(fireXSpeed - 0.2f, -3.f);
    fireX += fireXSpeed;
    // Between 15 and 50 the present state holds, so the sway does not flicker at one threshold.
    isGust = isGust ? fireX <= GUST_ENDS_AT : fireX < GUST_STARTS_AT;
    for (const NodeRef& sheet : rains) {
        sheet->localPosition.x = fireX;
        Sink(*sheet, 3 + fireXSpeed * 0.3f);
    }
    return true;
}
