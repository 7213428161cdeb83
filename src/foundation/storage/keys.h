#pragma once

#include <string>
#include <string_view>

// Saved games and cloud records hold these texts, misspellings included: none of them may change.

/// The names that several features share: scenes, statistics, stored keys and cloud keys.
namespace sf::Const {

inline constexpr char SCENE_LOADING[] = "Loading";
inline constexpr char SCENE_HOME[] = "HomeLanscape";
inline constexpr char SCENE_SELECTLEVEL[] = "SelectLevelLanscape";
inline constexpr char SCENE_GAME[] = "GameLanscape";

// The backend's statistics. Both receive the rank points.
inline constexpr char PVP_LEADERBOARD[] = "Honor PvP";
inline constexpr char WEEKLY_PVP_LEADERBOARD[] = "Weekly PvP Leaderboard";

// The notification channel.
inline constexpr char CHANNEL_ANDROID_ID[] = "channel_android_id";
inline constexpr char CHANNEL_ANDROID_NAME[] = "channel_android_name";
inline constexpr char CHANNEL_ANDROID_DESC[] = "channel_android_description";
inline constexpr char CHANNEL_ANDROID_EXIST[] = "channel_android_exist";  ///< Stored once it is registered.

// Keys of the store.
inline constexpr char SHOW_AD[] = "show_ads";                 ///< 1 (the default) while adverts are allowed.
inline constexpr char POWER_UP[] = "power_up";                ///< The owned boosters, as a JSON array.
inline constexpr char DAILY_GIFT[] = "daily_gift";            ///< Counts the days on which the game was opened.
inline constexpr char TAKE_DAILY[] = "take_daily";            ///< 1 while today's gift is unclaimed.
inline constexpr char LAST_DAILY_GIFT[] = "last_daily_gift";  ///< The day of the month of the last gift.
inline constexpr char ACHIEVEMENT[] = "achiecement";          ///< The missions, as a JSON array.
inline constexpr char GOLD_EARN_RATE[] = "GOLD_EARN_RATE";    ///< Multiplies a battle's gold; read with default 1.
inline constexpr char COMPLETE_ALL_LEVEL[] = "complete_all_level";    ///< 1 once the campaign is won.
inline constexpr char WATCH_VIDEO_CONFIRM[] = "watch_video_confirm";  ///< 1 when an advert paid for the coming battle.
inline constexpr char FB_INTER_AD_COUNT[] = "FB_INTER_AD_COUNT";
inline constexpr char LAST_FACEBOOK_LOGIN_ID[] = "last_facebook_login_id";

// Keys of both the store and the cloud save.
inline constexpr char RANK_POINT[] = "RANK_POINT";
inline constexpr char TECHNOLOGY[] = "TECHNOLOGY";
inline constexpr char REWARD_VIDEO_COUNT[] = "REWARD_VIDEO_COUNT";
inline constexpr char INTER_AD_COUNT[] = "INTER_AD_COUNT";
inline constexpr char LAST_UPDATE_TIME[] = "LAST_UPDATE_TIME";

// Keys of the cloud save.
inline constexpr char GOLD[] = "GOLD";
inline constexpr char GEM[] = "GEM";
inline constexpr char SHARD[] = "SHARD";
inline constexpr char HIGHEST_LEVEL[] = "HIGHEST_LEVEL";
inline constexpr char HIGHEST_ENDLESS_LEVEL[] = "HIGHEST_ENDLESS_LEVEL";
inline constexpr char POWER_SCORE[] = "POWER_SCORE";
inline constexpr char UNIT_LEVEL[] = "UNIT_LEVEL";
inline constexpr char UNIT_TALENT[] = "UNIT_TALENT";
inline constexpr char UNIT_SKIN[] = "UNIT_SKIN";
inline constexpr char STATUE_LEVEL[] = "STATUE_LEVEL";
inline constexpr char TECHNOLOGY_COUNT[] = "TECHNOLOGY_COUNT";
inline constexpr char BOOSTER_JSON[] = "BOOSTER_JSON";
inline constexpr char SKIN_UNIT_JSON[] = "SKIN_UNIT_JSON";
inline constexpr char SKIN_STATUE_JSON[] = "SKIN_STATUE_JSON";
inline constexpr char ACHIEVEMENT_JSON[] = "ACHIEVENMENT_JSON";
inline constexpr char REMOVE_ADS[] = "REMOVE_ADS";
inline constexpr char LIMITED_PACK[] = "LIMITED_PACK";
inline constexpr char STARTER_PACK[] = "STARTER_PACK";
inline constexpr char STAR_COUNT[] = "STAR_COUNT";
inline constexpr char SYNC_PROGRESS_JSON[] = "SYNC_PROGRESS_JSON";
inline constexpr char TIME_PROGRESS_JSON[] = "TIME_PROGRESS_JSON";
inline constexpr char USER_ID[] = "USER_ID";
inline constexpr char USER_NAME[] = "USER_NAME";

/// A value as the cloud save takes it: a blank one is sent as "0".
inline std::string ValidStringDataType(std::string_view value) {
  return std::string(value.empty() || value == " " ? "0" : value);
}

}  // namespace sf::Const

/// The two progress records that the cloud save mirrors, and the stored keys that go into them.
namespace sf::Sync {

inline constexpr char DATA[] = "sync_progress_data";           ///< A JSON object of key to integer.
inline constexpr char TIMEDATA[] = "sync_progress_time_data";  ///< A JSON object of key to text.

// Flags that count by being present, whatever they hold.
inline constexpr char SPIN[] = "FIRST_TIME_SPIN";
inline constexpr char OPENCHEST[] = "FIRST_TIME_OPEN_CHEST";
inline constexpr char TUTORIALSKIN[] = "Complete_Tut_Skin";
inline constexpr char FIRSTTIMEOPPEN[] = "FIRST_TIME_OPEN";

// Integers.
inline constexpr char FREEGOLD[] = "FREE_GOLD_VIDEO_COUNT";
inline constexpr char FREESHOPGEMS[] = "FREE_SHOP_GEMS_COUNT";
inline constexpr char FREEUPGRADECOINS[] = "FREE_UPGRADE_COINS_COUNT";
inline constexpr char TUTORIALCAMPAIGN[] = "Complete_Tut_Endless";
inline constexpr char REMOVEADSHOW[] =
    "INTERSTITIAL_ADS_REMOVE";  ///< Interstitials since the last offer to remove them.
inline constexpr char FIRSTADVENTAGES[] = "FirstAdventages";

// Texts.
inline constexpr char FIRSTTIMEPLAY[] = "FIRST_TIME_PLAY";
inline constexpr char SKINSTATUE[] = "SKIN_STATUE_JSON";
inline constexpr char SKINUNIT[] = "SKIN_UNIT_JSON";

}  // namespace sf::Sync
