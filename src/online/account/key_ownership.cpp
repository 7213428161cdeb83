#include "online/account/key_ownership.h"

#include <algorithm>
#include <span>

namespace sf {
namespace {

// A name that ends in "*" stands for all that start with it. A new stored key belongs in one of these lists.
// clang-format off
constexpr std::string_view kSyncedIntegers[] = {
    "BOUGHT_PACK_ADS", "Complete_Tut_Endless", "Complete_Tut_Skin", "COUNT_TIMES_COMBAT", "COUNT_TIMES_SURVIVAL",
    "COUNT_TIMES_TREASURE", "FirstAdventages", "FIRST_TIME_OPEN", "FIRST_TIME_OPEN_CHEST", "FIRST_TIME_SPIN",
    "FREE_GOLD_VIDEO_COUNT", "INTERSTITIAL_ADS_REMOVE", "key_day", "SEVEN_DAY_CLAIM_*", "take_daily"};

constexpr std::string_view kSyncedTexts[] = {"key_time_spin"};

constexpr std::string_view kOtherKeys[] = {
    // The profile and the army
    "achiecement", "amount_upgrade_technology", "Attempts_Level_*", "FIRST_WIN", "RECEIVED_CHEST_LEVEL_*",
    "complete_all_level", "highest_*", "key_*", "PASS_LEVEL_*", "player_more_advantages",
    "power_up", "rewards_owed",
    "RANK_POINT", "RESAVE", "selected_level", "SKIN_*", "STAR_*", "statue_upgrade", "TECHNOLOGY", "unit_*",
    "UpdateMisson", "isUpgrade", "MINER_*", "SWORD_*", "ARCHER_*", "SPEAR_*", "MAGE_*", "GIANT_*",
    // Settings and remote configuration
    "ACTIVE_PVP", "active_shuffle", "churn_config", "FirstLockVibrate", "INITIAL_AD_LEVEL", "LOADING_THEME",
    "lockVibrate", "PVP_*", "SetDefaultConfig", "SETTING_*", "setting_*", "spam_ads_config", "time_show_spin",
    "WHATS_NEW",
    // Purchases, adverts and their counters
    "ADS_*", "BOUGHT_PACK_*", "count_total_iap", "COUNT_*", "FB_INTER_AD_COUNT", "GOLD_EARN_RATE", "iap_*",
    "INTER_AD_COUNT", "REWARD_VIDEO_COUNT", "show_ads", "Total_Revenue", "Video_Rewarded", "watch_video_confirm",
    // Gifts and their days
    "CHECK_RANDOM_PACK", "SHOW_PACKS", "daily_gift", "day7", "FIRST_TIME_*", "FREE_*", "HOUR_GIFT_*",
    "last_daily_gift", "LAST_*", "LIST_REWARD_*",
    "SetUpDay0", "WEEKLY_GIFTS_DAY_*",
    // The account and the online screens
    "channel_android_exist", "conquer_player_*", "fist_FB_login", "KEY_*", "last_facebook_login_id", "review",
    "pvp_daily_*", "SAVEKEY_PrefsOnline", "sync_progress_*",
    // Tutorials
    "Complete_*", "Support_Booster_level_*", "suportTut5", "TUTORIAL_*", "tutorial_*", "unlockTut*"};
// clang-format on

bool IsAmong(std::span<const std::string_view> names, std::string_view key) {
  return std::ranges::any_of(names, [&](std::string_view name) {
    return name.ends_with('*') ? key.starts_with(name.substr(0, name.size() - 1)) : key == name;
  });
}

}  // namespace

bool CanBeNewsId(std::string_view key) {
  return !key.empty() && !IsAmong(kSyncedIntegers, key) && !IsSyncedText(key) && !IsAmong(kOtherKeys, key);
}

bool IsSyncedInteger(std::string_view key) { return IsAmong(kSyncedIntegers, key) || CanBeNewsId(key); }

bool IsSyncedText(std::string_view key) { return IsAmong(kSyncedTexts, key); }

}  // namespace sf
