#pragma once

/// The duty screen's list of what the patrols found.
enum PatrolReportPhase : int {
    PATROL_REPORT_LIST = 1410,
    PATROL_REPORT_FIND = 1412,
    PATROL_REPORT_FIND_TALK = 1413,
    PATROL_REPORT_TREASURE = 1415,
};
