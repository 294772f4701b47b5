/*
 * Plays battle effects from tables of rows held by GM. SetSkillEffect claims a free slot,
 * EffectProc advances each busy slot, and SetEffectData runs the rows due on the current frame.
 * RunRow turns a row into a sound, a flash, a screen tint or an effect placed on the stage or at a
 * puppet. The tint is a sprite that fades on its own through Proc once StartOn has set its goal.
 */
#include "battle/effects.h"

#include "battle/puppet_arm.h"
#include "control/game_manager.h"
#include "tamlib/node_tools.h"

SCRIPT_TYPE(GOS_EfColorcreen, PrefabObject) {
    STORED(screenSprite);
}
SCRIPT_TYPE(GOS_EffectAction, PrefabObject) {
    STORED(animator);
}

namespace {

/// A smaller id is the number of an effect template.
enum RowID : int { ROW_SOUND = 500, ROW_TINT = 510, ROW_FLASH = 520, ROW_FLASH_IN = 530 };
enum Placement : int { ON_STAGE = 0, ON_ACTOR = 1, ON_TARGET = 2, PLACEMENT_REVERSED = 10 };

constexpr int LONGEST_SCRIPT = 600;
constexpr float EFFECT_Z = -5;

void ShowEffect(int effect, Vec2 at, bool isTurned) {
    const NodeRef node = NodeTools::createPrefab("BattleEffect/" + GM->effectFileName[effect], {at, EFFECT_Z}, true);
    if (isTurned) node->localRotation.y = 180;
}

} // namespace

void GOS_EfColorcreen::StartOn(Color color, float goal, float step) {
    // Only the first start reads the sprite's alpha. Later ones go on from the current value, so a
    // new tint takes over a running fade without a jump.
    if (!std::exchange(hasStarted, true)) nowAlpha = static_cast<float>(screenSprite->color.a);
    screenSprite->color = color.withAlpha(screenSprite->color.a);
    goalAlpha = goal;
    addAlpha = step;
    node->setActive(true);
}

bool GOS_EfColorcreen::Proc() {
    if (nowAlpha > goalAlpha) {
        // The step carries its own sign and must be negative here, or the alpha would move away
        // from its goal.
        nowAlpha = std::max(nowAlpha + addAlpha, goalAlpha);
        // Switched off only when the fade arrives at 0; a tint that stops at another value stays
        // visible.
        if (nowAlpha == goalAlpha && nowAlpha == 0) node->setActive(false);
    } else if (nowAlpha < goalAlpha) {
        nowAlpha = std::min(nowAlpha + addAlpha, goalAlpha);
    }
    screenSprite->color.a = std::clamp(nowAlpha, 0.f, 1.f);
    return true;
}

void GOS_EffectAction::begin() {
    PrefabObject::begin();
    animator->enabled = true;
}

void GOS_EffectAction::tick() {
    constexpr float LIFE = 0.55f;
    if (animator->normalizedTime() >= LIFE) Destroy(node);
}

void EffectPlayer::SetSkillEffect(int script, int actorSide, Ref<GOS_PuppetArm> actor, Ref<GOS_PuppetArm> target) {
    // A script without rows does not take up a slot.
    if (script == EFFECT_REACTION_BASE || GM->effectStepLength[script] == 0) return;
    const auto free = std::ranges::find_if(effectMG, [](const auto& slot) { return !slot; });
    // With all slots busy the effect is dropped, not queued.
    if (free != effectMG.end()) free->emplace().SetInit(script, actorSide, actor, target);
}

void EffectManager::SetInit(int num, int side, Ref<GOS_PuppetArm> aChara, Ref<GOS_PuppetArm> tChara) {
    actNumber = num;
    actorSide = side;
    actChara = aChara;
    tarChara = tChara;
    timer = actStep = 0;
}

Vec2 GetCenterDistanse(const GOS_PuppetArm& puppet, Vec2 centerXY) {
    return puppet.targetPoint->position().xy() - centerXY;
}

void EffectPlayer::EffectProc() {
    for (std::optional<EffectManager>& slot : effectMG)
        if (slot && !SetEffectData(*slot)) slot.reset();
}

bool EffectPlayer::SetEffectData(EffectManager& playback) {
    // Ends a script whose next row can no longer match, such as one with a frame that has already
    // passed.
    if (playback.timer > LONGEST_SCRIPT) return false;
    const List<int>& values = GM->effectSetData[playback.actNumber];
    // Rows of the same frame run in one call. The timer moves on only at the first row with
    // another frame, so rows must be sorted by frame.
    for (; playback.actStep < GM->effectStepLength[playback.actNumber]; ++playback.actStep) {
        const int at = playback.actStep * efDataLength;
        // The table is flat: row 3 starts at 3 * efDataLength.
        const Row row{values[at], values[at + 1], values[at + 2], values[at + 3], values[at + 4]};
        if (row.frame != playback.timer) {
            ++playback.timer;
            return true;
        }
        RunRow(row, playback);
    }
    return false;
}

void EffectPlayer::RunRow(const Row& row, const EffectManager& playback) {
    if (row.id < ROW_SOUND) return PlaceEffect(row, playback);
    switch (row.id) {
    case ROW_SOUND: return GM->SoundIn(static_cast<SE>(row.mode));
    case ROW_FLASH: return GM->SetBGFlash(row.mode, row.x);
    case ROW_FLASH_IN: return GM->SetBGFlashIn(row.mode, row.x);
    case ROW_TINT:
        const auto& rgb = GM->e_colorData[row.mode];
        // For a tint, x is the goal and y the signed step, both in 255ths: x 0 with y -51 fades
        // out by 0.2 per step.
        return screen->StartOn(Color::fromBytes(rgb[0], rgb[1], rgb[2]), row.x / 255.f, row.y / 255.f);
    }
}

/// A row's x runs the way that the actor faces.
void EffectPlayer::PlaceEffect(const Row& row, const EffectManager& playback) {
    // Mode 11 leaves 1, the actor, and counts as reversed below; mode 2 is the target, not
    // reversed.
    const int placement = row.mode % PLACEMENT_REVERSED;
    if (placement == ON_STAGE) return ShowEffect(row.id, origin + Vec2{row.x, row.y}, false);
    if (placement != ON_ACTOR && placement != ON_TARGET) return ShowEffect(row.id, {}, false);

    const Ref<GOS_PuppetArm> puppet = placement == ON_ACTOR ? playback.actChara : playback.tarChara;
    // A row for a puppet that is not there is skipped, while the rest of the script plays on.
    if (!puppet) return;
    const bool isReversed = row.mode == PLACEMENT_REVERSED + placement;
    // The party faces left and the enemies right, and a reversed row swaps this. For a party
    // actor, x 30 becomes -30.
    const bool facesLeft = (playback.actorSide == SIDE_PARTY) != isReversed;
    const Vec2 at = centerXY + GetCenterDistanse(*puppet, centerXY) + Vec2{facesLeft ? -row.x : row.x, row.y};
    // An effect on the target is always turned, whichever way the actor faces; one on the actor is
    // turned only when it faces right.
    ShowEffect(row.id, at, placement == ON_TARGET || !facesLeft);
}
