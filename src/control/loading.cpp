// The frame of the loading sequence, and its middle: the room is built and the time away is played through.

#include "control/loading.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/loading_displays.h"
#include "control/loading_phases.h"
#include "data/ids.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "room/flow.h"
#include "room/mode_choosers.h"

namespace loading {

void TalkThen(const std::string& text, int phase) {
    GP::gEvt->ms_EV_SYSTEM_TALK(text);
    GM->eventPhase = phase;
}

namespace {

constexpr int FADE_IN_FRAMES = 15, FADE_OUT_FRAMES = 19;
constexpr int FIRST_BATTLE = 8;

bool IsHome(const CharaStatus& chara) {
    return chara.isJoin && chara.state == CharaStatus::STAY;
}

void SetProgress(int progress, int max) {
    GM->loadProgress = progress;
    GM->loadProgressMax1 = max;
}

void Begin() {
    GP::gEvt->SetLanguageNumber(GM->langNumber);
    GP::gEvt->isDisableChangeFlag = false;
    GM->SetLibMes_Lang(GP::gMes, false);
    SceneNode::findActive("SystemMessage")->get<DD_SystemMessageWindow>()->sysMesWindow->setActive(false);
    GM->loadSceneObject = SceneNode::findActive("loadSceneObject")->get<DD_LoadSceneObject>();
    // RunMasterDataPhase stops advancing while this is set, so a flag left from an earlier loading
    // would hold this one up for good.
    GM->isErrorMainProc = false;
    GM->isFirstOmakaseReport = true;
    SetProgress(0, LoadingSequence::READING_PROGRESS_MAX);
    GM->loadSubProgress = 0;
    GP::gFad->set(0, 0, 25);
    GM->EnterPhase(LOAD_FADE_IN);
}

void FadeIn() {
    if (++GM->eventTimer < FADE_IN_FRAMES) return;
    // Leave sets the flag, so a later loading in the same run keeps the tables in memory and goes
    // straight to the save file. The 30 is the count that the last table step would have left.
    if (GM->isGameDataLoaded) {
        GM->loadProgress = 30;
        GM->eventPhase = LOAD_READ_SAVE;
        return;
    }
    SoundList::SetFileName();
    GM->loadProgress = 2;
    GM->EnterPhase(LOAD_GOODS);
}

/// Everyone in the room leaves at the first world step, and so chooses a seat anew.
void EndAllStays() {
    const auto endStay = [](CharaStatus& chara) {
        if (IsHome(chara)) chara.stayTimeCount = 1;
    };
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) endStay(GM->dogStatus[dog]);
    std::ranges::for_each(GM->guestStatus, endStay);
    std::ranges::for_each(GM->subDogStatus, endStay);
}

// Prepares the world steps without running them. Their phase and counter start from 0 because the
// stepping is spread over calls, and the answer about the clock is kept for SaveWorld.
void BuildRoom() {
    SetProgress(2, 0);
    GM->SetMainRoomObject(GM->player->roomNumber);
    GM->ResetBlankSpotGoods();
    for (const int guest : {GUEST_WHITE_DOG_A, GUEST_WHITE_DOG_UN})
        GM->guestStatus[guest].name = GM->guestGiftData[guest].guestDefName;

    GM->isEnableETime = GM->SetElapsedTime();
    ++GM->player->appOnCount;
    // The request is cleared only in SaveWorld, right before that save, so a loading cut short
    // before then leaves it standing.
    if (GM->player->reCheckStay) EndAllStays();
    GM->isErrorWork = false;
    GM->mathInusPhase = 0;
    GM->mathInusCounter = 0;
    GM->eventPhase = LOAD_WORLD_STEPS;
}

void RunWorldSteps() {
    if (IsDutyMode() ? GM->MathInus() : GM->MathInus_AT()) GM->eventPhase = LOAD_AFTER_STEPS;
}

void AfterSteps() {
    SetProgress(5, LoadingSequence::UNPACKING_PROGRESS_MAX);
    if (GM->player->foodCharge == 0) GM->player->useFoodID = FOOD_NONE;
    GM->CheckChangeFlag();
    // The phase moves on while this talk is still open; SaveWorld returns early until the player
    // has closed it.
    if (GM->isErrorWork) {
        const Text apology{"申し訳ありません%rぬらぺこでエラーが発生したため%rぬらぺこ情報をリセットします",
                           "An error occurred during the duty, so the duty info has been reset."};
        GP::gEvt->ms_EV_SYSTEM_TALK(fmt::format("{}%w%c{}%w%F", apology.str(), GM->workError));
    }
    GM->eventPhase = LOAD_SAVE_WORLD;
}

void OpenModeChooser() {
    GM->exObj[WINDOW] = GM->CreatePrefabObject("SelectGameMode", 0, -114, -30);
    const Ref<GOS_SelectGameMode> chooser = GM->exObj[WINDOW]->get<GOS_SelectGameMode>();
    chooser->initSet(false);
    chooser->SetNowSetting(GAME_MODE_UNCHOSEN);
    GM->eventPhase = LOAD_CHOOSE_MODE;
}

// Saves the caught-up world, then picks the next stop, where the first match wins: an unchosen
// game mode, a transfer code still waiting, then the clock. Choosing a mode leads straight to
// LOAD_FINISH, so that loading passes over the other two.
void SaveWorld() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->CheckGoodsUsingDog();
    GM->player->reCheckStay = false;
    // The save waits for the world steps to end, so that the new time and what happened in it are
    // written together.
    GM->AutoSave();
    GM->loadProgress = LoadingSequence::UNPACKING_PROGRESS_MAX;

