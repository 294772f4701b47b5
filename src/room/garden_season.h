#pragma once

#include "platform/renderers.h"
#include "platform/table.h"

/// The story's seasons stuck: the rain stayed until the dragon woke, and the summer until the bird took her bow.
enum class GardenSeason : int { SPRING = 0, SUMMER = 1, AUTUMN = 2 };

/// The season that the story has reached, from the bosses that have been seen through.
GardenSeason StorySeason();

/// The picture of the house in the story's season, as it is shown.
class GOS_SeasonalPicture : public NodeScript {
public:
    void onShown() override;

    Ref<SpriteRenderer> target;
    Table<SpriteRef, 3> seasons; ///< by GardenSeason
};

/// The garden past the veranda, in the story's season. It follows the season as soon as it changes, as it does while
/// the room is on show when the story's flags are set there.
class GOS_GardenSeason : public NodeScript {
public:
    void begin() override { ShowSeason(StorySeason()); }
    void tick() override;

    /// The picture of one panel of the house in a season.
    static std::string BackdropPath(GardenSeason season, int panel);

    List<Ref<SpriteRenderer>> backdrops;
    List<int> panels; ///< of the drawing, one for each backdrop
    NodeRef petals, leaves;
    GardenSeason shown = GardenSeason::SPRING;

private:
    void ShowSeason(GardenSeason season);
};
