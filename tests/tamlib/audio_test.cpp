/*
 * Plays music and effects through TamLib_AudioPlayer and reads what reached the recording audio
 * device. Fades are counted in frames, so the tests step the engine and compare volumes at exact
 * frames. Effects are looked up by number in SoundList, whose names and volumes are checked as
 * well.
 */
#include "tamlib/library_test.h"

class AudioTest : public LibraryTest {
protected:
    AudioTest() { bootPlayer(); }

    // Also called by a test to imitate a restart: a new player replaces the one in GP::gAp and the
    // sound table is filled again. The 4 is the number of effect sources.
    void bootPlayer() {
        GP::gAp = host->add<TamLib_AudioPlayer>();
        GP::gAp->init(4, "", "");
        SoundList::SetFileName();
    }
    void play(SE sound) { GP::gAp->playSE(SoundList::soundName[sound]); }

    RecordingAudio& heard = device.audio;
};

TEST_F(AudioTest, MusicFadesInAndOutAndThePlayingTrackIsLeftAlone) {
    GP::gAp->playBGMFadIn("bgm01", 10);
    EXPECT_EQ(heard.musicVolume, 0);
    runFrames(10);
    EXPECT_FLOAT_EQ(heard.musicVolume, 0.35f);

    GP::gAp->stopBGMFadOut(20);
    runFrames(19);
    // One frame of the fade-out is left. Asking for the track that is already playing must neither
    // restart it nor cancel the fade, so the next frame ends the music.
    GP::gAp->playBGM("bgm01", 0);
    EXPECT_EQ(heard.music, "bgm01");
    runFrames();
    EXPECT_EQ(heard.music, "");

    GP::gAp->setBGMVolume(50);
    GP::gAp->playBGM("bgm02", 0);
    // Half of the full music level: 0.35 * 50 / 100 = 0.175.
    EXPECT_FLOAT_EQ(heard.musicVolume, 0.175f);
    GP::gAp->playBGM(" ", 0);
    EXPECT_EQ(GP::gAp->nowPlayingBGM, "");
}

TEST_F(AudioTest, EachFrameLetsTheSoundFinishWhatWaitsForAFade) {
    const int before = heard.updates;
    runFrames(3);
    EXPECT_EQ(heard.updates - before, 3);
}

TEST_F(AudioTest, AFadeOutAtTheVeryStartOfAFadeInStopsTheMusic) {
    GP::gAp->playBGMFadIn("bgm01", 10);
    // No frame has run, so the volume is still 0 and there is nothing to fade: the music ends
    // after one frame instead of ten.
    GP::gAp->stopBGMFadOut(10);
    runFrames();
    EXPECT_EQ(heard.music, "");
}

TEST_F(AudioTest, EffectsTakeTheSourcesInTurnAtTheirOwnVolumeAlsoAfterARestart) {
    bootPlayer();
    GP::gAp->setSEVolume(50);
    for (const SE sound : {SE_CANCEL, SE_SHOP, SE_SELECT, SE_COIN, SE_PAGE, SE_JINGLE}) play(sound);
    // Six sounds are asked for, but the jingle has no clip and adds no effect. The volumes are the
    // sound's own times the setting, 80% * 50% = 0.4 and 40% * 50% = 0.2. With four sources, the
    // fifth effect returns to the first.
    ASSERT_EQ(heard.effects.count(), 5);
    EXPECT_FLOAT_EQ(heard.effects[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(heard.effects[1].volume, 0.2f);
    EXPECT_NE(heard.effects[3].source, heard.effects[0].source);
    EXPECT_EQ(heard.effects[4].source, heard.effects[0].source);
}

TEST_F(AudioTest, EveryEffectHasItsClip) {
    for (int sound = SE_SELECT; sound < SE_LENGTH; ++sound) {
        const std::string& clip = SoundList::soundName[sound];
        EXPECT_TRUE(clip.empty() || AudioSource::hasClip("Sounds/seList/" + clip)) << clip;
    }
}

TEST(SoundTable, RowsUnderTheirOwnNamesCarryTheirNumbersClipsAndVolumes) {
    struct Row {
        SoundList::SE sound;
        int number;
        std::string clip;
        int volume;
    };
    // Clip names do not reveal the numbers: CAT is 17 but plays se15_Cat. Names and volumes are
    // indexed by number, so a row inserted in the middle would shift those after it.
    for (const Row& row :
         {Row{SoundList::NONE, 0, "none", 100}, Row{SoundList::CANCEL, 2, "se02_cancel", 80},
          Row{SoundList::SHOP, 10, "se10_shop", 40}, Row{SoundList::CAT, 17, "se15_Cat", 100},
          Row{SoundList::STAMP_OLD, 21, "se19_stamp", 100}, Row{SoundList::JINGLE, 22, "", 100},
          Row{SoundList::STAMP, 39, "se19", 100}, Row{SoundList::DOOR, 44, "se24", 100},
          Row{SoundList::SEIRYU, 46, "voice_boss00", 100}, Row{SoundList::DOG_00_A, 55, "se03_dog02_01", 60},
          Row{SoundList::DOG_02_B, 60, "se02_dog01_02", 60}}) {
        EXPECT_EQ(row.sound, row.number) << row.clip;
        EXPECT_EQ(SoundList::soundName[row.sound], row.clip);
        EXPECT_EQ(SoundList::soundValume[row.sound], row.volume) << row.clip;
    }
}
