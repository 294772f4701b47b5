/*
 * Gives callers the names that DebugTools also has, with bodies that do nothing and switches that
 * start off; CheckDebugCommand answers false for every name.
 */
#pragma once

#include "platform/platform.h"

/// TODO(debug)
class GOS_SaveDataManager : public NodeScript {};

/// TODO(debug): what other folders already call.
class DebugPending {
public:
    void DebugPrint(const std::string& /*kind*/, int /*index*/) {}
    void subProcDebugDisplay() {}
    bool enableDebugDisplay = false;
    int isDebugCommandOn = 0;
    void CheckDebugs() {}
    bool CheckDebugCommand(const std::string&) { return false; }
    bool isGuestDebug = false, isDebug_NewGuestCome = false, isDebugNormalFoodFull = false;
    bool isAutoMessage = false;
    NodeRef DebugFieldObject;
};
