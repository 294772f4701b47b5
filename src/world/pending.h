#pragma once

#include "platform/platform.h"

/// TODO(world): what other folders already call.
class WorldPending {
public:
};
