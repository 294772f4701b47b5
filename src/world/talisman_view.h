#pragma once

#include "platform/renderers.h"

/// The large picture of the guest who is giving its talisman.
class DD_FudaGuestImage : public NodeScript {
public:
    void SetImage(int num);
    /// From 0, black, to 255, fully lit.
    void SetColorPoint(int colorPoint);
    /// Alone in the middle, or beside the talisman.
    void ResetPosition(bool isCenter);

    List<Ref<SpriteRenderer>> image; ///< by guest number
    int imageNumber = -1;
};
