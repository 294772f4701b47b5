#pragma once

#include "platform/platform.h"

/// TODO(debug): what other folders already call.
class DebugPending {
public:
};
