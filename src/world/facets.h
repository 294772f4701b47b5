#pragma once

#include "world/auto_duty.h"
#include "world/duty_lists.h"
#include "world/duty_orders.h"
#include "world/duty_panels.h"
#include "world/equipment_picker.h"
#include "world/gifts.h"
#include "world/gold_stock.h"
#include "world/guests.h"
#include "world/main_dogs.h"
#include "world/notices.h"
#include "world/patrol_report.h"
#include "world/seat_choice.h"
#include "world/sub_dogs.h"
#include "world/visiting_dogs.h"
#include "world/world_steps.h"

/// The game manager's share in this folder.
class WorldFacets : public WorldSteps,
                    public GoldStock,
                    public SeatChoice,
                    public MainDogSteps,
                    public GuestSteps,
                    public SubDogSteps,
                    public VisitingDogSteps,
                    public FoundNotices,
                    public Gifts,
                    public PatrolReport,
                    public DutyLists,
                    public DutyOrders,
                    public DutyPanels,
                    public DogChoice,
                    public QuestLog,
                    public AutoDuty,
                    public EquipmentPicker {};
