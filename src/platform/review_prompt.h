#pragma once

#include "platform/ref.h"

/// Opens a stand-in for a store's review dialog. The node goes when the player closes it; the rating goes nowhere.
NodeRef openReviewPrompt();
