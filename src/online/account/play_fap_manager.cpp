/*
 * Sends the player's values and scores to the backend and reads leaderboards into lists that the
 * screens look at. Writes pass through Write, which runs them at once, queues them while a hold is
 * open, or drops them without both logins. A board read takes its list over by raising the list's
 * count; later answers compare that count with their own number, so an overtaken read falls
 * silent. The public calls return before the backend has answered, and results arrive in
 * callbacks.
 */
#include "online/account/play_fap_manager.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/storage/keys.h"
#include "online/account/cloud_save.h"
#include "online/account/get_remote_texture.h"
#include "services/social_service.h"

namespace sf {
namespace {

constexpr int kTopRows = 50;
constexpr int kRowsAboveWindow = 10;

using Member = PlayFabLeaderboardMember;

// Wraps a success action as a reply handler. A failure ends here with a log line: the action is
// not run, so the caller never hears of it.
OnReply<> LoggingFailure(Action onSuccess) {
  return [onSuccess = std::move(onSuccess)](const Reply<>& reply) {
    if (!reply.Ok()) return Log::Error("Backend write failed: {}", reply.error);
    if (onSuccess) onSuccess();
  };
}

// The backend counts positions from 0 and the rows from 1, so position 0 becomes rank 1.
Member MemberOf(const LeaderboardEntry& entry, Image avatar = {}) {
  return {entry.position + 1, entry.value, entry.displayName, entry.playerId, avatar};
}

std::vector<Member> MembersOf(const LeaderboardPage& page) {
  std::vector<Member> members;
  for (const LeaderboardEntry& entry : page) members.push_back(MemberOf(entry));
  return members;
}

/// One read of a leaderboard into a list. Its steps stop as soon as a newer read has taken the list over.
class BoardRead {
 public:
  // Raising the count is what takes the list over: if `reads` goes from 4 to 5, this read is
  // number 5 and the one numbered 4 no longer passes IsLatest. The old rows go at once, so a list
  // counts as not loaded while it is read again.
  explicit BoardRead(LeaderboardList& list) : list_(&list), number_(++list.reads) {
    list.rows.clear();
    list.isFetching = true;
    list.hasFailed = false;
  }

  /// The answer to a request: `next` gets the page, unless the request has failed.
  OnReply<LeaderboardPage> Then(std::function<void(const LeaderboardPage&)> next) const {
    // The handler keeps a copy of this object, since the caller's own is a local that is gone when
    // the reply comes. The copy still points to the same list, which must outlive the request.
    return [read = *this, next = std::move(next)](const Reply<LeaderboardPage>& reply) {
      // An overtaken read must not even clear `isFetching`, because that flag now belongs to the
      // newer read.
      if (!read.IsLatest()) return;
      if (reply.Ok()) return next(reply.value);
      Log::Error("Leaderboard read failed: {}", reply.error);
      read.list_->hasFailed = true;
      read.End();
    };
  }

  /// Fetches the avatars one after the other, handing over each row as it is complete.
  void WithAvatars(LeaderboardPage page, std::function<void(Member)> onRow, Action onLastRow) const {
    // The recursion ends here: a page of three rows makes three fetches, and the fourth call finds
    // an empty page. A board without rows finishes the same way, without a fetch.
    if (page.empty()) return onLastRow();
    // The next fetch starts only inside the answer to this one, so the rows keep the order of the
    // page however long a picture takes. Each step carries its own copy of the rows still to do.
    GetRemoteTexture::Get(page.front().avatarAddress, [=, read = *this](Image avatar) {
      if (!read.IsLatest()) return;
      onRow(MemberOf(page.front(), avatar));
      read.WithAvatars({page.begin() + 1, page.end()}, onRow, onLastRow);
    });
  }

  // The flag is cleared before the callback, which therefore sees a finished list and may start
  // another read.
  void End(const Action& onSuccess = {}) const {
    list_->isFetching = false;
    if (onSuccess) onSuccess();
  }

 private:
  bool IsLatest() const { return list_->reads == number_; }

