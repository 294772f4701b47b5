#include "control/game_manager.h"
#include "playthrough/playthrough.h"
#include "room/garden_season.h"
#include "room/room_registry.h"

namespace {

/// own_goods UID...
const StepKind ownGoods("own_goods", [](Playthrough& play, const Step& step) {
    for (const std::string& uid : step.from(1)) GM->SetOnHaveGoods(play.number(uid));
});

/// place_goods SPOT UID
const StepKind placeGoods("place_goods", [](Playthrough& play, const Step& step) {
    const int uid = play.number(step.text(2));
    GM->SetOnHaveGoods(uid);
    GM->SetOnGoods(play.number(step.text(1)), uid);
});

/// seat CHARACTER_ID SPOT POSE: on the first seat of the spot's goods, for an hour.
const StepKind seat("seat", [](Playthrough& play, const Step& step) {
    const int id = play.number(step.text(1));
    CharaStatus& character = GM->CharacterByID(id);
    character.isJoin = true;
    character.dogID = id;
    character.state = CharaStatus::STAY;
    character.staySpotID = play.number(step.text(2));
    character.stayPosOnGoodsNum = 0;
    character.stayAction = play.number(step.text(3));
    character.stayTimeCount = STEPS_PER_HOUR;
    GM->PlaceGoodsAndCharacters();
});

const GameValue roomNumber("room_number", [](int) -> int& { return GM->player->roomNumber; });
const GameValue roomX("room_x", [](int) -> int& { return GM->player->roomPosX; });
const GameValue roomY("room_y", [](int) -> int& { return GM->player->roomPosY; });
const GameValue roomSpeed("room_speed", [](int) -> int& { return GM->player->roomSpeed; });
const GameValue bgmVolume("bgm_volume", [](int) -> int& { return GM->player->bgmVolume; });
const GameValue seVolume("se_volume", [](int) -> int& { return GM->player->seVolume; });

/// The season that the garden shows: 0 spring, 1 summer, 2 autumn; -1 with no room.
const GameValue gardenSeason(
    "garden_season",
    [](int) {
        const NodeRef room = GM ? GM->mainRoomObject : nullptr;
        const Ref<GOS_GardenSeason> garden = room ? room->getInChildren<GOS_GardenSeason>() : nullptr;
        return garden ? static_cast<int>(garden->shown) : -1;
    },
    nullptr);

/// The season of the first seasonal picture in view under a node: as for the garden, or -1 while none is shown.
int SeasonInView(const NodeRef& node) {
    if (!node || !node->activeInHierarchy()) return -1;
    for (const Ref<GOS_SeasonalPicture>& picture : node->getAllInChildren<GOS_SeasonalPicture>()) {
        if (!picture->node->activeInHierarchy()) continue;
        const auto shown = std::ranges::find(picture->seasons, picture->target->sprite);
        return shown == picture->seasons.end() ? -1 : static_cast<int>(shown - picture->seasons.begin());
    }
    return -1;
}

/// The season of the larger house that the guide shows.
const GameValue extensionSeason(
    "extension_season", [](int) { return SeasonInView(GM ? GM->objMG->RoomUpgrade : nullptr); }, nullptr);
/// The season of the garden on the page of a game mode, in the room's chooser.
const GameValue modeSeason(
    "mode_season", [](int) { return SeasonInView(SceneNode::findActive("SelectGameModeInGame")); }, nullptr);

} // namespace
