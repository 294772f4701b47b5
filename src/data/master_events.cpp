/*
 * Loads the automatic events of three groups, then the titles of the guide's and the dogs' talks.
 * The sections are read back to back, so their order and the values skipped between them must
 * match the data.
 */
#include "data/master_reader.h"
#include "data/master_tables.h"

namespace {

/// Returns the number of events. The list ends at a 0, since a negative flag is a condition like any other.
template <int N> int ReadAutoEvents(MasterReader& in, Table<AutoEventData, N>& events) {
    int count = 0;
    // A flag of -5 therefore starts an event, while only 0 ends the list. The flag has already
    // been consumed when the braces read the rest in order.
    while (const int checkFlag = in.Value()) {
        events[count++] = {.checkFlag = checkFlag,
                           .eventFileName = in.String(),
                           .eventDataName = in.String(),
                           .uiDisp = in.SignedByte(),
                           .gameMode = in.Byte(),
                           .checkPhase = in.Value(),
                           .isEnableSkip = in.Value() == 1};
    }
    return count;
}

// The first value is the size of the list and each place must lie below it. Places may come in any
// order, and those not named keep an empty title.
void ReadGuideTalks(MasterReader& in, List<std::string>& titles) {
    titles = List<std::string>(in.Value());
    while (const auto place = in.Next()) titles[*place] = in.String();
}

void ReadDogTalks(MasterReader& in, List<std::string>& titles, List<int>& coats) {
    titles = List<std::string>(in.Value());
    // Same size as titles, so one place addresses both the title and its coat.
    coats = List<int>(titles.size());
    while (const auto place = in.Next()) {
        titles[*place] = in.String();
        coats[*place] = in.Value();
    }
}

} // namespace

void LoadEvents(MasterTables& tables, MasterReader& in) {
    tables.autoEventFirstNumber = ReadAutoEvents(in, tables.autoEventFirst);
    tables.autoEventMainNumber = ReadAutoEvents(in, tables.autoEventMain);
    tables.autoEventWorkNumber = ReadAutoEvents(in, tables.autoEventWork);
    for (List<std::string>& titles : tables.yatsuTalkTitle) ReadGuideTalks(in, titles);
    // Steps over one value between the guide's talks and the dogs'; without it the first dog's
    // list would take that value as its size.
    in.Skip(1);
    for (int dog = 0; dog < tables.wanTalkTitle.size(); ++dog) {
        for (int time = 0; time < tables.wanTalkTitle[dog].size(); ++time) {
            ReadDogTalks(in, tables.wanTalkTitle[dog][time], tables.wanTalkColor[dog][time]);
        }
    }
    in.Skip(1);
}
