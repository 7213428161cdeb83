#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// The progress of one daily task or achievement.
struct AchivemenData {
  TypeMisson typeMisson{};
  int count = 0;
  /// The count that completes it.
  int max = 0;
  /// Set on reaching `max`. It survives the daily reset, so screens ask IsClaimable instead.
  bool canClamp = false;
  /// The reward has been claimed.
  bool wasClamp = false;
  /// Its description in the current language.
  std::string content;
  GameReward rewardMission;

  bool IsDaily() const;
  bool IsClaimable() const { return count >= max && !wasClamp; }
};

/// The store of mission progress. Battles and screens credit it; the mission screen pays and marks the claims.
class Achievement : public Singleton<Achievement> {
 public:
  /// Reads the stored missions, and adds the kinds of the mission table that they lack.
  Achievement();

  /// Credits one step, up to the mission's target.
  void SetAchivement(TypeMisson kind);
  /// Null for a kind that has no mission.
  sf::AchivemenData* AchivemenData(TypeMisson kind);
  /// To be called after changing a record.
  void SaveAchivement() const;
  void ResetDailyMission();
  /// Puts the descriptions into the current language. It runs by itself when the language changes.
  void ChangeContent();

  std::vector<sf::AchivemenData> lsAchivemenData;
};

}  // namespace sf
