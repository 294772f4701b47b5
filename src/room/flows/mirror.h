#pragma once

/// Shows dog `dispStatusDogNumber` in the mirror, to unlock and change its coat.
void OpenMirror();
