#pragma once

/// Swaps the status screen for the shown dog's choice of weapon or armour, which comes back to `returnPhase`.
void OpenEquipmentPick(bool isWeapon, int returnPhase);