    if (GM->player->gameMode == GAME_MODE_UNCHOSEN) return OpenModeChooser();
    if (GM->player->trasferPhase == TRANSFER_CODE_ISSUED) return StartPendingTransferCheck();
    GM->eventPhase = GM->isEnableETime ? LOAD_FINISH : LOAD_CLOCK_WENT_BACK;
}

void WaitForModeChoice() {
    const Ref<GOS_SelectGameMode> chooser = GM->exObj[WINDOW]->get<GOS_SelectGameMode>();
    if (!chooser->isFinish) return;
    GM->player->gameMode = chooser->setGameMode;
    GM->eventPhase = LOAD_FINISH;
}

void WarnOfClock() {
    const Text warning{"前回から時間が巻き戻っています%r{}まで%rゲームの進行が停止します%w",
                       "Your device's time has changed.%rProgress will halt until {}.%w"};
    TalkThen(warning.format(GM->GetDayTimeString(GM->player->lastPlayTimeSec)), LOAD_LAST_MESSAGE);
}

void WaitForLastMessage() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->eventPhase = LOAD_FINISH;
}

// Draws a place in the list, not a dog number: with dogs 0, 2 and 5 at home the list has three
// entries, and entry 1 is dog 2. The test for an empty list comes first because there would be
// nothing to index.
int DrawFlyerDog() {
    List<int> atHome;
    for (int dog = 0; dog < GM->dogStatus.size(); ++dog)
        if (IsHome(GM->dogStatus[dog])) atHome.push_back(dog);
    return atHome.empty() ? -1 : atHome[Random(0, atHome.count())];
}

// The started flag makes the collect mode's welcome come up once. In duty mode the first omakase
// introduction is raised again at each loading until its finished flag is set.
void RaiseDueIntroductions() {
    GEvent& events = *GP::gEvt;
    if (IsCollectMode() && !events.checkFlag(EF_AT_TT_STARTED)) {
        events.ms_EV_EF_ON(EF_AT_TT_STARTED);
        events.ms_EV_EF_ON(EF_AT_TT_PHASE_10_WELCOME);
    }
    if (!IsDutyMode()) return;
    if (events.checkFlag(EF_ENABLE_GET_QUEST) && !events.checkFlag(EF_FIRST_OMAKASE_INFO_FINISHED))
        events.ms_EV_EF_ON(EF_FIRST_OMAKASE_INFO);
    if (events.checkFlag(EF_Y_OMAKASE_ENABLE)) events.ms_EV_EF_ON(EF_MENU_ADS_ENABLE);
}

