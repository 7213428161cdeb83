/*
 * Turns the kind of battle into one level, testing the kinds in a fixed order in which the opening
 * showpiece comes first. The result points into data held elsewhere, or is null when nothing fits
 * or nothing was prepared, so callers must check it.
 */
#include "battle/director/level_choice.h"

#include "battle/director/battle_kind.h"
#include "battle/pvp/pvp_level_data.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"

namespace sf {
namespace {

/// The next rung of the endless ladder, or its last, without the fighters that the player has yet to unlock.
const Level* EndlessLevel() {
  std::vector<Level>& ladder = DailyChallengesDataManager::Instance()->listEndlessLevel;
  if (ladder.empty()) return nullptr;
  const PlayerData& profile = *PlayerData::Instance();
  // The clamp keeps the index on the ladder: with ten rungs, a highest level of 12 gives index 9.
  Level& level = ladder[std::clamp<int>(profile.HighestEndlessLevel(), 0, std::ssize(ladder) - 1)];
  for (UnitType type : kFighterTypes) {
    // A fighter with level_unlock 5 is dropped at a highest level of 4 and kept at 5.
    if (DataManager::Instance()->Character(type).level_unlock > profile.HighestLevel()) {
      std::erase(level.playerUnits, type);
    }
  }
  return &level;
}

// The pointer leads into the caller's optional and holds only while that keeps its value.
const Level* Prepared(const std::optional<Level>& level) { return level ? &*level : nullptr; }

}  // namespace

bool IsOpeningShowpiece() { return IsShowpiece() && !Prefs().HasKey(Sync::FIRSTTIMEOPPEN); }

const Level* ChooseLevel() {
  if (IsOpeningShowpiece()) return &DataManager::Instance()->campaign_data.specialLevel;
  if (IsPvpBattle()) return Prepared(PvpLevelData::Instance()->pvpLevelData);
  if (IsStoryBattle()) return DataManager::Instance()->Level(PlayerData::Instance()->Level());
  if (IsChallengeBattle()) return Prepared(DailyChallengesDataManager::Instance()->ChallengeLevel);
  return IsEndlessBattle() ? EndlessLevel() : nullptr;
}

}  // namespace sf
