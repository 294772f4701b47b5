#pragma once

#include "album/facets.h"
#include "battle/facets.h"
#include "control/facets.h"
#include "data/facets.h"
#include "debug/facets.h"
#include "frame/game_proc.h"
#include "online/facets.h"
#include "room/facets.h"
#include "shop/facets.h"
#include "world/facets.h"

/// One object for the whole run. Each folder declares its own share in its facets.h.
class GameManager final : public GameProc,
                          public ControlFacets,
                          public DataFacets,
                          public RoomFacets,
                          public BattleFacets,
                          public WorldFacets,
                          public ShopFacets,
                          public AlbumFacets,
                          public OnlineFacets,
                          public DebugFacets {
public:
    void begin() override;
    /// One frame of the game. A failure anywhere in it ends on the error screen.
    void gProc() override;
    /// Makes the requested state the current one.
    void lateTick() override;

    void onAppPause(bool paused) override;
    void onAppFocus(bool focused) override;
    void onAppQuit() override;

private:
    void BeginFrame();
    void StepWidgets();
    void RunState();
};

/// The game manager, from its first step on.
inline Ref<GameManager> GM;
