#pragma once

/// Swaps the status screen for the shown dog's choice of weapon or armour, which comes back to `returnPhase`.
void OpenEquipmentPick(bool isWeapon, int returnPhase);
/// The status screen's two equipment buttons, by the item box tab that each opens; any other value does nothing.
/// False then.
bool OpenEquipmentPickOf(int tab, int returnPhase);
