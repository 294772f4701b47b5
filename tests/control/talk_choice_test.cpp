/*
 * Checks which talk the guide and the dogs offer, by hour, scripted random draw and coat. A talk's
 * id is (row + 1) * 1000 plus its place in that row, so 5001 is the second entry of the fifth row.
 * The clock and the script must be set before a setter is called, since both decide its result.
 */
#include "control/game_manager.h"
#include "support/test_engine.h"

namespace {

class TalkChoiceTest : public EngineTest {
protected:
    TalkChoiceTest() {
        GM = SceneNode::create("GameManager")->add<GameManager>();
        GM->yatsuTalkTitle = {{{"morning"}, {"day"}, {"evening"}, {"night"}, {"usual 0", "usual 1"}, {"default"}}};
        for (auto& rows : GM->wanTalkTitle) rows = {{{"morning"}, {"day"}, {"evening"}, {"night"}, {"black", "any"}}};
        for (auto& rows : GM->wanTalkColor) rows[4] = {1, 0};
    }

    void SetTime(int hour, int minute) {
        engine().clock.shift(DateTime{2025, 4, 7, hour, minute, 0}.toSeconds() - engine().clock.localSeconds());
    }
};

TEST_F(TalkChoiceTest, TheGuideAndTheDogsKeepDifferentHours) {
    const int hours[][3] = {{0, 1, 1},  {4, 1, 1},  {5, 0, 0},  {10, 0, 0}, {11, 1, 1},
                            {16, 2, 1}, {18, 3, 1}, {20, 3, 2}, {22, 3, 3}};
    for (const auto& [hour, guideSlot, dogSlot] : hours) {
        SetTime(hour, 30);
        EXPECT_EQ(GM->GetYatsuTalkTime(), 1'202'504'070 + guideSlot) << hour;
        EXPECT_EQ(GM->GetWanTalkTime(), 1'202'504'070 + dogSlot) << hour;
    }
}

TEST_F(TalkChoiceTest, TheGuidesThreeTalksHoldForOneTimeOfDay) {
    SetTime(10, 0);
    engine().random.scripted = {0, 1, 0, 1};
    GM->SetDudederavTalk();
    const Table<int, 4> chosen{{0, 5001, 1000, 0}};
    EXPECT_EQ(GM->player->yatsuTalk, chosen);

    SetTime(10, 59);
    GM->SetDudederavTalk();
    EXPECT_EQ(GM->player->yatsuTalk, chosen);
    SetTime(11, 0);
    GM->SetDudederavTalk();
    EXPECT_EQ(std::ranges::count(GM->player->yatsuTalk, 2000), 1);
}

TEST_F(TalkChoiceTest, ADogsUsualTalkSuitsItsCoat) {
    SetTime(9, 0);
    GM->dogStatus[2].hairColor = 1;
    GM->wanTalkColor[3][4] = {1, 2};
    // Dog 0 rolls 29 and gets a time-of-day talk, while 30 gives a usual one. Dog 1 can use only
    // the entry of colour 0, so it gets 5001. Dog 3 matches neither 1 nor 2, makes no second draw
    // and falls back to 5000.
    engine().random.scripted = {29, 0, 30, 0, 30, 0, 30};
    GM->SetWanTalk();
    const int expected[] = {1000, 5001, 5000, 5000};
    for (int dog = 0; dog < 4; ++dog) EXPECT_EQ(GM->dogStatus[dog].tapTalk, expected[dog]) << dog;
}

TEST_F(TalkChoiceTest, AnIdThatNamesNoTalkGivesTheDefault) {
    EXPECT_EQ(GM->GetTalkTitle(5001), "usual 1");
    EXPECT_EQ(GM->GetWanTalkTitle(0, 3000), "evening");
    // The guide falls back to the sixth row, the dogs to their first usual talk.
    for (const int id : {0, 999, -1500, 1001, 5002, 6000}) {
        EXPECT_EQ(GM->GetTalkTitle(id), "default") << id;
        EXPECT_EQ(GM->GetWanTalkTitle(0, id), "black") << id;
    }
}

} // namespace