  LeaderboardList* list_;
  int number_;
};

}  // namespace

void PlayFapManager::UpdateUserData(CloudValues values, Action onSuccess, bool isLastUpdate) {
  for (auto& [key, value] : values) value = Const::ValidStringDataType(value);
  if (isLastUpdate) {
    // One string serves both the device and the cloud, so the two stamps are equal once the write
    // has arrived.
    const std::string stamp = FormatDate(WallClock::Now());
    Prefs().SetString(Const::LAST_UPDATE_TIME, stamp);
    values[Const::LAST_UPDATE_TIME] = stamp;
    Log::Info("Last update: {}", stamp);
  }
  // The values are moved into the action, so a held write later sends them as they were at this
  // call.
  Write([values = std::move(values), onSuccess = std::move(onSuccess)] {
    Backend().WriteUserData(values, LoggingFailure(onSuccess));
    Log::Info("Sent to the cloud: {}", fmt::join(std::views::keys(values), ", "));
  });
}

void PlayFapManager::Upload(const std::vector<std::string>& cloudKeys) { UpdateUserData(LocalValues(cloudKeys)); }

void PlayFapManager::SendFacebookUserData() {
  using namespace Const;
  Log::Info("Uploading the whole profile");
  // What was held is older than what follows, but it may hold rank points for the leaderboards.
  SendHeldWrites();
  // The keys are split to stay within the ten of one write: 6, 6 and 5 here, then 8, which the
  // stamp makes 9.
  for (const std::vector<std::string>& batch : std::initializer_list<std::vector<std::string>>{
           {UNIT_SKIN, HIGHEST_ENDLESS_LEVEL, UNIT_LEVEL, HIGHEST_LEVEL, TECHNOLOGY_COUNT, ACHIEVEMENT_JSON},
           {REMOVE_ADS, STATUE_LEVEL, BOOSTER_JSON, LIMITED_PACK, SKIN_UNIT_JSON, INTER_AD_COUNT},
           {REWARD_VIDEO_COUNT, SYNC_PROGRESS_JSON, TIME_PROGRESS_JSON, SKIN_STATUE_JSON, RANK_POINT}}) {
    UpdateUserData(LocalValues(batch), {}, false);
  }
  // Only the last batch is stamped, so that the next launch notices an upload that was cut short.
  UpdateUserData(LocalValues({GEM, GOLD, SHARD, STAR_COUNT, TECHNOLOGY, UNIT_TALENT, POWER_SCORE, STARTER_PACK}),
                 [] { Log::Info("All keys were updated"); });
}

void PlayFapManager::GetCustomUserData(const std::vector<std::string>& keys, OnReply<CloudValues> done) {
  Backend().ReadUserData(ID, keys, std::move(done));
}

void PlayFapManager::SendHeldWrites() {
  // The hold is taken away before the loop. Otherwise Write would put each action straight back
  // into the queue. Without a hold the loop has nothing to do, and the login is checked again for
  // each write.
  for (Action& write : std::exchange(held_, std::nullopt).value_or(std::vector<Action>())) Write(std::move(write));
}

void PlayFapManager::Write(Action write) {
  // The login is checked before the hold, so a write made while logged out is not queued for
  // later.
  if (!Social().IsLoggedIn() || !Backend().IsLoggedIn()) return;
  held_ ? held_->push_back(std::move(write)) : write();
}

void PlayFapManager::SendValueToLeaderboard(const std::string& statistic, int value, Action onSuccess) {
  if (value > 0) Write([=] { Backend().UpdateStatistic(statistic, value, LoggingFailure(onSuccess)); });
}

void PlayFapManager::GetPlayerCurrentRankInPvpLeaderboard(std::function<void(int)> onPosition) {
  // The window is one row wide, so its first row is taken as the player's own.
  Backend().ReadLeaderboardAround(Const::PVP_LEADERBOARD, ID, 1, [onPosition](const Reply<LeaderboardPage>& reply) {
    if (!reply.Ok()) return Log::Error("Rank read failed: {}", reply.error);
    if (!reply.value.empty()) onPosition(reply.value.front().position);
  });
}

// These rows carry no avatars, so a single reply fills the whole list.
void PlayFapManager::GetLeaderboardTop50(Action onSuccess) {
  const BoardRead read(Top50);
  const auto fill = [=, this](const LeaderboardPage& page) {
    Top50.rows = MembersOf(page);
    read.End(onSuccess);
  };
  Backend().ReadLeaderboard(Const::PVP_LEADERBOARD, 0, kTopRows, read.Then(fill));
}

void PlayFapManager::GetWeeklyLeaderboardTop50(Action onSuccess) {
  const BoardRead read(Top50Weekly);
  const auto fill = [=, this](const LeaderboardPage& page) {
    // Rows go straight into the visible list, so a screen can show the first ones while
    // `isFetching` is still true.
    const auto append = [this](Member row) { Top50Weekly.rows.push_back(std::move(row)); };
    read.WithAvatars(page, append, [=] { read.End(onSuccess); });
  };
  Backend().ReadLeaderboard(Const::WEEKLY_PVP_LEADERBOARD, 0, kTopRows, read.Then(fill));
}

void PlayFapManager::GetLeaderBoardAroundPlayer(const std::string& statistic, int windowSize) {
  const BoardRead read(DataAroundPlayerList);
  // The rows gather outside the list, which stays empty until the window is complete. The pointer
  // is shared because both steps below run after this method has returned.
  const auto rows = std::make_shared<std::vector<Member>>();
  const auto takeWindow = [=, this](const LeaderboardPage& window) {
    const auto append = [rows](Member row) { rows->push_back(std::move(row)); };
    read.WithAvatars(window, append, [=, this] {
      DataAroundPlayerList.rows = *rows;
      read.End();
    });
  };
  // The top rows must come first: this step assigns the buffer, while the window's rows are
  // appended to it. If either request fails, the list stays empty and is marked as failed.
  const auto takeTop = [=, this](const LeaderboardPage& top) {
    *rows = MembersOf(top);
    Backend().ReadLeaderboardAround(statistic, ID, windowSize, read.Then(takeWindow));
  };
  Backend().ReadLeaderboard(statistic, 0, kRowsAboveWindow, read.Then(takeTop));
}

}  // namespace sf
