/*
 * Keeps accounts, user data and statistics in a database and answers as a server would. LogIn
 * finds or makes the player and sets player_ when its answer arrives; the requests that go through
 * Serve are refused until then. The database work is done during the call, and only the answer
 * comes later. Leaderboards are not stored but built from the statistics at each read.
 */
#include "services/local/local_backend.h"

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "services/local/local_network.h"
#include "services/local/local_social.h"

namespace sf {
namespace {

/// Which run of a statistic is current: for a weekly one, the day of the last Monday.
int64_t SeasonOf(std::string_view statistic) {
  if (!statistic.starts_with("Weekly")) return 0;
  const DateTime now = WallClock::UtcNow();
  // Counted in UTC. On a Wednesday the difference is 2 days, on a Sunday 6 and on a Monday 0, so a
  // whole week shares one number.
  const auto monday = std::chrono::floor<std::chrono::days>(now) - (WeekdayOf(now) - std::chrono::Monday);
  return monday.time_since_epoch().count();
}

LeaderboardPage Slice(const LeaderboardPage& board, int start, int count) {
  const int size = static_cast<int>(board.size());
  // On a board of 10, a start of 8 and a count of 5 give entries 8 and 9. A negative start counts
  // as 0.
  start = std::clamp(start, 0, size);
  return {board.begin() + start, board.begin() + start + std::clamp(count, 0, size - start)};
}

}  // namespace

// Nothing is opened here. The INSERT statements below give values by position, so they depend on
// this order of columns.
LocalBackend::LocalBackend()
    : database_(CloudFile("backend.db"),
                {"players (id TEXT PRIMARY KEY, title TEXT, social_user TEXT, name TEXT, avatar TEXT,"
                 " UNIQUE (title, social_user))",
                 "user_data (player TEXT, key TEXT, value TEXT, PRIMARY KEY (player, key))",
                 "statistics (name TEXT, player TEXT, season INTEGER, value INTEGER, PRIMARY KEY (name, player))"}) {}

// Request runs `work` before it returns, which is why the callers' lambdas may capture arguments
// by reference. A Refusal thrown inside becomes the error of the reply.
template <class T, class Work>
void LocalBackend::Serve(OnReply<T> done, Work work) {
  Network().Request(ServiceKind::Backend, std::move(done), [&] {
    if (!IsLoggedIn()) throw Refusal("The request needs a login");
    return work();
  });
}

void LocalBackend::LogIn(const std::string& titleId, const std::string& socialToken, OnReply<BackendLogin> done) {
  // Each login takes a number, and its answer counts only if no later login or ForgetCredentials
  // has raised attempt_. If logins 1 and 2 are both under way, the answer to 1 finds attempt_ at 2
  // and reports an error.
  OnReply<BackendLogin> admit = [this, attempt = ++attempt_, done = std::move(done)](const auto& reply) {
    if (attempt != attempt_) return done({.error = "The login was given up"});
    // A failed reply carries an empty id, so after a failed login nobody is logged in.
    player_ = reply.value.playerId;
    done(reply);
  };
  Network().Request(ServiceKind::Backend, std::move(admit),
                    [&] { return FindOrCreatePlayer(titleId, Service<LocalSocial>().UserIdOf(socialToken)); });
}

void LocalBackend::ForgetCredentials() {
  // Clearing the id ends the present login; raising the number voids one whose answer is still to
  // come.
  player_.clear();
  ++attempt_;
}

BackendLogin LocalBackend::FindOrCreatePlayer(const std::string& titleId, const std::string& socialUser) {
  const auto known =
      database_->Run("SELECT id, name FROM players WHERE title = ? AND social_user = ?", {titleId, socialUser});
  if (!known.empty()) return {.playerId = TextOf(known[0][0]), .displayName = TextOf(known[0][1])};

  // Scrambled, so that an id does not tell the order of arrival.
  const uint64_t number = NumberOf(database_->Run("SELECT COUNT(*) FROM players")[0][0]);
  const std::string id = fmt::format("{:016X}", RandomSource(number).Next());
  database_->Run("INSERT INTO players VALUES (?, ?, ?, '', '')", {id, titleId, socialUser});
  return {.playerId = id, .isNewAccount = true};
}

void LocalBackend::SetDisplayName(const std::string& name, OnReply<> done) {
  Serve(std::move(done), [&] {
    if (name.empty()) throw Refusal("A display name cannot be empty");
    database_->Run("UPDATE players SET name = ? WHERE id = ?", {name, player_});
  });
}

void LocalBackend::SetAvatarAddress(const std::string& address, OnReply<> done) {
  Serve(std::move(done), [&] { database_->Run("UPDATE players SET avatar = ? WHERE id = ?", {address, player_}); });
}

void LocalBackend::WriteUserData(const UserData& data, OnReply<> done) {
  Serve(std::move(done), [&] {
    // Tested before the transaction begins, so a write of 11 keys stores none of them.
    if (data.size() > kMostKeysPerWrite) throw Refusal("Too many keys in one write");
    database_->Transact([&] {
      for (const auto& [key, value] : data) {
        database_->Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {player_, key, value});
      }
    });
  });
}