void Finish() {
    GM->RecheckDogNotifs();
    GM->localPushMag->ClearAndEnableSet();
    GP::gFad->set(0, 255, 15);
    RaiseDueIntroductions();
    if (IsDutyMode() && GM->CheckChirashiEnable()) GM->chirashiDogNumber = DrawFlyerDog();

    GM->isOnComingA = GM->isOnComingUn = false;
    GM->isLoadGoodsDog = true;
    GM->isReturnFromBattle = false;
    GM->EnterPhase(LOAD_FADE_OUT);
}

void FadeOut() {
    if (++GM->eventTimer >= FADE_OUT_FRAMES) GM->eventPhase = LOAD_LEAVE;
}

void Leave() {
    if (IsDutyMode()) {
        GM->CheckGuestEntry();
        GM->CheckSubDogEntry();
    }
    GM->isGameDataLoaded = true;
    // The new scene's components are fetched one call later, in HandOver, since the scene has to
    // be up before they can be found.
    engine().scene.load("Scene_UndestroyObject");
    GM->eventPhase = LOAD_LEFT;
}

void HandOver() {
    GM->GetGameComponents();
    GM->nextGameEvent = UNDES_OBJECT;
}

// Handles one phase per call. The three helpers answer true for a phase of theirs, and the switch
// takes the rest; a number that nobody knows does nothing, so the loading would stay there.
void RunPhase(int phase) {
    if (RunMasterDataPhase(phase) || RunSaveFilePhase(phase) || RunTransferPhase(phase)) return;
    switch (phase) {
    case LOAD_BEGIN: return Begin();
    case LOAD_FADE_IN: return FadeIn();
    case LOAD_BUILD_ROOM: return BuildRoom();
    case LOAD_WORLD_STEPS: return RunWorldSteps();
    case LOAD_AFTER_STEPS: return AfterSteps();
    case LOAD_SAVE_WORLD: return SaveWorld();
    case LOAD_CHOOSE_MODE: return WaitForModeChoice();
    case LOAD_CLOCK_WENT_BACK: return WarnOfClock();
    case LOAD_LAST_MESSAGE: return WaitForLastMessage();
    case LOAD_FINISH: return Finish();
    case LOAD_FADE_OUT: return FadeOut();
    case LOAD_LEAVE: return Leave();
    case LOAD_LEFT: return HandOver();
    }
}

} // namespace
} // namespace loading

void LoadingSequence::gProcStartLoading() {
    loading::RunPhase(GM->eventPhase);
}

void LoadingSequence::CheckChangeFlag() const {
    const SaveData& player = *GM->player;
    // Only the first listupBattleNumber entries count; whatever lies after them is ignored, and
    // the number must not exceed the table's size.
    const auto listed = std::span(player.listupBattle).first(player.listupBattleNumber);
    // The quest check takes precedence over the list. When it fails and the battle is not listed
    // either, the flag stays as it was.
    if (GM->checkQuestFlag(QC_08))
        GP::gEvt->ms_EV_EF_OFF(EF_BATTLE_TT_YATSU_MARK_);
    else if (std::ranges::count(listed, loading::FIRST_BATTLE) > 0)
        GP::gEvt->ms_EV_EF_ON(EF_BATTLE_TT_YATSU_MARK_);
}

std::string LoadingSequence::GetDayTimeString(int seconds) const {
    const DateTime at = DateTime::fromSeconds(seconds);
    // Numbered places let both languages share one argument order: 5 March 2024, 9:07 gives
    // "2024/3/5 09:07" in Japanese and "03/05/2024 09:07" in English.
    const Text pattern{"{0}/{1}/{2} {3:02}:{4:02}", "{1:02}/{2:02}/{0} {3:02}:{4:02}"};
    return pattern.format(at.year, at.month, at.day, at.hour, at.minute);
}
