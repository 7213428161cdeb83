/*
 * Checks the rules by which SoundManager starts, replaces and stops sounds, by counting voices in
 * the Audio service beneath it. The tests ask for the same clip in several ways or from several
 * owners and look at what is still playing.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/audio/audio.h"
#include "support/data_test.h"

namespace sf {
namespace {

constexpr char kClip[] = "battle/boss_whirl";

class SoundManagerTest : public DataTest {
 protected:
  SoundManager& sound = *SoundManager::Instance();
  Audio& audio = Service<Audio>();
};

TEST_F(SoundManagerTest, OnlyOverrideLayersAClipAndMutedOnesPlayOn) {
  sound.FollowSettings();
  SettingData::Instance()->SetSound(false);
  EXPECT_TRUE(audio.IsMuted(AudioGroup::Effects));
  sound.PlaySfxRewind(kClip);
  sound.PlaySfxRewind(kClip);
  sound.PlaySfxNoRewind(kClip);
  // Three requests share one voice, and it exists although the group is muted.
  EXPECT_EQ(audio.VoiceCount(kClip), 1);
  sound.PlaySfxOverride(kClip);
  EXPECT_EQ(audio.VoiceCount(kClip), 2);
}

TEST_F(SoundManagerTest, ALoopBelongsToItsLatestRequester) {
  sound.PlaySfxLoop(kClip, 1);
  sound.PlaySfxLoop(kClip, 2);
  // The second request took the loop over, so a stop from the first is refused and returns false.
  EXPECT_FALSE(sound.StopLoopSound(kClip, 1));
  EXPECT_EQ(audio.VoiceCount(kClip), 1);
  EXPECT_TRUE(sound.StopLoopSound(kClip, 2));
  EXPECT_FALSE(audio.IsPlaying(kClip));
}

TEST_F(SoundManagerTest, AnObjectHasOneSoundWhichEndsWithIt) {
  Node* boss = Scene().Add();
  sound.AssignSO(boss, "battle/boss_skill");
  sound.AssignSO(boss, kClip, true);
  EXPECT_FALSE(audio.IsPlaying("battle/boss_skill"));
  // Long enough to show that the second sound, assigned with true, keeps on; the first ended when
  // it was replaced.
  RunFor(10);
  EXPECT_TRUE(audio.IsPlaying(kClip));
  boss->Destroy();
  Step();
  EXPECT_FALSE(audio.IsPlaying(kClip));
}

TEST_F(SoundManagerTest, TheLastMusicAskedForWinsEvenInAPause) {
  Time::SetScale(0);
  for (const MusicType type : {MusicType::Home, MusicType::Combat, MusicType::Survival}) {
    sound.PlayHomeMusic(type);
    // Each request comes 0.2 seconds after the last, so changes may overlap; the last must win and
    // reach its volume at scale 0.
    RunFor(0.2f);
  }
  RunFor(1);
  EXPECT_EQ(audio.CurrentMusic(), "survival");
  EXPECT_EQ(audio.Volume(AudioGroup::Music), 0.5f);
}

}  // namespace
}  // namespace sf
