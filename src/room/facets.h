#pragma once

#include "room/figure_placement.h"
#include "room/goods_catalog.h"
#include "room/goods_placement.h"
#include "room/main_room.h"
#include "room/name_entry.h"
#include "room/portraits.h"
#include "room/room_events.h"
#include "room/room_menu.h"

/// The game manager's share of src/room/.
class RoomFacets : public MainRoom,
                   public RoomMenu,
                   public RoomEvents,
                   public GoodsPlacement,
                   public GoodsCatalog,
                   public FigurePlacement,
                   public Portraits,
                   public NameEntry {};
