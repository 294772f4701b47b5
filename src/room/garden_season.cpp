/*
 * Derives the garden's season from two quest flags and changes the pictures to match. A seasonal
 * picture looks the season up when it is shown, while the garden compares it with `shown` on every
 * tick and redraws only on a difference.
 */
#include "room/garden_season.h"

#include "control/game_manager.h"
#include "data/ids.h"
#include "platform/resources.h"
#include "platform/script_type.h"

#include <fmt/format.h>

SCRIPT_TYPE(GOS_GardenSeason, NodeScript) {
    STORED(backdrops, panels, petals, leaves);
}
SCRIPT_TYPE(GOS_SeasonalPicture, NodeScript) {
    STORED(target, seasons);
}

GardenSeason StorySeason() {
    // With both flags set the answer is AUTUMN, so this test has to come before the one for
    // SUMMER.
    if (GM->checkQuestClearedFlag3000(DUTY_SUZAKU_BATTLE)) return GardenSeason::AUTUMN;
    if (GM->checkQuestClearedFlag3000(DUTY_SEIRYU_BATTLE)) return GardenSeason::SUMMER;
    return GardenSeason::SPRING;
}

void GOS_SeasonalPicture::onShown() {
    target->sprite = seasons[static_cast<int>(StorySeason())];
}

std::string GOS_GardenSeason::BackdropPath(GardenSeason season, int panel) {
    constexpr Table<const char*, 3> SUFFIXES{"", "_summer", "_autumn"};
    return fmt::format("Images/Rooms/backdrop_{}{}", panel, SUFFIXES[static_cast<int>(season)]);
}

void GOS_GardenSeason::tick() {
    if (const GardenSeason season = StorySeason(); season != shown) ShowSeason(season);
}

void GOS_GardenSeason::ShowSeason(GardenSeason season) {
    shown = season;
    // `panels` is read by the backdrop's index, so it needs an entry for each backdrop. Panel 2 in
    // SUMMER loads "Images/Rooms/backdrop_2_summer".
    for (int index = 0; index < backdrops.count(); ++index)
        backdrops[index]->sprite = resources::sprite(BackdropPath(season, panels[index]));
    petals->setActive(season == GardenSeason::SPRING);
    leaves->setActive(season == GardenSeason::AUTUMN);
}
