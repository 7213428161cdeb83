/*
 * Turns the enum members that analytics events are built from into text. Each enum is followed by
 * a specialization of kEnumNames that lists its names, and EventWord looks a member up there, so
 * GlobalEventManager can take typed values and send strings. Enum and table are linked by position
 * alone: they hold the same members in the same order, and a change to one needs the same change
 * in the other. Battle events that SendBattle joins from a mode and a step, such as "combat_play",
 * need no member here.
 */
#pragma once

#include <string>

#include "foundation/types/enum_names.h"

// The words of the analytics events. Reports are read by these member names, so none of them may change.
namespace sf {

/// A member's name; for a value that is no member, its number.
template <NamedEnum Enum>
std::string EventWord(Enum member) {
  // The check comes first because an enum can hold a number that no member has, for instance after
  // a cast. CurrencyType 1 gives "Gem", while 2 has no name and gives "2".
  return EnumFromInt<Enum>(ToInt(member)) ? std::string(NameOf(member)) : std::to_string(ToInt(member));
}

// clang-format off
/// The events whose names are fixed.
enum class EVENT_NAME {
    game_play, game_win, game_lose, level_play, level_win, level_lose, level_quit, level_retry, camp_play, camp_win,
    camp_lose, pvp_play, pvp_win, pvp_lose, conquer_play, conquer_win, conquer_lose, tour_play, tour_win, tour_lose,
    ads_interstitial_load, ads_interstitial_show, ads_interstitial_times, ads_rewarded_show, ads_rewarded_complete,
    ads_rewarded_times, currency_earn, currency_spend, iap_view, iap_click, iap_completed, iap_first_completed,
    iap_completed_times, resource_earn, resource_spend, talent_upgrade, talent_equip, tutorial_begin, tutorial_complete,
    ads_click};
// std::to_array takes its size from the list, so the compiler accepts a table that is one name
// short. Leaving out "game_win" here would make game_win report as "game_lose" and shift the names
// after it too.
template <>
inline constexpr auto kEnumNames<EVENT_NAME> = std::to_array<std::string_view>({
    "game_play", "game_win", "game_lose", "level_play", "level_win", "level_lose", "level_quit", "level_retry",
    "camp_play", "camp_win", "camp_lose", "pvp_play", "pvp_win", "pvp_lose", "conquer_play", "conquer_win",
    "conquer_lose", "tour_play", "tour_win", "tour_lose", "ads_interstitial_load", "ads_interstitial_show",
    "ads_interstitial_times", "ads_rewarded_show", "ads_rewarded_complete", "ads_rewarded_times", "currency_earn",
    "currency_spend", "iap_view", "iap_click", "iap_completed", "iap_first_completed", "iap_completed_times",
    "resource_earn", "resource_spend", "talent_upgrade", "talent_equip", "tutorial_begin", "tutorial_complete",
    "ads_click"});

/// The "type" of a currency event.
enum class CurrencyType {
    Gold, Gem};
template <>
inline constexpr auto kEnumNames<CurrencyType> = std::to_array<std::string_view>({
    "Gold", "Gem"});

/// The "type" of a resource event.
enum class ResourceType {
    Booster, Skin, SkinSet, UnitLevel, TalentItem};
template <>
inline constexpr auto kEnumNames<ResourceType> = std::to_array<std::string_view>({
    "Booster", "Skin", "SkinSet", "UnitLevel", "TalentItem"});

/// Where a rewarded advert is offered.
enum class AdsLocation {
    LevelWon, LevelLose, ReinforcementMessage, OpenChest, DailyGifts, HourGifts, X2Speed, LevelAdvantages,
    InstantAdvantages, InstantHeal, InstantTroops, InstantTime, WeeklyRewards, FreeGemSkins, FreeCoinUpgrade,
    LuckyWheel, Achievements, DailyTasks, DCCombat, DCProtectTreasure, DCSurvival, DCRescue, LuckyWheelSpin, AdForSkin,
    AdBonus, SkipLevel, Error};
template <>
inline constexpr auto kEnumNames<AdsLocation> = std::to_array<std::string_view>({
    "LevelWon", "LevelLose", "ReinforcementMessage", "OpenChest", "DailyGifts", "HourGifts", "X2Speed",
    "LevelAdvantages", "InstantAdvantages", "InstantHeal", "InstantTroops", "InstantTime", "WeeklyRewards",
    "FreeGemSkins", "FreeCoinUpgrade", "LuckyWheel", "Achievements", "DailyTasks", "DCCombat", "DCProtectTreasure",
    "DCSurvival", "DCRescue", "LuckyWheelSpin", "AdForSkin", "AdBonus", "SkipLevel", "Error"});

/// Where gold came from.
enum class SourceCoinEarn {
    // Numbered apart from SourceGemEarn: LevelWon is 1 and LevelLose 2 here, but 9 and 8 there.
    // Carry a source over by name and not by number, as a cast of 1 would turn LevelWon into
    // OpenChest.
    None, LevelWon, LevelLose, OpenChest, DailyGifts, HourGifts, BagOfCoin, ChestOfCoin, PileOfCoin, InfinityPack,
    StarterPack, PowerPack, SuperPack, UltraPack, News};
template <>
inline constexpr auto kEnumNames<SourceCoinEarn> = std::to_array<std::string_view>({
    "None", "LevelWon", "LevelLose", "OpenChest", "DailyGifts", "HourGifts", "BagOfCoin", "ChestOfCoin", "PileOfCoin",
    "InfinityPack", "StarterPack", "PowerPack", "SuperPack", "UltraPack", "News"});

/// Where gems came from.
enum class SourceGemEarn {
    None, OpenChest, DailyGifts, HourGifts, GemStones, BagOfGem, ChestOfGem, PileOfGem, LevelLose, LevelWon,
    InfinityPack, StarterPack, PowerPack, SuperPack, UltraPack, News};
template <>
inline constexpr auto kEnumNames<SourceGemEarn> = std::to_array<std::string_view>({
    "None", "OpenChest", "DailyGifts", "HourGifts", "GemStones", "BagOfGem", "ChestOfGem", "PileOfGem", "LevelLose",
    "LevelWon", "InfinityPack", "StarterPack", "PowerPack", "SuperPack", "UltraPack", "News"});

/// Where a booster, skin, level or talent came from.
enum class SourceResourceEarn {
    // DailyGift and HourGift are singular here, unlike DailyGifts and HourGifts in the gold and
    // gem sources, so a report that joins them has to match both spellings.
    None, DailyGift, HourGift, OpenChest, InBooster, InSkin, Statue, Miner, Swordman, Archer, Spearman, Mage, Giant,
    LevelWon, LevelLose, InUpgrade, News};
template <>
inline constexpr auto kEnumNames<SourceResourceEarn> = std::to_array<std::string_view>({
    "None", "DailyGift", "HourGift", "OpenChest", "InBooster", "InSkin", "Statue", "Miner", "Swordman", "Archer",
    "Spearman", "Mage", "Giant", "LevelWon", "LevelLose", "InUpgrade", "News"});

/// What gold was spent on.
enum class SourceCoinSpend {
    // The units from StatueUpgrade, 4, to GiantUpgrade, 10, keep the order they have in
    // SourceResourceEarn, where they are 6 to 12. Bronze, Silver and Golden have the same numbers,
    // 1 to 3, as in SkinName.
    None, Bronze, Silver, Golden, StatueUpgrade, MinerUpgrade, SwordmanUpgrade, ArcherUpgrade, SpearmanUpgrade,
    MageUpgrade, GiantUpgrade};
template <>
inline constexpr auto kEnumNames<SourceCoinSpend> = std::to_array<std::string_view>({
    "None", "Bronze", "Silver", "Golden", "StatueUpgrade", "MinerUpgrade", "SwordmanUpgrade", "ArcherUpgrade",
    "SpearmanUpgrade", "MageUpgrade", "GiantUpgrade"});

/// What gems were spent on. From MinerGoldRush on, the members follow PowerupName.
enum class SourceGemSpend {
    // Both skin runs keep the order of SkinName. A single skin is 3 lower than there, so Ice goes
    // from 8 to 5; a set is 6 higher, so Ice leads to IceSet, 14. The power-ups start at 16. A
    // member put in before or inside a run would break a conversion by such an offset.
    None, Stone, Bone, Diamond, Leaf, Ice, Fire, BronzeSet, SilverSet, GoldenSet, StoneSet, BoneSet, DiamondSet,
    LeafSet, IceSet, FireSet, MinerGoldRush, SwordmanRage, ArcherRain, SpearmanMadness, MageOverpowered, GiantStrength,
    StatueDefense, HealAll, MinorHeal, GoldenSwordman, GoldenArcher, GoldenSpearman, SummonTheElite, GoldenMage,
    GoldenGiant, TrainingHaste, RainingGold, FreezeTime, LightingStorm, DivinePunishment};
template <>
inline constexpr auto kEnumNames<SourceGemSpend> = std::to_array<std::string_view>({
    "None", "Stone", "Bone", "Diamond", "Leaf", "Ice", "Fire", "BronzeSet", "SilverSet", "GoldenSet", "StoneSet",
    "BoneSet", "DiamondSet", "LeafSet", "IceSet", "FireSet", "MinerGoldRush", "SwordmanRage", "ArcherRain",
    "SpearmanMadness", "MageOverpowered", "GiantStrength", "StatueDefense", "HealAll", "MinorHeal", "GoldenSwordman",
    "GoldenArcher", "GoldenSpearman", "SummonTheElite", "GoldenMage", "GoldenGiant", "TrainingHaste", "RainingGold",
    "FreezeTime", "LightingStorm", "DivinePunishment"});

/// The units, as economy events name them.
enum class UnitName {
    // Archer is 1 and Swordman 2, the reverse of their order in SourceResourceEarn and
    // SourceCoinSpend, and Statue comes last instead of first. A UnitType is converted by
    // UnitTypeToUnitName, not by a cast.
    Miner, Archer, Swordman, Spearman, Mage, Giant, Statue};
template <>
inline constexpr auto kEnumNames<UnitName> = std::to_array<std::string_view>({
    "Miner", "Archer", "Swordman", "Spearman", "Mage", "Giant", "Statue"});

/// The skins, as skin events name them.
enum class SkinName {
    // Bronze to Fire, 1 to 9, line up with the runs of skins in SourceGemSpend and IAPPackName, so
    // a new skin belongs at the end.
    None, Bronze, Silver, Golden, Stone, Bone, Diamond, Leaf, Ice, Fire, MAP3SKIN, SpecialSkin};
template <>
inline constexpr auto kEnumNames<SkinName> = std::to_array<std::string_view>({
    "None", "Bronze", "Silver", "Golden", "Stone", "Bone", "Diamond", "Leaf", "Ice", "Fire", "MAP3SKIN", "SpecialSkin"});

/// The tutorials and their steps.
enum class TutorialName {
    // OnFireEvent sends the word itself as the event's name, while OnTutorialBegin and
    // OnTutorialComplete send it as the "name" parameter. Whole tutorials are 0 to 6, their steps
    // 7 to 17.
    TutMiner, TutTroop, TutAttack, TutSelectLevel, TutBooster, TutMiniMap, TutUpgrade, TutMiner_Step_1, TutMiner_Step_2,
    TutTroop_Step_1, TutTroop_Step_2, TutAttack_Step_1, TutAttack_Step_2, TutBooster_Step_1, TutBooster_Step_2,
    TutBooster_Step_3, TutBooster_Step_4, TutBooster_Step_5};
template <>
inline constexpr auto kEnumNames<TutorialName> = std::to_array<std::string_view>({
    "TutMiner", "TutTroop", "TutAttack", "TutSelectLevel", "TutBooster", "TutMiniMap", "TutUpgrade", "TutMiner_Step_1",
    "TutMiner_Step_2", "TutTroop_Step_1", "TutTroop_Step_2", "TutAttack_Step_1", "TutAttack_Step_2",
    "TutBooster_Step_1", "TutBooster_Step_2", "TutBooster_Step_3", "TutBooster_Step_4", "TutBooster_Step_5"});

/// The packs of the store. The names also end the stored keys of their counters.
enum class IAPPackName {
    // Because the names end stored keys, renaming one would leave its old counter behind and begin
    // a new one. The skin sets keep the order of SkinName, 12 higher: Bronze, 1, matches
    // BronzeSkinSet, 13.
    InfinityPack, StarterPack, PowerPack, SuperPack, UltraPack, RemoveAds, PileOfGems, HeapOfGems, BucketOfGems,
    BarrelOfGems, ChestOfGems, CartOfGems, PileOfCoin, BronzeSkinSet, SilverSkinSet, GoldenSkinSet, StoneSkinSet,
    BoneSkinSet, DiamondSkinSet, LeafSkinSet, IceSkinSet, FireSkinSet};
template <>
inline constexpr auto kEnumNames<IAPPackName> = std::to_array<std::string_view>({
    "InfinityPack", "StarterPack", "PowerPack", "SuperPack", "UltraPack", "RemoveAds", "PileOfGems", "HeapOfGems",
    "BucketOfGems", "BarrelOfGems", "ChestOfGems", "CartOfGems", "PileOfCoin", "BronzeSkinSet", "SilverSkinSet",
    "GoldenSkinSet", "StoneSkinSet", "BoneSkinSet", "DiamondSkinSet", "LeafSkinSet", "IceSkinSet", "FireSkinSet"});

/// Where a pack is offered.
enum class IAPLocation {
    Shop, SkinSet};
template <>
inline constexpr auto kEnumNames<IAPLocation> = std::to_array<std::string_view>({
    "Shop", "SkinSet"});
// clang-format on

}  // namespace sf
