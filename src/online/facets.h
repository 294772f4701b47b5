#pragma once

#include "online/pending.h"

/// The game manager's share in this folder.
class OnlineFacets : public OnlinePending {};
