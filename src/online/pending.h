#pragma once

#include "platform/platform.h"

/// TODO(online): what other folders already call.
class OnlinePending {
public:
};
