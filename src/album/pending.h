#pragma once

#include "platform/platform.h"

/// TODO(album): what other folders already call.
class AlbumPending {
public:
};
