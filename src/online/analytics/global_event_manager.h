#pragma once

#include <array>

#include "engine/core/engine.h"
#include "foundation/types/battle_types.h"
#include "foundation/types/progress_types.h"
#include "foundation/types/unit_types.h"
#include "online/analytics/vocabulary.h"
#include "services/event_parameter.h"

namespace sf {

/// How a story battle went.
struct BattleReport {
  struct Kind {
    int built = 0;
    int dead = 0;
    /// The upgrade level, from 0.
    int level = 0;
  };

  /// The campaign level's index.
  int level = 0;
  /// In seconds.
  int playTime = 0;
  /// In the order of kTrainableTypes.
  std::array<Kind, kTrainableTypes.size()> units;
  int statueLevel = 0;
  int retreatOrders = 0;
  int defendOrders = 0;
  int attackOrders = 0;
  int attempts = 0;
  int population = 0;
  std::string boosterUsage;
};

/// The analytics hub: every feature reports through it. A `level` is an index from 0 unless said otherwise. Events that
/// nobody hears are dropped, but the counters go on.
class GlobalEventManager {
 public:
  /// Never null.
  static GlobalEventManager* Instance() { return &Service<GlobalEventManager>(); }

  /// Every event passes through here.
  Signal<std::string, EventParameters> EvtSendEvent;
  /// For an event that has no method of its own, such as "loading_start".
  void Send(std::string name, EventParameters parameters = {}) { EvtSendEvent(std::move(name), std::move(parameters)); }

  /// Has the power labels read the score again.
  static void UpdatePowerScore();

  // --- Battles

  void OnPlayLevel(int level);
  void OnWinLevel(int level);
  void OnLoseLevel(int level);
  void OnQuitLevel(int level);
  void OnRetryLevel(int level);
  void OnLevelWin(const BattleReport& report) { SendBattle("level", "win", ParametersOf(report)); }
  void OnLevelLose(const BattleReport& report) { SendBattle("level", "lose", ParametersOf(report)); }

  void OnPlayPvP() { SendBattle("pvp", "play"); }
  void OnWinPvP() { SendBattle("pvp", "win"); }
  void OnLosePvP() { SendBattle("pvp", "lose"); }
  void OnPlayConquer() { SendBattle("conquer", "play"); }
  void OnWinConquer() { SendBattle("conquer", "win"); }
  void OnLoseConquer() { SendBattle("conquer", "lose"); }
  void OnPlayTour() { SendBattle("tour", "play"); }
  void OnWinTour() { SendBattle("tour", "win"); }
  void OnLoseTour() { SendBattle("tour", "lose"); }
  void OnPlayCombat() { SendBattle("combat", "play"); }
  void OnWinCombat() { SendBattle("combat", "win"); }
  void OnLoseCombat() { SendBattle("combat", "lose"); }
  void OnPlaySurvival() { SendBattle("survival", "play"); }
  void OnWinSurvival() { SendBattle("survival", "win"); }
  void OnLoseSurvival() { SendBattle("survival", "lose"); }
  void OnPlayEndless() { SendEndless("play"); }
  void OnWinEndless() { SendEndless("win"); }
  void OnLoseEndless() { SendEndless("lose"); }

  // --- Economy

  void OnEarnCoin(SourceCoinEarn source, int amount);
  void OnEarnGem(SourceGemEarn source, int amount);
  /// EventWord gives the source text of a SourceCoinSpend or SourceGemSpend.
  void OnSpendCoin(std::string source, int amount);
  void OnSpendGem(std::string source, int amount);
  void OnEarnPowerUp(SourceResourceEarn source, int amount, std::string name);
  void OnPowerupUse(PowerupName power, int level);
  void UseSkin(UnitName unit, SkinName skin);
  void OnGetSkin(UnitName unit, SkinName skin);
  void UseSkinSet(SkinName skin);
  void OnGetSkinSet(SkinName skin);
  void OnUnitUpgrade(UnitName unit, int level);
  /// With the level that unlocks the talent.
  void OnEquipTalent(UnitType unit, int level);
  void OnGetTalent(UnitType unit, int level);
  static UnitName UnitTypeToUnitName(UnitType type);

  // --- Adverts

  void OnShowVideoAds(AdsLocation location);
  /// For the feature that pays, to call from its reward callback.
  void OnCompleteVideoAds(AdsLocation location);
  void OnShowInterAds();
  void OnLoadInterAds() { Send(EVENT_NAME::ads_interstitial_load); }
  void OnClickADS();

  // --- Purchases

  void OnIAPView(IAPPackName pack, IAPLocation location);
  void OnIAPClick(IAPPackName pack, IAPLocation location);
  void OnIAPComplete(IAPPackName pack, IAPLocation location, std::string_view productId);

  // --- Interface, tutorials and account

  void OnButtonClick(std::string name) { Send("btn_press", {{std::move(name), {}}}); }
  void OnClickTracking(std::string location) { Send("btn_click", {{"location", std::move(location)}}); }
  void OnUseBooster(std::string name, int level);
  void OnTutorialBegin(TutorialName name) { Send(EVENT_NAME::tutorial_begin, {{"name", EventWord(name)}}); }
  void OnTutorialComplete(TutorialName name) { Send(EVENT_NAME::tutorial_complete, {{"name", EventWord(name)}}); }
  void OnFireEvent(TutorialName name) { Send(EventWord(name)); }
  void OnFacebookLogin() { Send("FB_login_complete"); }
  /// Reports each day, 0 to 6, once for each profile.
  void OnWeeklyGiftClaim(int day);

 private:
  void Send(EVENT_NAME name, EventParameters parameters = {}) { Send(EventWord(name), std::move(parameters)); }
  /// "<mode>_<step>", then "game_<step>".
  void SendBattle(std::string_view mode, std::string_view step, EventParameters parameters = {});
  void SendEndless(std::string_view step);
  /// The first levels have events of their own. `pattern` places the level's number.
  void SendForEarlyLevel(std::string_view pattern, int level);
  void SendCurrency(EVENT_NAME name, CurrencyType type, std::string source, int amount);
  void SendResource(EVENT_NAME name, ResourceType type, std::string source, std::string resource,
                    decltype(EventParameter::value) amount = {});
  /// Counts an advert of either kind, and gives the number so far.
  int CountAdvert();
  void SendAdvertCountIfLoggedIn(int count);

  static EventParameters ParametersOf(const BattleReport& report);
};

}  // namespace sf
