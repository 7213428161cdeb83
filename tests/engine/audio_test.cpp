/*
 * Checks voices, loops, music and missing clips, once with SDL's dummy driver and once with a
 * driver name that gives no device. Both runs must agree, so voices have to be counted and ended
 * by the clock and not by what a device has played.
 */
#include "engine/audio/audio.h"

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace sf {
namespace {

constexpr char kClip[] = "battle/attack_horn";

/// Audio must act the same whether a sound device can be opened or not. The parameter is SDL's name for its driver.
class AudioTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  AudioTest() {
    // Set before the device is opened, because SDL looks up the driver name when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
    audio.OpenDevice();
  }

  Audio& audio = Service<Audio>();
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, ::testing::Values("dummy", "none"));

TEST_P(AudioTest, AVoiceTooManyReplacesTheOldestAndEachEndsInRealTime) {
  Time::SetScale(0);
  const float length = audio.Length(kClip);
  for (int i = 0; i < 3; ++i) {
    audio.Play(kClip, {.maxVoices = 2});
    // The clips start at 0, 0.3 and 0.6 of a length, and the third pushes out the first. The
    // checks fall at 0.9, 1.15, 1.45 and 1.75, while the two survivors end at 1.3 and 1.6.
    RunFor(length * 0.3f);
  }
  EXPECT_EQ(audio.VoiceCount(kClip), 2);
  RunFor(length * 0.25f);
  EXPECT_EQ(audio.VoiceCount(kClip), 2) << "the first would have ended by now";
  RunFor(length * 0.3f);
  EXPECT_EQ(audio.VoiceCount(kClip), 1);
  RunFor(length * 0.3f);
  EXPECT_FALSE(audio.IsPlaying(kClip));
}

TEST_P(AudioTest, LoopsOutlastACrowdAndWhatIsOutOfEarshotTakesNoVoice) {
  Scene().Add<Camera>();
  audio.Play(kClip, {.position = Vec2(500, 0)});
  EXPECT_FALSE(audio.IsPlaying(kClip));

  audio.Play(kClip, {.loop = true});
  audio.PlayMusic("home");
  // The clicks allow 200 voices of their own, so only the loop's and the music's precedence keeps
  // them playing.
  for (int i = 0; i < 200; ++i) audio.Play("ui/click", {.maxVoices = 200, .position = Vec2(3, 0)});
  RunFor(300);
  EXPECT_TRUE(audio.IsPlaying(kClip));
  audio.StopAllEffects();
  EXPECT_FALSE(audio.IsPlaying(kClip));
  EXPECT_EQ(audio.CurrentMusic(), "home");

  audio.PlayMusic("combat", /*loop=*/false);
  RunFor(300);
  EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST_P(AudioTest, EveryShippedClipPlaysAndOnlyAnAbsentOneIsMissing) {
  for (const std::string& clip : ListResources("assets/sounds", ".ogg")) audio.Play(clip);
  for (const std::string& track : ListResources("assets/music", ".ogg")) audio.PlayMusic(track);
  audio.Play("nowhere");
  EXPECT_EQ(MissingThings(), std::set<std::string>{"sound \"nowhere\""});
}

}  // namespace
}  // namespace sf
