/*
 * Translates what happens in the game into named analytics events with parameters. Most methods
 * only shape names and values and end in Send, partly through helpers for battles, currencies and
 * resources. Adverts and purchases also raise counters in the stored preferences first, so that an
 * event can say how often something has happened. Purchase steps go to FacebookManager as well,
 * with the same count, and some advert totals are uploaded to the player's account data.
 */
#include "online/analytics/global_event_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/profile/player_data.h"
#include "foundation/screen_hooks.h"
#include "foundation/storage/keys.h"
#include "online/account/play_fap_manager.h"
#include "online/analytics/facebook_manager.h"
#include "services/social_service.h"
#include "services/store_service.h"

namespace sf {
namespace {

using enum EVENT_NAME;
using std::to_string;

// Compared with a level index from 0, so this covers the levels shown as 1 to 50.
constexpr int kEarlyLevels = 50;
constexpr int kEarlyEndlessLevels = 30;
constexpr int kEndlessMilestoneStep = 10;
constexpr int kAdvertMilestoneStep = 5;
constexpr int kLastAdvertMilestone = 50;

/// Adds one to a stored counter, and gives the new count.
int Count(std::string_view key) {
  const int count = Prefs().GetInt(key) + 1;
  Prefs().SetInt(key, count);
  return count;
}

// Levels are counted from 0 in the code and from 1 in events, padded so that they sort as text:
// index 6 becomes "00007".
std::string LevelText(int index) { return Format("{0:00000}", index + 1); }
std::string HighestLevelText() { return LevelText(PlayerData::Instance()->HighestLevel()); }
std::string SkinText(UnitName unit, SkinName skin) { return EventWord(unit) + "_" + EventWord(skin); }

// The talent level is used as it stands, without adding 1: level 3 ends in "Talent03".
std::string TalentText(UnitType unit, int level) {
  return Format("{0}_Talent{1:00}", EventWord(GlobalEventManager::UnitTypeToUnitName(unit)), level);
}

EventParameters FunnelParameters(IAPPackName pack, IAPLocation location, int count) {
  return {{"pack", EventWord(pack)},
          {"location", EventWord(location)},
          {"amount", to_string(count)},
          {"level", HighestLevelText()},
          {"test", "0"}};
}

/// At least 1.
int64_t DaysPlayed() {
  const TimeSpan played = WallClock::Now() - PlayerData::Instance()->FirstTimePlay();
  // Only full days count. 36 hours and a first day both give 1, and 50 hours give 2; a clock set
  // back before the first play gives 1 too.
  return std::max<int64_t>(1, std::chrono::floor<std::chrono::days>(played).count());
}

void UploadCounter(const char* key, int count) {
  PlayFapManager::Instance()->UpdateUserData({{key, to_string(count)}}, {}, true);
}

}  // namespace

void GlobalEventManager::UpdatePowerScore() { UiHooks().UpdatePowerScoreEvent(); }

// --- Battles

void GlobalEventManager::OnPlayLevel(int level) {
  // The number's place is part of the event's name. Play, lose and quit put it before "hard",
  // while win and retry put it after; index 4 gives "z_level_play_00005hard" here.
  SendForEarlyLevel("z_level_play_{0}hard", level);
  SendBattle("level", "play", {{"level", LevelText(level)}});
}

// Unlike play, quit and retry, winning and losing send nothing from here once the early levels are
// over.
void GlobalEventManager::OnWinLevel(int level) { SendForEarlyLevel("z_level_win_hard{0}", level); }
void GlobalEventManager::OnLoseLevel(int level) { SendForEarlyLevel("z_level_lose_{0}hard", level); }

void GlobalEventManager::OnQuitLevel(int level) {
  SendForEarlyLevel("z_level_quit_{0}hard", level);
  Send(level_quit, {{"level", LevelText(level)}});
}

void GlobalEventManager::OnRetryLevel(int level) {
  SendForEarlyLevel("z_level_retry_hard{0}", level);
  Send(level_retry, {{"level", LevelText(level)}});
}

// Sends one event for the mode, with the parameters, and a bare one that adds up the step over all
// modes. For "camp" and "play" these are "camp_play" and "game_play".
void GlobalEventManager::SendBattle(std::string_view mode, std::string_view step, EventParameters parameters) {
  Send(Format("{0}_{1}", mode, step), std::move(parameters));
  Send(Format("game_{0}", step));
}

void GlobalEventManager::SendEndless(std::string_view step) {
  const int level = PlayerData::Instance()->HighestEndlessLevel();
  // An event per level would go on without end, so after the early ones only every tenth gets its
  // own: 29 is sent, 35 is not, 40 is. The number goes into the name without adding 1.
  if (level < kEarlyEndlessLevels || level % kEndlessMilestoneStep == 0) {
    Send(Format("camp_{0}_{1:00000}", step, level));
  }
  SendBattle("camp", step);
}

void GlobalEventManager::SendForEarlyLevel(std::string_view pattern, int level) {
  if (level < kEarlyLevels) Send(Format(pattern, LevelText(level)));
}

EventParameters GlobalEventManager::ParametersOf(const BattleReport& report) {
  // The names match the report's units by position. A report must list its units in this order and
  // hold no more than six.
  constexpr std::array kKindNames{"miner", "swordman", "archer", "spearman", "mage", "giant"};
  const int difficulty = PlayerData::Instance()->Level_Difficult;
  const char* suffix = difficulty == 2 ? "_I" : difficulty == 1 ? "_H" : "";

  // The difficulty is joined to the level, so index 9 at difficulty 2 is sent as "00010_I". Other
  // difficulties than 1 and 2 add nothing.
  EventParameters parameters{{"level", LevelText(report.level) + suffix}, {"playing_time", to_string(report.playTime)}};
  for (size_t i = 0; i < report.units.size(); ++i) {
    // This level is the unit's own and hides nothing from the report's. Level 4 with 12 built and
    // 3 dead gives "005_12_3".
    const auto& [built, dead, level] = report.units[i];
    parameters.push_back({kKindNames[i], Format("{0:000}_{1}_{2}", level + 1, built, dead)});
  }
  parameters.insert(parameters.end(), {{"statue_level", Format("{0:000}", report.statueLevel + 1)},
                                       {"order_retreat", to_string(report.retreatOrders)},
                                       {"order_defense", to_string(report.defendOrders)},
                                       {"order_attack", to_string(report.attackOrders)},
                                       {"attempts", to_string(report.attempts)},
                                       {"population", to_string(report.population)},
                                       {"booster_usage", report.boosterUsage}});
  return parameters;
}

// --- Economy

void GlobalEventManager::OnEarnCoin(SourceCoinEarn source, int amount) {
  SendCurrency(currency_earn, CurrencyType::Gold, EventWord(source), amount);
}

void GlobalEventManager::OnEarnGem(SourceGemEarn source, int amount) {
  SendCurrency(currency_earn, CurrencyType::Gem, EventWord(source), amount);
}

void GlobalEventManager::OnSpendCoin(std::string source, int amount) {
  SendCurrency(currency_spend, CurrencyType::Gold, std::move(source), amount);
}

void GlobalEventManager::OnSpendGem(std::string source, int amount) {
  SendCurrency(currency_spend, CurrencyType::Gem, std::move(source), amount);
}

void GlobalEventManager::OnEarnPowerUp(SourceResourceEarn source, int amount, std::string name) {
  SendResource(resource_earn, ResourceType::Booster, EventWord(source), std::move(name), to_string(amount));
  Log::Info("Booster - {} - {}", EventWord(source), amount);
}

// The source names the battle level where the powerup was used, such as "Level_00003" for index 2.
// One use is always one unit, sent as a number.
void GlobalEventManager::OnPowerupUse(PowerupName power, int level) {
  SendResource(resource_spend, ResourceType::Booster, "Level_" + LevelText(level), EventWord(power), int64_t{1});
}

// Putting a skin on is reported as spending it and getting one as earning it, so the two can be
// set against each other. Skin sets and talents follow the same scheme.
void GlobalEventManager::UseSkin(UnitName unit, SkinName skin) {
  SendResource(resource_spend, ResourceType::Skin, "InSkin", SkinText(unit, skin));
}

void GlobalEventManager::OnGetSkin(UnitName unit, SkinName skin) {
  SendResource(resource_earn, ResourceType::Skin, "InSkin", SkinText(unit, skin));
}

void GlobalEventManager::UseSkinSet(SkinName skin) {
  SendResource(resource_spend, ResourceType::SkinSet, "InSkin", EventWord(skin));
}

void GlobalEventManager::OnGetSkinSet(SkinName skin) {
  SendResource(resource_earn, ResourceType::SkinSet, "InSkin", EventWord(skin));
}

void GlobalEventManager::OnUnitUpgrade(UnitName unit, int level) {
  // The amount holds the unit's level and not a quantity: level 4 is sent as "05".
  SendResource(resource_earn, ResourceType::UnitLevel, "InUpgrade", EventWord(unit), Format("{0:00}", level + 1));
}

void GlobalEventManager::OnEquipTalent(UnitType unit, int level) {
  SendResource(resource_spend, ResourceType::TalentItem, "InUpgrade", TalentText(unit, level));
}

void GlobalEventManager::OnGetTalent(UnitType unit, int level) {
  SendResource(resource_earn, ResourceType::TalentItem, "InUpgrade", TalentText(unit, level));
}

UnitName GlobalEventManager::UnitTypeToUnitName(UnitType type) {
  // clang-format off
  switch (type) {
    case UnitType::GOAL: return UnitName::Statue;
    case UnitType::MINER: return UnitName::Miner;
    case UnitType::SWORD: return UnitName::Swordman;
    case UnitType::SPEAR: return UnitName::Spearman;
    case UnitType::MAGE: return UnitName::Mage;
    case UnitType::GIANT: return UnitName::Giant;
    // Every type not listed above is reported as an archer, so a new unit type needs its own case
    // to be told apart.
    default: return UnitName::Archer;
  }
  // clang-format on
}

void GlobalEventManager::SendCurrency(EVENT_NAME name, CurrencyType type, std::string source, int amount) {
  Send(name, {{"type", EventWord(type)}, {"source", std::move(source)}, {"amount", to_string(amount)}});
}

// The amount has the type of an event parameter's value, which lets callers pass either text or a
// number.
void GlobalEventManager::SendResource(EVENT_NAME name, ResourceType type, std::string source, std::string resource,
                                      decltype(EventParameter::value) amount) {
  Send(name, {{"type", EventWord(type)}, {"source", source}, {"name", resource}, {"amount", amount}});
}

// --- Adverts

void GlobalEventManager::OnShowVideoAds(AdsLocation location) {
  Send(ads_rewarded_show, {{"location", EventWord(location)}});
}

// Called when the reward is granted, before the advert closes. The counters are raised first, so
// that the upload and the events carry totals that include this advert. The total is also part of
// an event's name, as in "count_rewarded_completed_7", so each new total makes a new name.
void GlobalEventManager::OnCompleteVideoAds(AdsLocation location) {
  const int videos = Count(Const::REWARD_VIDEO_COUNT);
  const int adverts = CountAdvert();
  UploadCounter(Const::REWARD_VIDEO_COUNT, videos);
  Send(ads_rewarded_complete, {{"location", EventWord(location)}});
  Send("count_rewarded_completed_" + to_string(videos));
  SendAdvertCountIfLoggedIn(adverts);
  Send(ads_rewarded_times, {{"amount", to_string(Count("Video_Rewarded"))}});
}

// The advert manager calls this only after an interstitial has started, so refused requests do not
// raise the totals.
void GlobalEventManager::OnShowInterAds() {
  const int interstitials = Count(Const::INTER_AD_COUNT);
  const int adverts = CountAdvert();
  Send(ads_interstitial_show);
  Send(ads_interstitial_times, {{"amount", to_string(interstitials)}});
  SendAdvertCountIfLoggedIn(adverts);
  UploadCounter(Const::INTER_AD_COUNT, interstitials);
}

void GlobalEventManager::OnClickADS() { Send(ads_click, {{"amount", to_string(Count("ADS_Click"))}}); }

// Rewarded adverts and interstitials share both counters here. The first only drives the
// milestones: 5, 10 and so on up to 50 send an event such as "ad_users_45", and 55 sends none. The
// second is the one returned, for the event sent to logged-in players.
int GlobalEventManager::CountAdvert() {
  const int count = Count("ADS_COUNT");
  if (count <= kLastAdvertMilestone && count % kAdvertMilestoneStep == 0) Send("ad_users_" + to_string(count));
  return Count(Const::FB_INTER_AD_COUNT);
}

void GlobalEventManager::SendAdvertCountIfLoggedIn(int count) {
  // The count has been raised by now either way, so adverts seen while logged out are included in
  // the first event after a login.
  if (Social().IsLoggedIn()) Send("Fb_ad_count", {{"count", to_string(count)}});
}

// --- Purchases

void GlobalEventManager::OnIAPView(IAPPackName pack, IAPLocation location) {
  // Each pack has its own counter under its event word, so renaming that word would start the
  // count again.
  const int count = Count("iap_view_" + EventWord(pack));
  Send(iap_view, FunnelParameters(pack, location, count));
  FacebookManager::Instance()->IAPView(pack, location, count);
}

void GlobalEventManager::OnIAPClick(IAPPackName pack, IAPLocation location) {
  const int count = Count("iap_click_" + EventWord(pack));
  Send(iap_click, FunnelParameters(pack, location, count));
  FacebookManager::Instance()->IAPClick(pack, location, count);
}

void GlobalEventManager::OnIAPComplete(IAPPackName pack, IAPLocation location, std::string_view productId) {
  const int count = Count("iap_completed_" + EventWord(pack));
  const Product* product = AppStore().FindProduct(productId);
  EventParameters parameters = FunnelParameters(pack, location, count);
  // A product that the store does not know is reported with a value of 0, and the purchase is
  // still counted.
  parameters.push_back({"value", product ? product->price : 0.0});
  parameters.push_back({"currency", "USD"});
  Send(iap_completed, std::move(parameters));
  FacebookManager::Instance()->IAPComplete(pack, location, count);

  // This total runs over all packs, beside the pack's own count above. Only the purchase that
  // brings it to 1 sends the first-purchase events.
  const int total = Count("count_total_iap");
  if (total == 1) {
    Send(iap_first_completed, {{"level", HighestLevelText()},
                               {"pack", EventWord(pack)},
                               {"location", EventWord(location)},
                               {"test", "0"},
                               {"day", to_string(DaysPlayed())}});
    FacebookManager::Instance()->IAPFirstComplete();
  }
  Send(iap_completed_times, {{"amount", to_string(total)}});
}

// --- Interface

void GlobalEventManager::OnUseBooster(std::string name, int level) {
  Send("press_boosters", {{"level", LevelText(level)}, {"name", std::move(name)}});
}

void GlobalEventManager::OnWeeklyGiftClaim(int day) {
  const std::string key = Format("WEEKLY_GIFTS_DAY_{0}", day);
  // The stored key makes each day's event go out once per set of preferences. A claim for day 3
  // sends "weekly_gifts_3" the first time, and the same day in a later week sends nothing.
  if (Prefs().HasKey(key)) return;
  Prefs().SetString(key, "TRUE");
  Send("weekly_gifts_" + to_string(day));
}

}  // namespace sf
