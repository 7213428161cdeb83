#pragma once

#include <string>

#include "engine/core/node.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// The designer's settings, and the values that remote configuration overrides. Those with a setter are stored, so that
/// one received once stays in force offline.
class AppConfig : public Singleton<AppConfig> {
 public:
  AppConfig();

  /// Whether battles may open, and menus close, with an interstitial.
  bool SPAM_ADS() const;
  void SetSpamAds(bool on);
  /// No interstitial shows before this many campaign levels are won.
  int INITIAL_AD_LEVEL() const;
  void SetInitialAdLevel(int level);
  /// The least seconds between interstitials. It is always the designer's value, never the remote one.
  int INTER_FREQUENCY_TIME() const;

  /// The enemy's formations as remote text; empty while the shipped ones hold.
  std::string PVP_STRATEGY() const;
  void SetPvpStrategy(std::string strategy);
  int PVP_LEVEL_UNLOCK() const;
  void SetPvpLevelUnlock(int level);
  /// -1 until a theme is chosen.
  int LOADING_THEME() const;
  void SetLoadingTheme(int theme);

  // Remote switches that are kept for later features.
  bool CHURN() const;
  void SetChurn(bool on);
  bool ACTIVE_SHUFFLE() const;
  void SetActiveShuffle(bool on);
  bool ACTIVE_PVP() const;
  void SetActivePvp(bool on);
  int TIME_SHOW_SPIN() const;

  /// Cheats, overlays and the design-sheet fetch. The CMake option STATUEFALL_DEBUG turns it on.
  bool isDebug;
  /// What PVP_LEVEL_UNLOCK and LOADING_THEME answer while debugging.
  int pvpLevelUnlockRange = 0;
  int loadingTheme = 0;

  int defaultPvpLevelUnlock = 5;
  int initialAdLevelConstant = 5;
  int interFrequencyTime = 45;
  /// Every this many interstitials, the offer to remove them shows instead.
  int interAdTimeToDisplay = 4;
  /// Battles show the banner from this campaign level on.
  int levelShowBanner = 5;
  /// Double speed needs this many campaign levels won.
  int levelUnlockX2Speed = 1;
  /// The swordsmen that the story's training step asks for.
  int minSwordsmenNumberInL1 = 20;
  /// For recordings: the banner is left as it is.
  bool isMarketing = false;

  // Set by remote configuration for this run only.
  bool ACTIVE_BANNER = true;
  int MAX_PVP_TIMES = 10;
  bool hasNews = false;
  std::string newsID;
  std::string newsContent;
  RewardList listNewsRewards;
};

}  // namespace sf
