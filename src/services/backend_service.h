#pragma once

#include <map>
#include <vector>

#include "services/reply.h"

namespace sf {

struct BackendLogin {
  std::string playerId;
  /// This login has made the account.
  bool isNewAccount = false;
  std::string displayName;
};

struct LeaderboardEntry {
  /// 0 for the leader.
  int position = 0;
  int value = 0;
  std::string playerId;
  std::string displayName;
  std::string avatarAddress;
};

using LeaderboardPage = std::vector<LeaderboardEntry>;

/// The game's server: cloud saves, profiles and leaderboards. Every call but LogIn fails without a login.
class BackendService {
 public:
  using UserData = std::map<std::string, std::string>;

  static constexpr size_t kMostKeysPerWrite = 10;

  virtual ~BackendService() = default;

  /// Makes the account if the social user has none.
  virtual void LogIn(const std::string& titleId, const std::string& socialToken, OnReply<BackendLogin> done) = 0;
  /// Also gives up a login that is under way.
  virtual void ForgetCredentials() = 0;
  virtual bool IsLoggedIn() const = 0;

  virtual void SetDisplayName(const std::string& name, OnReply<> done) = 0;
  virtual void SetAvatarAddress(const std::string& address, OnReply<> done) = 0;

  /// Other players may read what is written.
  virtual void WriteUserData(const UserData& data, OnReply<> done) = 0;
  /// Keys that were never written are absent from the answer.
  virtual void ReadUserData(const std::string& playerId, const std::vector<std::string>& keys,
                            OnReply<UserData> done) = 0;

  virtual void UpdateStatistic(const std::string& statistic, int value, OnReply<> done) = 0;
  virtual void ReadLeaderboard(const std::string& statistic, int start, int count, OnReply<LeaderboardPage> done) = 0;
  /// At most `count` entries, with the player as near their middle as the board allows. Empty if he is not on it.
  virtual void ReadLeaderboardAround(const std::string& statistic, const std::string& playerId, int count,
                                     OnReply<LeaderboardPage> done) = 0;
};

BackendService& Backend();

}  // namespace sf
