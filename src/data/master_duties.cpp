/*
 * Loads patrol finds, duties, report headers and the quest log. Finds and duties are packed into
 * rows in reading order, with an index table leading from id to row, so ids may have gaps.
 * LoadDuties must read its three sections in sequence, because they follow one another in the same
 * stream.
 */
#include "data/master_reader.h"
#include "data/master_tables.h"
#include "platform/log.h"

namespace {

PatrolData ReadFind(MasterReader& in, int id) {
    PatrolData find;
    find.pID = id;
    find.found_any = in.LocalString();
    find.setupQuestID = in.Value();
    find.notification = in.LocalLines();
    find.clearSetFlag = in.Value();
    find.foundRate = in.Value();
    // Each flag is followed at once by the amount that belongs to it, so the two arrays are filled
    // in step.
    for (int i = 0; i < find.rateFlag.size(); ++i) {
        find.rateFlag[i] = in.Value();
        find.rateFlagAdd[i] = in.Value();
    }
    find.needPPower = in.Value();
    in.Skip(1);
    // The data gives hours; the field holds steps, so a 3 becomes 3 * STEPS_PER_HOUR.
    find.repeatEnableTime = in.Value() * STEPS_PER_HOUR;
    find.foundItem = in.Value();
    Log("Pid:{} find:{} , setup:{}", id, find.found_any, find.setupQuestID);
    return find;
}

QuestData ReadDuty(MasterReader& in, int id) {
    QuestData duty;
    duty.qid = id;
    duty.title = in.LocalString();
    duty.info_short = in.LocalLines();
    duty.cost_time = in.Value();
    duty.info_long = in.LocalLines();
    duty.dogLimit = in.Value();
    duty.needItem = in.Value();
    duty.reward_toku = in.Value();
    duty.reward_money = in.Value();
    for (int i = 0; i < duty.reward_item.size(); ++i) {
        duty.reward_item[i] = in.Value();
        duty.reward_itemRate[i] = in.Value();
        // Counts the filled slots, so 12, 0, 40 gives 2. The number matches the slots from the
        // front only while the data leaves no gap between rewards.
        if (duty.reward_item[i] != 0) ++duty.reward_item_number;
    }
    duty.report_complate = in.Value();
    duty.report_faild = in.Value();
    duty.report_pattern = in.Value();
    duty.successRateBase = in.Value();
    for (int i = 0; i < duty.needStatusValue.size(); ++i) {
        duty.needStatusValue[i] = in.Value();
        duty.needStatusRate[i] = in.Value();
    }
    duty.iconGenre = in.Value();
    duty.clearOnFlag = in.Value();
    Log("quest data: {}::{}", id, duty.title);
    return duty;
}

void LoadQuestLog(MasterTables& tables, MasterReader& in) {
    tables.qLogTitleNumber = 0;
    // The value from Next only tells that another title follows; titles are known by their row,
    // which qLogTitle and qLogList share.
    while (in.Next()) {
        const int row = tables.qLogTitleNumber++;
        QuestLogTitle& title = tables.qLogTitle[row];
        title = {.name = in.String(), .pageNumber = in.Byte(), .replayFlag = in.Value()};
        // The English title stands between the title's numbers and its pages, so it must be read
        // before the page loop.
        in.EnglishString(title.name);
        // Must be sized from pageNumber first, since the loop below reads one page for each
        // element.
        tables.qLogList[row] = List<QuestLogList>(title.pageNumber);
        for (QuestLogList& page : tables.qLogList[row]) {
            page = {
                .questID = in.Value(), .fullOpenFlag = in.Value(), .dispFlag = in.Value(), .replayFlag = in.Value()};
        }
    }
}

} // namespace

void LoadFinds(MasterTables& tables, MasterReader& in) {
    tables.patrolDataNumber = 0;
    while (const auto id = in.Next()) {
        tables.patrolData[tables.patrolDataNumber] = ReadFind(in, *id);
        // The count still equals the row just filled and grows only afterwards: the first find
        // gets index 0.
        tables.patrolDataIndex[*id] = tables.patrolDataNumber++;
    }
}

void LoadDuties(MasterTables& tables, MasterReader& in) {
    tables.dutyQuestNumber = 0;
    while (const auto id = in.Next()) {
        tables.dutyQuestData[tables.dutyQuestNumber] = ReadDuty(in, *id);
        tables.dQuestIndex[*id] = tables.dutyQuestNumber++;
    }
    // Reports are stored directly under their id, without an index table.
    while (const auto report = in.Next()) {
        tables.reportHeaderID[*report] = in.Value();
        tables.reportHeaderEventFile[*report] = in.String();
    }
    LoadQuestLog(tables, in);
}
