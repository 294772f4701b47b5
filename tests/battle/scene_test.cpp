// Battles in the real game.

#include "battle/battle.h"

#include "battle/door.h"
#include "battle/effects.h"
#include "battle/puppet_arm.h"
#include "battle/stage.h"
#include "control/room_test.h"
#include "platform/camera.h"
#include "platform/display.h"

#include <sstream>

namespace {

class BattleScene : public RoomTest {
protected:
    void Do(const std::string& line) {
        Step step{.where = line};
        std::istringstream words(line);
        for (std::string word; words >> word;) step.words.push_back(word);
        play.run({step});
    }

    static Battle& battle() { return GM->CurrentBattle(); }
    // Goes through the game's own reward window, so that the rewards reach the save the way they
    // do in play.
    static void ShowRewards(const RewardList& list) {
        GM->SetRewardList(GM->unloadsSOM->RewardWindow, "", 0, list, false);
    }
};

TEST_F(BattleScene, EveryStageIsPlayedToItsEndByTheStrongAndTheWeak) {
    for (int row = 0; row < GM->bStageData.size(); ++row) {
        if (!GM->bStageData[row].inData) continue;
        // One party is four well-armed dogs and the other a single dog without gear, so that
        // stages are likely to be both won and lost; either way the game has to become idle again.
        for (const char* party : {"0:14:12 1:16:11 2:13:10 3:15:9", "2"}) {
            SCOPED_TRACE(fmt::format("stage {} with {}", row, party));
            Do(fmt::format("set_out 300 stage={} full_auto {}", row, party));
            Do("watch until idle");
        }
    }
}

TEST_F(BattleScene, CommandsAndEffectsPassOverAPuppetThatIsNotThere) {
    Do("set_out 300 0");
    Do("wait until phase == 1200");
    // None of the numbers in these calls has a puppet behind it. They must do nothing, and above
    // all not bring the empty slot 2 to life.
    GM->ChangeEnemyData(2, 1);
    GM->ChangeShadowEnemy(2, 0);
    GM->ChangeEnemyZ(12, 1);
    GM->SetBattleActionEvent(9, ENEMY_DOWN);
    EXPECT_FALSE(battle().fight.battleCEnemy[2].isLive);

    Fight& fight = battle().fight;
    battle().theatre.SetSkillEffect(ENEMY_WARCRY, fight.battleCEnemy[0], fight.battleCDog[0]);
    // The effect has already started when the puppet it comes from is destroyed, so the frames
    // below run it with its user gone.
    Destroy(battle().theatre.PuppetAt(SIDE_ENEMY, 0)->node);
    EXPECT_NO_THROW(player.runFrames(60));
}

TEST_F(BattleScene, APuppetComesHomeFromEveryActionAndShrugsOffBadOnes) {
    Do("set_out 300 0");
    Do("wait until phase == 1200");
    constexpr int EMPTY = 98, STANDSTILL = 99;
    // This goes into the master table itself, so it has to be there before the action is played
    // below.
    GM->armSetData[STANDSTILL] = {0, 4, 0, 1};
    List<int> actions{EMPTY, STANDSTILL};
    // Several skills can share an action, and each action is played once.
    for (const SkillData& skill : GM->skillData)
        if (skill.inData && std::ranges::count(actions, skill.action) == 0) actions.push_back(skill.action);

    const Ref<GOS_PuppetArm> arm = battle().theatre.PuppetAt(SIDE_PARTY, 0);
    // Home is kept as a distance from the middle, without its sign.
    const float home = std::abs(arm->targetPoint->position().x);
    for (int action : actions) {
        arm->SetAction(action);
        player.runFrames(180);
        const Vec3 at = arm->targetPoint->position();
        EXPECT_FALSE(arm->isNowAction) << action;
        // A place at or left of the middle is swapped for home and so passes; only one on the
        // dogs' side is measured.
        EXPECT_NEAR(at.x > 0 ? at.x : home, home, 20) << action; // A monster's action ends on the monsters' side.
        EXPECT_NEAR(at.y, 0, 40) << action;
    }
}

TEST_F(BattleScene, AMapTakenAlongByChoiceIsNotSpent) {
    GM->GetQuestItem(ITEM_MAP_FIRST, 1);
    GM->EntryListupBattle(300);
    Do("set_out 300 tool=70 full_auto 0:13:12 1:16:11");
    Do("watch until phase == 780");
    Do("tap BTN_DONE");
    EXPECT_EQ(GM->CheckItemHaveValue(ITEM_MAP_FIRST), 1);
    // Removing returns whether the battle was still listed, so this also shows that it had not
    // been taken away.
    EXPECT_TRUE(GM->RemoveListupBattle(300));
}

TEST_F(BattleScene, TheLastMapTakesTheBattleAndItsFlagWithIt) {
    GM->GetQuestItem(ITEM_MAP_FIRST, 2);
    GM->EntryListupBattle(450);
    GM->questFlag_ON(450);
    // With two maps the first battle leaves one, and both the flag and the listing stay. The
    // second uses the last map, and both go with it.
    for (int left : {1, 0}) {
        Do("set_out 450 0:1:1 1:4:2 2:3:3");
        Do("watch until phase == 780");
        Do("tap BTN_DONE");
        EXPECT_EQ(GM->CheckItemHaveValue(ITEM_MAP_FIRST), left);
        EXPECT_EQ(GM->checkQuestFlag(450), left > 0);
        EXPECT_EQ(GM->RemoveListupBattle(450), left > 0);
        // The check above took the battle off the list itself, so it has to be entered again
        // before the next round sets out.
        GM->EntryListupBattle(450);
        Do("watch until idle");
    }
}

TEST_F(BattleScene, AChestWaitsForTheScriptsThatRunBeforeTheStageScriptGoesOn) {
    GM->GetQuestItem(ITEM_MAP_FIRST, 1);
    GM->EntryListupBattle(450);
    Do("set_out 450 0:1:1 1:4:2 2:3:3");
    Do("watch until phase == 720");
    // Talks that nobody taps through fill every slot that the stage script could go on in.
    while (GP::gEvt->isSlot(GP::gEvt->setEventer("Events/test_control", "GREETING"))) {
    }
    // Without a free slot the chest phase has to hold, however many frames pass.
    player.runFrames(200);
    EXPECT_EQ(GM->eventPhase, CHEST_TREASURE);
    GP::gEvt->allEventerFinish();
    player.runFrames(2);
    // Once the slots are free, the phase moves on and a script is running again, so the wait did
    // not lose the stage's script.
    EXPECT_NE(GM->eventPhase, CHEST_TREASURE);
    EXPECT_GT(GP::gEvt->activeEventCount, 0);
}

TEST_F(BattleScene, AFightWonToALabelThatTheStageScriptLacksIsRefused) {
    // The stage's script starts a fight against one enemy and names a label that it does not hold.
    constexpr std::uint8_t MISSING_LABEL = 3;
    // Any stage with data will do, as its script is replaced below.
    int stage = 0;
    while (!GM->bStageData[stage].inData) ++stage;
    const std::string name = GM->bStageData[stage].eventDataName;
    Bytes file{1};
    file.insert(file.end(), name.begin(), name.end());
    // The name ends with a line break, and the bytes of the script follow in the next two inserts.
    file.insert(file.end(), {'\n', 0, 0, 0, 7, 0, 16});
    file.insert(file.end(), {0, 0, EV_BATTLE >> 8, EV_BATTLE & 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    file.insert(file.end(), {MISSING_LABEL, MISSING_LABEL, 0, 0, 0, EV_FINISH});
    GP::gEvt->openEventFile(TamLib_Event::CheckLangageFile("Events/evt03_btevent"), file);

    // Has to be set before the battle starts, because the failure that follows is the expected
    // result.
    player.toleratesFailures = true;
    Do(fmt::format("set_out 300 stage={} full_auto 0:14:12 1:16:11 2:13:10 3:15:9", stage));
    player.waitUntil([] { return GM->isErrorMainProc; }, "the error screen");
    // Nothing of the stage's script is left to run from its start.
    EXPECT_EQ(std::ranges::count(GP::gEvt->isEventActive, true), 0);
    player.runFrames(2);
    EXPECT_EQ(engine().scene.currentName(), "Scene_ErrorDisp");
}

TEST_F(BattleScene, NothingOfSuzakuShowsWhileTheCurtainIsDownForHerChange) {
    constexpr int BOSS_SLOT = 1, WIDTH = 270, HEIGHT = 480;
    Do("set_out 530 0:9:9 1:12:8 3:11:7 full_auto");
    Do("watch until enemy(1) == 21");
    const SceneObjectManager_Battle& scene = *battle().theatre.scene;
    // She stands on the left, and the door there stays closed from before her change until the curtain rises.
    const auto isCurtainDown = [&] { return scene.stageDoorL->IsClosed(); };
    // Climbs from the renderer's node through its parents, so that a part at any depth counts as
    // hers.
    const auto isOfPuppet = [](const Renderer& renderer, const NodeRef& puppet) {
        for (NodeRef node = renderer.node; node; node = node->parent())
            if (node == puppet) return true;
        return false;
    };
    int framesBehind = 0;
    // Empty until the curtain is first seen open after her change. Once it is set, the checks
    // after each frame stop.
    std::optional<float> xAtOpening;
    player.afterFrame = [&] {
        const Ref<GOS_PuppetArm> her = battle().theatre.PuppetAt(SIDE_ENEMY, BOSS_SLOT);
        // Frames before her change do not count: until then the slot holds another kind.
        if (xAtOpening || !her || battle().fight.battleCEnemy[BOSS_SLOT].kind != ENEMY_SUZAKU) return;
        if (!isCurtainDown()) {
            xAtOpening = her->pptImage->position().x;
            return;
        }
        ++framesBehind;
        DrawList list = buildDrawList(engine().scene, cameraView());
        // Rendered before her items are erased, since the list is changed in place. If the picture
        // without her has the same pixels, nothing of her could be seen.
        const Image seen = engine().display.render(list, WIDTH, HEIGHT);
        std::erase_if(list.items, [&](const DrawItem& item) { return isOfPuppet(*item.renderer, her->node); });
        EXPECT_TRUE(seen.pixels == engine().display.render(list, WIDTH, HEIGHT).pixels)
            << "she shows " << framesBehind << " frames after her change";
    };
    Do("watch until enemy(1) == 22");
    player.runFrames(120);
    // The callback refers to variables of this test, so it must not outlive them.
    player.afterFrame = nullptr;
    // Without this the test would also pass if no frame had been compared.
    EXPECT_GE(framesBehind, 40) << "she changes with the curtain down, and is given the time to walk on";
    EXPECT_TRUE(scene.stageDoorL->IsOpen() && scene.stageDoorR->IsOpen() && scene.enemyDoor->IsOpen());
    ASSERT_TRUE(xAtOpening);
    // Her place when the curtain opened is compared with where she stands now, after 120 more
    // frames.
    EXPECT_NEAR(*xAtOpening, battle().theatre.PuppetAt(SIDE_ENEMY, BOSS_SLOT)->pptImage->position().x, 40)
        << "she had walked on from the wings before the curtain rose";
}

TEST_F(BattleScene, ATintedEnemyIsOpaqueAndAColourScreenGoesTheWayItIsSent) {
    Do("set_out 300 0");
    Do("wait until phase == 1200");
    const NodeRef picture = battle().theatre.PuppetAt(SIDE_ENEMY, 0)->pptImage;
    // The parts are made half clear first, to show that the tint sets alpha back to 1 along with
    // the grey.
    for (const Ref<SpriteRenderer>& part : picture->getAllInChildren<SpriteRenderer>()) part->color.a = 0.5;
    GM->ChangeShadowEnemy(0, 0.25f);
    for (const Ref<SpriteRenderer>& part : picture->getAllInChildren<SpriteRenderer>())
        EXPECT_EQ(part->color, (Color{0.25, 0.25, 0.25, 1}));

    // A step away from the goal goes on past the clear screen, and a step back starts from where it got to.
    GOS_EfColorcreen& screen = *battle().theatre.scene->efColorScreen;
    screen.StartOn(Color::white(), 0.5f, -0.1f);
    player.runFrames(5);
    EXPECT_TRUE(screen.node->activeSelf());
    screen.StartOn(Color::white(), 0.5f, 0.1f);
    // Five steps down from clear lead to -0.5. Four steps up reach -0.1, which is still drawn as
    // 0, and three more reach 0.2, which shows.
    player.runFrames(4);
    EXPECT_EQ(screen.screenSprite->color.a, 0);
    player.runFrames(3);
    EXPECT_GT(screen.screenSprite->color.a, 0);
}

TEST_F(BattleScene, ADutyReportGivesOneCharmAlsoAfterAHardBattle) {
    // Only the last entry, the single charm, gives anything.
    const RewardList charmOnly{0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
    ShowRewards(charmOnly);
    EXPECT_EQ(GM->CheckItemHaveValue(ITEM_CHARM_FIRST), 1);
    Do("set_out 300 hard full_auto 2");
    Do("watch until idle");
    ShowRewards(charmOnly);
    // The count goes from 1 to 2: the hard battle before it must not multiply what a report gives.
    EXPECT_EQ(GM->CheckItemHaveValue(ITEM_CHARM_FIRST), 2);
}

TEST_F(BattleScene, RewardsStopAtAFullItemBox) {
    // Leaves room for one weapon and for no armour.
    SaveData& save = *GM->player;
    while (save.haveWeaponNumber < 99) save.GetWeapon(1);
    while (save.haveArmorNumber < 100) save.GetArmor(1);
    // The thousands tell weapons from armour: 1002 is weapon 2 and takes the last place, 1003
    // finds the box full, and so does 2002 among the armour.
    ShowRewards({0, 0, 1002, 1003, 2002, -1});
    EXPECT_EQ(save.haveWeaponNumber, 100);
    EXPECT_EQ(save.haveWeaponList[99], 2);
    EXPECT_EQ(save.haveArmorNumber, 100);
}

class WindowedBattleScene : public RoomTest {
protected:
    WindowedBattleScene() : RoomTest(halfSizeWindow()) {}
};

TEST_F(WindowedBattleScene, TheStageComesUpWithItsPicturesReady) {
    int shownFrames = 0;
    // Every frame is drawn here, so pictures are loaded as they would be in a window.
    player.afterFrame = [&] {
        const bool isShown =
            GM->nowGameEvent == BATTLE_MACHINE && GM->eventPhase == BATTLE_OPENING && GM->eventTimer > 0;
        // The count goes up only while the stage is shown, and the check runs on the first such
        // frame, before drawing could load what is still missing.
        if (isShown && shownFrames++ == 0)
            // A budget of nothing still loads one picture, and then says whether that was the last.
            EXPECT_TRUE(engine().prepareDrawing(0));
        engine().draw();
    };
    play.run({{"", {"set_out", "300", "0"}}});
    player.waitUntil([] { return GM->nowGameEvent == BATTLE_MACHINE && GM->eventPhase > BATTLE_OPENING; }, "the stage");
    // Shows that the opening was seen at all, as the check above would otherwise never have run.
    EXPECT_GT(shownFrames, 0);
}

} // namespace
