/*
 * Checks which settings survive a relaunch and which value a getter prefers. The tests change
 * values through the setters, call Relaunch to load the data again and then ask the instance anew.
 * Hooks and signals are counted along the way to show who is told of a change.
 */
#include "support/data_test.h"

namespace sf {
namespace {

using ConfigTest = DataTest;

TEST_F(ConfigTest, RemoteValuesOutliveTheLaunchButTheIntervalStaysTheDesigners) {
  AppConfig* config = AppConfig::Instance();
  // Has to be off for the stored values to show, since a debug build answers from its own fields;
  // it is set again after the relaunch for the same reason.
  config->isDebug = false;
  EXPECT_TRUE(config->SPAM_ADS());
  EXPECT_FALSE(config->CHURN());
  EXPECT_EQ(config->INITIAL_AD_LEVEL(), config->initialAdLevelConstant);
  EXPECT_EQ(config->PVP_STRATEGY(), "");
  EXPECT_EQ(config->LOADING_THEME(), -1);
  EXPECT_EQ(config->INTER_FREQUENCY_TIME(), 45);
  config->interFrequencyTime = 5;
  // The getter does not hand the field back as it is: 5 is answered with 10.
  EXPECT_EQ(config->INTER_FREQUENCY_TIME(), 10);

  int backgroundsSet = 0;
  Hooks().SetupLoadingBackground.Connect(&Scene(), [&] { ++backgroundsSet; });
  State().SetScreen(GAME_SCREEN::HOME);
  config->SetLoadingTheme(2);
  config->SetSpamAds(false);
  config->SetPvpLevelUnlock(9);
  EXPECT_EQ(backgroundsSet, 0) << "only a loading screen that shows sets its background again";
  State().SetScreen(GAME_SCREEN::LOADING);
  // Replaces the 2 stored above, so the relaunch has to find the later value.
  config->SetLoadingTheme(1);
  EXPECT_EQ(backgroundsSet, 1);

  Relaunch();
  config = AppConfig::Instance();
  config->isDebug = false;
  EXPECT_EQ(config->LOADING_THEME(), 1);
  EXPECT_FALSE(config->SPAM_ADS());
  EXPECT_EQ(config->PVP_LEVEL_UNLOCK(), 9);
  config->isDebug = true;
  config->pvpLevelUnlockRange = 3;
  EXPECT_EQ(config->PVP_LEVEL_UNLOCK(), 3) << "a debug build answers with its own unlock level";
}

TEST_F(ConfigTest, SwitchesAreStoredAtOnceAndReadBackOnTheNextLaunch) {
  // The fallback of -1 tells a stored 1 from a key that is absent.
  EXPECT_EQ(Prefs().GetInt("setting_sound", -1), 1) << "both switches are stored from the first launch on";
  EXPECT_EQ(Prefs().GetInt("setting_music", -1), 1);
  std::vector<bool> heard;
  SettingData::Instance()->onChangeSoundValue.Connect(&Scene(), [&](bool on) { heard.push_back(on); });
  SettingData::Instance()->SetSound(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Read before the relaunch, so the setter itself must have written it.
  EXPECT_EQ(Prefs().GetInt("setting_sound"), 0);
  Relaunch();
  EXPECT_FALSE(SettingData::Instance()->SOUND());
  EXPECT_TRUE(SettingData::Instance()->MUSIC());
}

}  // namespace
}  // namespace sf
