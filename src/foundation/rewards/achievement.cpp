/*
 * Keeps the list of missions and their progress. The constructor merges stored records with the
 * mission table, and SetAchivement credits steps in memory and marks the list as unsaved.
 * LateUpdate, a pause or the destruction then writes it as a whole. Code that changes a record by
 * other means has to call SaveAchivement itself, since only credits set that mark.
 */
#include "foundation/rewards/achievement.h"

#include "foundation/language/game_language.h"
#include "foundation/profile/player_data.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

/// Holds 1 once the stored list has every mission. Earlier versions of the game go by it.
constexpr char kMergedKey[] = "UpdateMisson";
/// A profile on this level is staged for a demonstration, and earns nothing.
constexpr int kStagedLevel = 999;

/// By mission kind. The two kinds without a text are never offered.
constexpr std::array<std::string_view, kEnumCount<TypeMisson>> kTextKeys{"task_daily_pass_campaigns",
                                                                         "task_daily_kill_archers",
                                                                         "task_daily_kill_spearmen",
                                                                         "task_daily_kill_giants",
                                                                         "task_daily_kill_swordsmen",
                                                                         "task_daily_kill_mages",
                                                                         "task_achievement_complete_story_mode",
                                                                         "",
                                                                         "",
                                                                         "task_achievement_full_population",
                                                                         "task_achievement_train_miners",
                                                                         "task_achievement_train_spearmen",
                                                                         "task_achievement_train_archers",
                                                                         "task_daily_watch_rewarded_ads",
                                                                         "task_daily_spin_lucky_wheel"};

// An unknown name throws instead of falling back, so a mistyped table row can't pass as another
// mission.
TypeMisson ParseKind(std::string_view name) {
  if (const auto kind = EnumFromName<TypeMisson>(name)) return *kind;
  throw ParseError(Format("\"{0}\" is no kind of mission", name));
}

AchivemenData MissionFromRow(const Row& row) {
  return {.typeMisson = row.Read("typeMisson", ParseKind),
          .max = row.Int("max"),
          .rewardMission = row.Read("reward", GameReward::FromToken)};
}

AchivemenData MissionFromJson(const Json& object) {
  AchivemenData mission{.typeMisson = JsonEnum<TypeMisson>(object.at("typeMisson")),
                        .count = JsonInt(object.at("Count")),
                        .max = JsonInt(object.at("max")),
                        .wasClamp = object.at("WasClamp").get<bool>(),
                        .rewardMission = GameReward::FromJson(object.at("rewardMission"))};
  // Worked out from the counts, not read from the stored "canClamp": 5 of 5 gives true, 4 of 5
  // false. The stored text is skipped as well, since ChangeContent fills it in.
  mission.canClamp = mission.count >= mission.max;
  return mission;
}

Json MissionToJson(const AchivemenData& mission) {
  return {
      {"canClamp", mission.canClamp}, {"typeMisson", ToInt(mission.typeMisson)},         {"max", mission.max},
      {"content", mission.content},   {"rewardMission", mission.rewardMission.ToJson()}, {"WasClamp", mission.wasClamp},
      {"Count", mission.count}};
}

}  // namespace

// Decided by the enumerator's name, so renaming a kind can move it in or out of the daily reset.
bool AchivemenData::IsDaily() const { return NameOf(typeMisson).starts_with("Daily"); }

Achievement::Achievement()
    : Singleton("Achievement"),
      lsAchivemenData(ReadStoredList(Const::ACHIEVEMENT, MissionFromJson)),
      storedText_(Prefs().GetString(Const::ACHIEVEMENT)) {
  // Taken before the merge, so that the list is written back only if the table added something.
  const size_t storedCount = lsAchivemenData.size();
  for (const sf::AchivemenData& mission : LoadTable("MissionData.txt", MissionFromRow)) {
    // A kind already in the list keeps its stored target and reward, even where the table now
    // differs. The lookup also sees rows just added, so a kind that the table repeats is taken
    // once.
    if (!AchivemenData(mission.typeMisson)) lsAchivemenData.push_back(mission);
  }
  // Runs before the save, because the descriptions are part of the stored text.
  ChangeContent();
  if (lsAchivemenData.size() > storedCount) SaveAchivement();
  Prefs().SetInt(kMergedKey, 1);
  GameLanguage::Instance()->evtChangeFont.Connect(this, &Achievement::ChangeContent);
}

// A finished mission returns early, so its count stops at the target and causes no more writes. At
// 9 of 10, one credit makes it 10 and sets canClamp.
void Achievement::SetAchivement(TypeMisson kind) {
  sf::AchivemenData* mission = AchivemenData(kind);
  const PlayerData& profile = *PlayerData::Instance();
  if (!mission || mission->count >= mission->max) return;
  if (profile.HighestLevel() == kStagedLevel || profile.Level() == kStagedLevel) return;
  if (++mission->count >= mission->max) mission->canClamp = true;
  hasUnsavedCredits_ = true;
}

// The pointer leads into the list's own storage, so adding a mission can leave it dangling; look
// it up again rather than keep it. The method hides the type of the same name inside the class,
// hence the sf:: in front of the type.
AchivemenData* Achievement::AchivemenData(TypeMisson kind) {
  return FindBy(lsAchivemenData, &sf::AchivemenData::typeMisson, kind);
}

void Achievement::SaveAchivement() {
  StoreList(Const::ACHIEVEMENT, lsAchivemenData, MissionToJson);
  // Read back after writing, so OnDestroy compares the store with its own text.
  storedText_ = Prefs().GetString(Const::ACHIEVEMENT);
  hasUnsavedCredits_ = false;
}

void Achievement::LateUpdate() {
  if (hasUnsavedCredits_) SaveAchivement();
}

void Achievement::OnApplicationPause(bool paused) {
  if (paused && hasUnsavedCredits_) SaveAchivement();
}

void Achievement::OnDestroy() {
  // If the text has changed, the pending credits are dropped, as writing them would overwrite the
  // save that took its place.
  if (hasUnsavedCredits_ && Prefs().GetString(Const::ACHIEVEMENT) == storedText_) SaveAchivement();
}

// canClamp stays set, but a count of 0 already makes IsClaimable false for any target above 0. The
// save also writes credits still pending from this frame.
void Achievement::ResetDailyMission() {
  for (sf::AchivemenData& mission : lsAchivemenData) {
    if (!mission.IsDaily()) continue;
    mission.count = 0;
    mission.wasClamp = false;
  }
  SaveAchivement();
}

void Achievement::ChangeContent() {
  for (sf::AchivemenData& mission : lsAchivemenData) {
    // Indexed by the kind's number, so the table of keys has to follow the order of TypeMisson. A
    // kind with an empty key keeps its content as it is.
    const std::string_view key = kTextKeys[ToInt(mission.typeMisson)];
    if (!key.empty()) mission.content = GameLanguage::Get(key);
  }
}

}  // namespace sf
