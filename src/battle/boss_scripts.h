#pragma once

class Fight;

/// Starts the boss's next script when its time has come. True when the turn's end must wait for it.
bool CheckBattleScripte(Fight& fight);
