#pragma once

#include "engine/core/calendar.h"
#include "engine/render/image.h"
#include "foundation/hooks.h"
#include "online/run_singleton.h"
#include "services/backend_service.h"

namespace sf {

/// One row of a leaderboard.
struct PlayFabLeaderboardMember {
  /// 1 for the leader.
  int rankPosition = 0;
  int rankPoint = 0;
  /// Outside text: show it literally.
  std::string name;
  std::string id;
  /// May be no picture.
  Image avatar;
};

/// The rows of a leaderboard, as far as they have been read.
struct LeaderboardList {
  std::vector<PlayFabLeaderboardMember> rows;
  /// True until the latest read has ended, well or badly.
  bool isFetching = false;
  bool hasFailed = false;
  /// Counts the reads. Only the latest may write to the list.
  int reads = 0;
};

/// The game's way to the backend: the cloud save and the leaderboards. Without a login nothing is sent; a failed write
/// is logged and not tried again.
class PlayFapManager : public RunSingleton<PlayFapManager> {
 public:
  PlayFapManager() : RunSingleton("PlayFapManager") {}

  /// The backend's id of the player who logged in last.
  std::string ID;

  // --- The cloud save

  /// Writes up to ten keys. `isLastUpdate` adds the time stamp, which is stored on the device even if nothing is sent.
  void UpdateUserData(CloudValues values, Action onSuccess = {}, bool isLastUpdate = true);
  /// Writes the keys as they stand in the profile now, with the stamp: `Upload({Const::GOLD, Const::UNIT_LEVEL})`.
  void Upload(const std::vector<std::string>& cloudKeys);
  /// Writes the whole profile over the cloud's, which ends a hold.
  void SendFacebookUserData();
  /// Reads the player's keys. Unlike the other calls, it answers a failure too.
  void GetCustomUserData(const std::vector<std::string>& keys, OnReply<CloudValues> done);

  /// Keeps all writes back, for as long as it is open whether the device's save or the account's is to count.
  void HoldWrites() { held_.emplace(); }
  bool AreWritesHeld() const { return held_.has_value(); }
  /// Both end the hold.
  void SendHeldWrites();
  void DropHeldWrites() { held_.reset(); }

  // --- The leaderboards. A read's callback runs only if it succeeds.

  /// Posts a value above 0.
  void SendValueToLeaderboard(const std::string& statistic, int value, Action onSuccess = {});
  /// Answers with the position from 0, if the player is on the all-time board.
  void GetPlayerCurrentRankInPvpLeaderboard(std::function<void(int)> onPosition);
  void GetLeaderboardTop50(Action onSuccess = {});
  void GetWeeklyLeaderboardTop50(Action onSuccess = {});
  void GetLeaderBoardAroundPlayer(const std::string& statistic, int windowSize);

  bool isTop50LeaderboardLoaded() const { return !Top50.rows.empty(); }
  bool isLeaderboardLoaded() const { return !DataAroundPlayerList.rows.empty(); }
  bool canReloadLeaderboard() const { return WallClock::Now() >= lastReset + reloadTime; }

  LeaderboardList Top50;
  /// It grows a row at a time, as the avatars arrive.
  LeaderboardList Top50Weekly;
  /// The top ten, then the window around the player; it is filled in one step.
  LeaderboardList DataAroundPlayerList;
  /// When the leaderboard screen last asked for a reload, and how long it must then wait.
  DateTime lastReset;
  static constexpr std::chrono::minutes reloadTime{5};

 private:
  /// Runs a write now, keeps it if writes are held, or drops it if nobody is logged in.
  void Write(Action write);

  std::optional<std::vector<Action>> held_;
};

}  // namespace sf
