/*
 * Connects the game to the analytics service in two ways: it forwards events from the global hub,
 * and it fetches the remote configuration into AppConfig. Init checks the service's dependencies
 * first, and events that arrive before that check succeeds are dropped. The configuration then
 * goes through defaults, fetch, activation and reading, in that order. Reading stops at the first
 * unusable key, but the settings applied before it stay in force.
 */
#include "online/analytics/firebase_manager.h"

#include "battle/ai/ai_tables.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/data_manager.h"
#include "foundation/settings/app_config.h"
#include "foundation/tables/row.h"
#include "online/account/key_ownership.h"
#include "online/analytics/global_event_manager.h"
#include "services/analytics_service.h"

namespace sf {
namespace {

constexpr char kTag[] = "[RemoteConfig]";
constexpr char kDefaultsRegisteredKey[] = "SetDefaultConfig";
constexpr char kWhatsNewKey[] = "WHATS_NEW";
constexpr std::chrono::seconds kCacheExpiry{10};

std::string RequiredText(const std::string& key) {
  if (auto text = Analytics().Value(key)) return *text;
  throw ParseError(key + " has no value");
}

int RequiredInt(const std::string& key) {
  if (const auto number = ParseInt(RequiredText(key))) return *number;
  throw ParseError(key + " is not a whole number");
}

// A missing key gives nothing, while one that is present but not a whole number still throws.
std::optional<int> OptionalInt(const std::string& key) {
  return Analytics().Value(key) ? std::optional(RequiredInt(key)) : std::nullopt;
}

// Refuses negative amounts, and powerups whose id is not in the game's data.
bool CanBePaid(const GameReward& reward) {
  return reward.value >= 0 && (reward.type != REWARD_TYPE::POWERUP || DataManager::Instance()->Powerup(reward.id));
}

/// All or nothing: the news is only offered once everything about it has been read.
void ReadNews(AppConfig& config, const std::string& id) {
  // Cleared at the start, so that an early return or a ParseError below leaves no news on offer.
  config.hasNews = false;
  // Reading the news stores its id as a key, which must not be one that means something.
  if (!CanBeNewsId(id)) return Log::Warning("{} \"{}\" cannot be a news id", kTag, id);
  // The id itself is the stored mark of news that has been read.
  if (Prefs().HasKey(id)) return;

  const std::string content = RequiredText("News_Content");
  RewardList rewards = ParseRewards(RequiredText("News_Rewards"));
  // Rewards that cannot be paid are taken out one by one; the news still appears with those that
  // remain.
  std::erase_if(rewards, std::not_fn(CanBePaid));

  config.hasNews = true;
  config.newsID = id;
  // A tilde stands for a line break, so "A~B" is shown as two lines with a break after the second
  // as well.
  config.newsContent = ReplaceAll(content, "~", "\n") + "\n";
  config.listNewsRewards = std::move(rewards);
  Prefs().SetInt(kWhatsNewKey, 0);
}

}  // namespace

FirebaseManager::FirebaseManager() : RunSingleton("FirebaseManager") {
  GlobalEventManager::Instance()->EvtSendEvent.Connect(this, &FirebaseManager::SendEvent);
  Analytics().tokenReceived.Connect(this, [] { Log::Info("Received a registration token"); });
  Analytics().messageReceived.Connect(
      this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
}

void FirebaseManager::Init() {
  Log::Info("{} Starting", kTag);
  // The reply may come much later, so isOk_ is set and the fetch started only inside it.
  Analytics().CheckDependencies(Guarded(this, [this](const Reply<>& reply) {
    if (!reply.Ok()) return Log::Warning("{} Not available: {}", kTag, reply.error);
    isOk_ = true;
    FetchValue();
    Log::Info("{} Ready", kTag);
  }));
}

void FirebaseManager::SendEvent(const std::string& event, const EventParameters& parameters) const {
  if (isOk_) Analytics().LogEvent(event, parameters);
}

void FirebaseManager::FetchValue() {
  SetDefaultValue();
  const auto apply = [this](const Reply<>& reply) {
    if (!reply.Ok()) return Log::Info("{} Not fetched: {}", kTag, reply.error);
    // Fetched values have to be activated before Value can return them, so this comes before the
    // reading.
    Analytics().Activate();
    try {
      ReadConfiguration();
    } catch (const ParseError& error) {
      Log::Warning("{} Reading stopped: {}", kTag, error.what());
    }
  };
  Analytics().Fetch(kCacheExpiry, Guarded(this, apply));
}

void FirebaseManager::SetDefaultValue() {
  // A stored flag keeps the defaults from being registered a second time.
  if (Prefs().GetInt(kDefaultsRegisteredKey) != 0) return;
  Analytics().SetDefaults({{"active_churn", "0"}, {"active_spam_ads", "0"}});
  Prefs().SetInt(kDefaultsRegisteredKey, 1);
}

void FirebaseManager::ReadConfiguration() {
  AppConfig& config = *AppConfig::Instance();
  OptionalInt("inter_frequency_time");  // It must be a number, but the designer's interval holds.
  // The remote theme is looked up only while none is set, which -1 marks. A theme that is already
  // in place is never replaced here.
  if (const auto theme = config.LOADING_THEME() == -1 ? OptionalInt("game_loading_theme") : std::nullopt) {
    config.SetLoadingTheme(*theme);
    Log::Info("LOADING THEME: {0}", config.LOADING_THEME());
  }
  // The key says the opposite of the setting: "0" or no value turns the banner on, and any other
  // text turns it off.
  config.ACTIVE_BANNER = Analytics().Value("remove_banner").value_or("0") == "0";
  if (const auto quota = OptionalInt("pvp_daily_quota")) config.MAX_PVP_TIMES = *quota;
  if (const auto strategy = Analytics().Value("pvp_strategy")) {
    config.SetPvpStrategy(*strategy);
    // The formation data is built again after the strategy has changed, so that the two agree.
    AITables::Instance()->formationData.InitData();
  }
  if (const auto level = OptionalInt("pvp_unlock_level")) config.SetPvpLevelUnlock(*level);
  if (const auto id = Analytics().Value("News_ID")) ReadNews(config, *id);
  // This key is required. Without it the reading ends here, and the settings below keep their
  // values.
  config.SetActivePvp(RequiredInt("active_pvp_mode") == 1);
  if (const auto churn = OptionalInt("active_churn")) config.SetChurn(*churn == 1);
  config.SetSpamAds(RequiredInt("active_spawn") == 1);
  // Without a remote level, the built-in constant is put back.
  config.SetInitialAdLevel(OptionalInt("initial_ad_level").value_or(config.initialAdLevelConstant));
  if (const auto shuffle = OptionalInt("active_shuffle")) config.SetActiveShuffle(*shuffle == 1);
}

}  // namespace sf
