#pragma once

/// Leaves a shop, whose window is hidden already, for wherever it was opened from.
void LeaveShop();
