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
///
/// Credits are stored once a frame, after every update, since a battle credits a kill mission for each of many kills
/// and the whole list is written as one JSON text.
class Achievement : public Singleton<Achievement> {
 public:
  /// Reads the stored missions, and adds the kinds of the mission table that they lack.
  Achievement();

  /// Credits one step, up to the mission's target. The list is stored at the end of the frame's updates.
  void SetAchivement(TypeMisson kind);
  /// Null for a kind that has no mission.
  sf::AchivemenData* AchivemenData(TypeMisson kind);
  /// Stores the list at once; to be called after changing a record.
  void SaveAchivement();
  void ResetDailyMission();
  /// Puts the descriptions into the current language. It runs by itself when the language changes.
  void ChangeContent();

  std::vector<sf::AchivemenData> lsAchivemenData;

 private:
  void LateUpdate() override;
  /// A game in the background may be ended without another frame.
  void OnApplicationPause(bool paused) override;
  /// On a quit, or a reload of the profile.
  void OnDestroy() override;

  /// Credits have been made since the list was last stored.
  bool hasUnsavedCredits_ = false;
  /// What the store held after the list was last read or stored. While it still holds that, nobody has put another
  /// save in its place, as a wipe or a cloud restore does just before the managers are made anew.
  std::string storedText_;
};

}  // namespace sf