void LocalBackend::ReadUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                OnReply<UserData> done) {
  Serve(std::move(done), [&] {
    // `playerId` may be another player's; the login is needed only to ask.
    UserData data = DataOf(playerId);
    std::erase_if(data, [&](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
    return data;
  });
}

BackendService::UserData LocalBackend::DataOf(const std::string& playerId) {
  UserData data;
  for (const auto& row : database_->Run("SELECT key, value FROM user_data WHERE player = ?", {playerId})) {
    data[TextOf(row[0])] = TextOf(row[1]);
  }
  return data;
}

void LocalBackend::UpdateStatistic(const std::string& statistic, int value, OnReply<> done) {
  Serve(std::move(done), [&] {
    // There is one row per statistic and player, so a new value replaces the old one even if it is
    // lower. The season is stamped anew, which brings a row from an earlier week back onto the
    // board.
    database_->Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?, ?)",
                   {statistic, player_, SeasonOf(statistic), int64_t{value}});
  });
}

void LocalBackend::ReadLeaderboard(const std::string& statistic, int start, int count, OnReply<LeaderboardPage> done) {
  Serve(std::move(done), [&] { return Slice(Board(statistic), start, count); });
}

void LocalBackend::ReadLeaderboardAround(const std::string& statistic, const std::string& playerId, int count,
                                         OnReply<LeaderboardPage> done) {
  Serve(std::move(done), [&] {
    const LeaderboardPage board = Board(statistic);
    const auto own = std::ranges::find(board, playerId, &LeaderboardEntry::playerId);
    if (own == board.end()) return LeaderboardPage();
    // On a board of 10 with a count of 5, a player at position 8 gets min(6, 5) = 5, so entries 5
    // to 9. One at position 0 gets -2, which Slice raises to 0, so entries 0 to 4.
    return Slice(board, std::min(own->position - count / 2, static_cast<int>(board.size()) - count), count);
  });
}

LeaderboardPage LocalBackend::Board(const std::string& statistic) {
  // Of two with the same value, the one who reached it first leads.
  const auto rows = database_->Run(
      "SELECT s.value, p.id, p.name, p.avatar FROM statistics s JOIN players p ON p.id = s.player"
      " WHERE s.name = ? AND s.season = ? ORDER BY s.value DESC, s.rowid",
      {statistic, SeasonOf(statistic)});
  LeaderboardPage board;
  for (const auto& row : rows) {
    // The size before the push is the position, so equal values still get different positions.
    board.push_back({static_cast<int>(board.size()), static_cast<int>(NumberOf(row[0])), TextOf(row[1]), TextOf(row[2]),
                     TextOf(row[3])});
  }
  return board;
}

}  // namespace sf
