#pragma once

#include "services/backend_service.h"
#include "services/local/local_files.h"

namespace sf {

/// The game's server as backend.db in the services' folder. It takes the local social network's tokens. A statistic
/// whose name starts with "Weekly" begins afresh on Mondays.
class LocalBackend final : public BackendService {
 public:
  LocalBackend();

  void LogIn(const std::string& titleId, const std::string& socialToken, OnReply<BackendLogin> done) override;
  void ForgetCredentials() override;
  bool IsLoggedIn() const override { return !player_.empty(); }

  void SetDisplayName(const std::string& name, OnReply<> done) override;
  void SetAvatarAddress(const std::string& address, OnReply<> done) override;

  void WriteUserData(const UserData& data, OnReply<> done) override;
  void ReadUserData(const std::string& playerId, const std::vector<std::string>& keys, OnReply<UserData> done) override;

  void UpdateStatistic(const std::string& statistic, int value, OnReply<> done) override;
  void ReadLeaderboard(const std::string& statistic, int start, int count, OnReply<LeaderboardPage> done) override;
  void ReadLeaderboardAround(const std::string& statistic, const std::string& playerId, int count,
                             OnReply<LeaderboardPage> done) override;

  /// All that a player has written, as the server's keeper would see it: at once, and with no login.
  UserData DataOf(const std::string& playerId);

 private:
  /// A request that needs a login.
  template <class T, class Work>
  void Serve(OnReply<T> done, Work work);
  BackendLogin FindOrCreatePlayer(const std::string& titleId, const std::string& socialUser);
  LeaderboardPage Board(const std::string& statistic);

  LazyDatabase database_;
  /// Who is logged in.
  std::string player_;
  /// Counts logins and logouts, so that a login that was given up does not take hold.
  int attempt_ = 0;
};

}  // namespace sf
