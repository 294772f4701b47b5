#pragma once

#include "platform/platform.h"

/// TODO(shop): what other folders already call.
class ShopPending {
public:
};
