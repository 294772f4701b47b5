/*
 * Turns numbers for faces, dogs, items and notebooks into sprites. Most paths go through a
 * bounds-checked lookup that yields an empty sprite, and then through one helper that sets the
 * sprite and hides its node when there is none. Item pictures are loaded by a name built from kind
 * and number instead. The face and dog icons may be set before they begin, and beginning keeps
 * that choice.
 */
#include "ui/icons.h"

#include "control/game_manager.h"
#include "data/save_data.h"
#include "platform/platform.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_GuestFaceIcon, NodeScript) {
    STORED(picture, faceImages);
}
SCRIPT_TYPE(GOS_MainDogIcon, NodeScript) {
    STORED(colorRoot);
}
SCRIPT_TYPE(DD_dogFaceColor, NodeScript) {
    STORED(faces);
}
SCRIPT_TYPE(GOS_DogIcon, NodeScript) {
    STORED(iconObj, activeIcon, activeColor);
}
SCRIPT_TYPE(GOS_ItemIconBase, NodeScript) {
    STORED(bases);
}
SCRIPT_TYPE(GOS_ItemIcon, NodeScript) {
    STORED(picture, iconBase, zeniImage);
}
SCRIPT_TYPE(DD_YesNoItemIcon, NodeScript) {
    STORED(notoIcon, itemIcon);
}
SCRIPT_TYPE(GOS_ChirashiInu, NodeScript) {
    STORED(dogIcons);
}
SCRIPT_TYPE(GOS_NoteSpriteChanger, NodeScript) {
    STORED(targetRenderer, images);
}

namespace {

constexpr float GREY_SILHOUETTE = 0.113f;
/// By GOS_ItemIcon::Kind.
constexpr Table<const char*, 3> ITEM_PICTURE_FAMILIES{"weapon", "armor", "tool"};

template <class Sprites> SpriteRef SpriteAt(const Sprites& sprites, int index) {
    return sprites.has(index) ? sprites[index] : SpriteRef();
}

void ShowSprite(SpriteRenderer& picture, SpriteRef sprite) {
    picture.sprite = sprite;
    picture.node->setActive(static_cast<bool>(sprite));
}

} // namespace

void GOS_GuestFaceIcon::begin() {
    // `Show` sets the same flag, so a face chosen before this runs is not cleared. `AllRemove`
    // leaves the flag alone.
    if (!std::exchange(isInit, true)) AllRemove();
}

void GOS_GuestFaceIcon::AllRemove() {
    ShowSprite(*picture, {});
    // Only the brightness is reset; the alpha belongs to whoever fades the icon and is carried
    // over.
    picture->color = Color::white().withAlpha(picture->color.a);
}

void GOS_GuestFaceIcon::SetOnIcon(int num) {
    Show(num, 1);
}

void GOS_GuestFaceIcon::SetOnIconSil(int num, bool isBlack, bool /*isQuestion*/) {
    Show(num, isBlack ? 0 : GREY_SILHOUETTE);
}

void GOS_GuestFaceIcon::Show(int num, float brightness) {
    isInit = true;
    ShowSprite(*picture, SpriteAt(faceImages, num));
    picture->color = Color(brightness, brightness, brightness).withAlpha(picture->color.a);
}

void GOS_DogIcon::SetActiveIcon(int num, int color) {
    activeIcon = num;
    // The switch is read only here, so a later change of it shows at the next call with a number
    // and colour.
    activeColor = GM->player->dogColorEnable ? color : 0;
    SetActiveIcon();
}

void GOS_DogIcon::SetActiveIcon() {
    ShowOnly(iconObj, activeIcon);
    if (!iconObj.has(activeIcon)) return;
    const NodeRef dog = iconObj[activeIcon];
    // This comes after the dog's node is chosen, because a coat without a sprite must hide that
    // node again.
    ShowSprite(*dog->get<SpriteRenderer>(), SpriteAt(dog->get<DD_dogFaceColor>()->faces, activeColor));
}

void GOS_DogIcon::DeleteIcon() {
    activeIcon = NO_ICON;
    SetActiveIcon();
}

void GOS_ItemIcon::Show(Kind kind, int number, int baseRare) {
    // Money has to branch off first, since the family table ends at tools. Armour 7 loads
    // "Images/ItemSprite/armor_07".
    ShowSprite(*picture, kind == KIND_MONEY ? SpriteAt(zeniImage, number)
                                            : resources::sprite(fmt::format("Images/ItemSprite/{}_{:02}",
                                                                            ITEM_PICTURE_FAMILIES[kind], number)));
    SetBase(baseRare);
    lastKind = kind;
    lastNumber = number;
}

void GOS_ItemIcon::SetBase(int number) {
    // Rarity 1 is index 0, and rarity 0 gives -1, which is no frame.
    ShowOnly(iconBase->bases, number - 1);
}

void GOS_ItemIcon::LastRemove() {
    ShowSprite(*picture, {});
}

// Each mode takes two entries: language 1 in mode 1 gives 1 + 1 * 2 = 3. A mode of -1 gives a
// negative index, which finds no sprite.
void GOS_NoteSpriteChanger::begin() {
    // Until a game mode is chosen the template's own picture stays.
    if (const SpriteRef sprite = SpriteAt(images, GM->langNumber + GM->player->gameMode * 2))
        targetRenderer->sprite = sprite;
    enabled = false;
}
