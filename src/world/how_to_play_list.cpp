/*
 * Switches the help screen to the topics of the chosen version.
 */
#include "world/how_to_play_list.h"

#include "platform/script_type.h"
#include "ui/show.h"

SCRIPT_TYPE(DD_HowToPlayList, NodeScript) {
    STORED(helpVersion);
}

void DD_HowToPlayList::SetVersion(int version) {
    ShowOnly(helpVersion, version);
}
