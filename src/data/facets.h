#pragma once

#include "data/chara_status.h"
#include "data/fixed_tables.h"
#include "data/flags.h"
#include "data/game_enums.h"
#include "data/ids.h"
#include "data/language.h"
#include "data/master_tables.h"
#include "data/save_file.h"
#include "data/wallet.h"

/// The game manager's share of src/data/.
class DataFacets : public FixedTables,
                   public MasterTables,
                   public Characters,
                   public SaveKeeping,
                   public LanguageSettings,
                   public Wallet,
                   public Progress {};
