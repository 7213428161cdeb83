/*
 * Answers each setting from one of two sources: the store, where the setters put values, or the
 * plain fields that hold the designer's defaults. Nothing stored is cached, so a setter's value is
 * in force at the next read. In a debug build two of the getters pass over the store and answer
 * from fields instead.
 */
#include "foundation/settings/app_config.h"

#include "engine/platform/store.h"
#include "foundation/hooks.h"
#include "foundation/settings/global_setting.h"

namespace sf {
namespace {

#ifdef STATUEFALL_DEBUG
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// A floor under the designer's value: an interFrequencyTime of 3 would give 10, while 45 stays 45.
constexpr int kLeastInterstitialSeconds = 10;
constexpr int kDefaultSpinSeconds = 300;

// These texts address values already stored on players' devices; under a renamed key the old value
// would no longer be found.
constexpr char kSpamAdsKey[] = "spam_ads_config";
constexpr char kInitialAdLevelKey[] = "INITIAL_AD_LEVEL";
constexpr char kPvpStrategyKey[] = "PVP_STRATEGY";
constexpr char kPvpLevelUnlockKey[] = "PVP_LEVEL_UNLOCK";
constexpr char kLoadingThemeKey[] = "LOADING_THEME";
constexpr char kChurnKey[] = "churn_config";
constexpr char kActiveShuffleKey[] = "active_shuffle";
constexpr char kActivePvpKey[] = "ACTIVE_PVP";
constexpr char kTimeShowSpinKey[] = "time_show_spin";

}  // namespace

AppConfig::AppConfig() : Singleton("AppConfig"), isDebug(kDebugBuild) {}

// Switches are stored as 1 or 0. The default of 1 leaves this one on until something else is
// stored.
bool AppConfig::SPAM_ADS() const { return Prefs().GetInt(kSpamAdsKey, 1) == 1; }
void AppConfig::SetSpamAds(bool on) { Prefs().SetInt(kSpamAdsKey, on); }

int AppConfig::INITIAL_AD_LEVEL() const { return Prefs().GetInt(kInitialAdLevelKey, initialAdLevelConstant); }
void AppConfig::SetInitialAdLevel(int level) { Prefs().SetInt(kInitialAdLevelKey, level); }

int AppConfig::INTER_FREQUENCY_TIME() const { return std::max(interFrequencyTime, kLeastInterstitialSeconds); }

std::string AppConfig::PVP_STRATEGY() const { return Prefs().GetString(kPvpStrategyKey); }
void AppConfig::SetPvpStrategy(std::string strategy) { Prefs().SetString(kPvpStrategyKey, std::move(strategy)); }

int AppConfig::PVP_LEVEL_UNLOCK() const {
  // While debugging, a value given to SetPvpLevelUnlock is still stored but has no effect here.
  return isDebug ? pvpLevelUnlockRange : Prefs().GetInt(kPvpLevelUnlockKey, defaultPvpLevelUnlock);
}
void AppConfig::SetPvpLevelUnlock(int level) { Prefs().SetInt(kPvpLevelUnlockKey, level); }

int AppConfig::LOADING_THEME() const { return isDebug ? loadingTheme : Prefs().GetInt(kLoadingThemeKey, -1); }
void AppConfig::SetLoadingTheme(int theme) {
  Prefs().SetInt(kLoadingThemeKey, theme);
  // Stored before the hook is raised, so a handler that asks LOADING_THEME outside debugging gets
  // the new theme. On other screens the value only waits in the store.
  if (GlobalSetting::Instance()->SCREEN() == GAME_SCREEN::LOADING) Hooks().SetupLoadingBackground();
}

bool AppConfig::CHURN() const { return Prefs().GetInt(kChurnKey) == 1; }
void AppConfig::SetChurn(bool on) { Prefs().SetInt(kChurnKey, on); }

bool AppConfig::ACTIVE_SHUFFLE() const { return Prefs().GetInt(kActiveShuffleKey) == 1; }
void AppConfig::SetActiveShuffle(bool on) { Prefs().SetInt(kActiveShuffleKey, on); }

bool AppConfig::ACTIVE_PVP() const { return Prefs().GetInt(kActivePvpKey) == 1; }
void AppConfig::SetActivePvp(bool on) { Prefs().SetInt(kActivePvpKey, on); }

int AppConfig::TIME_SHOW_SPIN() const { return Prefs().GetInt(kTimeShowSpinKey, kDefaultSpinSeconds); }

}  // namespace sf
