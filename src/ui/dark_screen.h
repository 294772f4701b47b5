#pragma once

#include "platform/ref.h"
#include "platform/table.h"

#include <string>

class buttonAction;

/// Up to five named layers that fade in to dim the whole view, and fade out again.
class DarkScreen {
public:
    static constexpr int NO_TAP = -1;

    struct Layer {
        /// The fill; empty for a free slot.
        NodeRef darknessScreen;
        std::string darknessScreenName;
        float darknessPosZ = 0;
        /// False while it fades out.
        bool darkScreenLive = false;
        /// The fade's step, 0 to 5.
        int darkScreenLiveTime = 0;
    };

    /// Opens the layer, or revives the one of that name. A new layer with a `tapAction` of 0 or more gets a button
    /// that covers it, which is returned. A sixth name is ignored.
    Ref<buttonAction> EntryDarknessScreen(const std::string& name, float posZ, int tapAction);
    void RemoveDarknessScreen(const std::string& name, float underZ = 0);
    void RemoveAllDarknessScreen();
    void ResetUnderLine();
    /// One frame of every fade.
    void sProcDarkScreen();

    Table<Layer, 5> layers;
    /// The depth of the nearest live layer, at most 0.
    float buttonUnderLineNow = 0;

private:
    void Show(Layer& layer, float posZ);
};
