#pragma once

/// All that the library asks of the game. The frame supplies these; without a game they do nothing.
namespace game_hooks {

bool isTimeSkipping();
bool isEventSkipping();
void allowEventSkip();
void stopEventSkip();

} // namespace game_hooks
