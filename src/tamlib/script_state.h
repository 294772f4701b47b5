#pragma once

#include "platform/ref.h"
#include "platform/table.h"

class TamLib_SelectList;

/// One family of script variables, shared by all eventers and never saved.
using ScriptInts = Table<int, 32>;
/// The 6,400 event flags: flag n is bit n % 32 of word n / 32.
using FlagWords = Table<int, 200>;
using SelectLists = List<Ref<TamLib_SelectList>>;

/// 0 always holds; n asks whether flag n is set, -n whether it is clear. A flag out of range is clear.
bool FlagHolds(const FlagWords& flags, int num);
/// A flag out of range is not written.
void WriteFlagBit(FlagWords& flags, int num, bool isSet);
