/*
 * Checks what a restart, an orderly quit and a kill leave behind. The quit and kill tests run one
 * Engine after another over the same temporary home folder, so a later one knows just what an
 * earlier one saved there. Each Engine is gone before the next begins.
 */
#include "app/game.h"

#include <sys/wait.h>

#include <csignal>

#include "engine/audio/audio.h"
#include "engine/platform/temporary_folder.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/screen_hooks.h"
#include "support/data_test.h"

namespace sf {
namespace {

using StartupTest = EngineTest;

TEST_F(StartupTest, AfterARestartTheShellFollowsTheNewProfile) {
  StartGame(engine);
  Step();
  SettingData::Instance()->SetSound(false);
  PlayerData::Instance()->SetShard(77);

  Prefs().DeleteAll();
  UiHooks().RestartGame();
  Step();

  EXPECT_EQ(SceneName(), Const::SCENE_LOADING);
  // More than one would mean that the old profile outlived the restart.
  EXPECT_EQ(Persistent().FindAll<PlayerData>().size(), 1u);
  EXPECT_FALSE(Service<Audio>().IsMuted(AudioGroup::Effects));
  EXPECT_EQ(EffectUIManager::Instance()->Find("shard_info")->Find<Label>()->Text(), "0");
  PlayerData::Instance()->AddGold(5);
  EXPECT_EQ(Service<Audio>().VoiceCount("rewards/gold"), 1);
}

TEST(QuitTest, ARewardThatIsStillShowingIsPaidAndSaved) {
  const TemporaryFolder home;
  const EngineConfig config{.homeFolder = home.Path()};
  int before = 0;
  {
    // Leaving this scope destroys the engine, which is the quit under test; the reward has been
    // shown for a single frame by then.
    Engine engine(config);
    LoadGameData();
    before = PlayerData::Instance()->Gold();
    EffectUIManager::Instance()->CollectRewards(GameReward::Gold(100));
    engine.Step();
  }
  Engine engine(config);
  LoadGameData();
  EXPECT_EQ(PlayerData::Instance()->Gold(), before + 100);
}

TEST(KillTest, ARewardThatWasShowingWhenTheGameWasKilledIsPaidOnceAtTheNextLaunch) {
  const TemporaryFolder home;
  const EngineConfig config{.homeFolder = home.Path()};
  const auto launch = [&](const std::function<void()>& play) {
    Engine engine(config);
    StartGame(engine);
    engine.Step();
    play();
  };
  int before = 0;
  launch([&] { before = PlayerData::Instance()->Gold(); });
  // The kill happens in a forked child, so no destructor gets to save anything there and the test
  // itself lives on.
  if (const pid_t child = fork(); child == 0) {
    launch([] {
      EffectUIManager::Instance()->CollectRewards(GameReward::Gold(100));
      Engine::Current().Step();
      raise(SIGKILL);
    });
  } else {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  // The first launch pays the reward; the second would show 200 more instead of 100 if it were
  // paid again.
  for (int again = 0; again < 2; ++again) {
    launch([&] { EXPECT_EQ(PlayerData::Instance()->Gold(), before + 100) << again; });
  }
}

}  // namespace
}  // namespace sf
