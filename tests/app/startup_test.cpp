#include "app/game.h"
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

}  // namespace
}  // namespace sf
