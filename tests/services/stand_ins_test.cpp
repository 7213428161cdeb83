/*
 * Drives the local services through the accessors that the game uses, and checks what they refuse,
 * keep and limit. The backend tests turn a request with a callback into a returned reply by
 * running frames in between, so a test reads as a sequence of questions and answers. A login needs
 * the social service first, because its token is what the backend is given. The last two tests
 * build engines on a temporary folder, since they are about what is left on disk.
 */
#include <fstream>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/temporary_folder.h"
#include "services/backend_service.h"
#include "services/local/event_journal.h"
#include "services/local/local_network.h"
#include "services/local/local_social.h"
#include "services/notification_service.h"
#include "support/engine_test.h"

namespace sf {
namespace {

class BackendTest : public EngineTest {
 protected:
  /// Makes a request, and waits for its answer, which must not come at once.
  template <class T = std::monostate>
  Reply<T> Ask(auto request) {
    // Stays empty until the callback runs. The check before RunFor thus proves that the answer was
    // deferred, and value() throws if 0.1 seconds of frames brought none.
    std::optional<Reply<T>> answer;
    request([&](const Reply<T>& reply) { answer = reply; });
    EXPECT_FALSE(answer);
    RunFor(0.1f);
    return answer.value();
  }

  // The token is read only when the second Ask runs its request, after LogInAs, so it belongs to
  // this name.
  Reply<BackendLogin> LogIn(const std::string& name) {
    Ask([](auto done) { Social().Initialize([done] { done({}); }); });
    Service<LocalSocial>().LogInAs(name);
    return Ask<BackendLogin>([](auto done) { Backend().LogIn("test", Social().CurrentToken()->token, done); });
  }

  Reply<> Write(BackendService::UserData data) {
    return Ask([&](auto done) { Backend().WriteUserData(data, done); });
  }

  LeaderboardPage Around(const std::string& statistic, const std::string& player, int count) {
    return Ask<LeaderboardPage>([&](auto done) { Backend().ReadLeaderboardAround(statistic, player, count, done); })
        .value;
  }
};

TEST_F(BackendTest, RefusesWhatAServerWould) {
  // With game time stopped, the answers must still arrive, or Ask would throw.
  Time::SetScale(0);
  // Nobody is logged in yet. The same write fails again at the end of the test, then because the
  // device is offline.
  EXPECT_FALSE(Write({{"GOLD", "1"}}).Ok());
  EXPECT_FALSE(Ask<BackendLogin>([](auto done) { Backend().LogIn("test", "made up", done); }).Ok());

  EXPECT_TRUE(LogIn("Ann").value.isNewAccount);
  EXPECT_FALSE(LogIn("Ann").value.isNewAccount);
  // Ten keys in one write pass, "0" to "9", and one more is refused.
  BackendService::UserData data;
  while (data.size() < 10) data[std::to_string(data.size())] = "x";
  EXPECT_TRUE(Write(data).Ok());
  data["eleventh"] = "x";
  EXPECT_FALSE(Write(data).Ok());

  Service<Device>().online = false;
  EXPECT_FALSE(Write({{"GOLD", "1"}}).Ok());
}

TEST_F(BackendTest, ALoginThatWasGivenUpDoesNotTakeHold) {
  LogIn("Ann");
  Ask<BackendLogin>([](auto done) {
    Backend().LogIn("test", Social().CurrentToken()->token, done);
    // Called while the login is still under way. The callback must run even so, because Ask takes
    // its answer.
    Backend().ForgetCredentials();
  });
  EXPECT_FALSE(Backend().IsLoggedIn());
}

TEST_F(BackendTest, WindowsStayOnTheBoardAndTheWeeklyOneRestartsOnMonday) {
  WallClock::Set(MakeDate(2026, 3, 1, 23));  // a Sunday
  std::vector<std::string> players;
  for (int i = 0; i < 9; ++i) {
    players.push_back(LogIn(std::to_string(i)).value.playerId);
    // Scores fall from 100 to 92, so player i stands at position i on both boards.
    for (const char* statistic : {"Honor", "Weekly"}) Backend().UpdateStatistic(statistic, 100 - i, {});
  }
  // A window of five centred on player 4 starts at 2. For player 0 it would start at -2 and is
  // moved to 0; for player 8 it would start at 6 and is moved back to 4, so that it still holds
  // five.
  for (const auto& [player, first] : {std::pair{0, 0}, {4, 2}, {8, 4}}) {
    const LeaderboardPage window = Around("Weekly", players[player], 5);
    ASSERT_EQ(window.size(), 5u);
    EXPECT_EQ(window.front().position, first);
    EXPECT_EQ(window.front().playerId, players[first]);
  }

  WallClock::Set(MakeDate(2026, 3, 2));
  EXPECT_TRUE(Around("Weekly", players[0], 5).empty());
  EXPECT_EQ(Around("Honor", players[0], 50).size(), 9u);
}

TEST(StandInFiles, TheLoginAndTheRemindersAreKeptAcrossRuns) {
  const TemporaryFolder folder;
  const EngineConfig config{folder.Path() / "home", folder.Path() / "cloud"};
  const DateTime noon = MakeDate(2026, 3, 1, 12);
  {
    Engine engine(config);
    Service<LocalSocial>().LogInAs("Ann");
    // Both reminders have the id 3, so the second must replace the first.
    for (const char* text : {"old", "new"}) Notifications().Schedule({.id = 3, .text = text, .fireTime = noon});
  }
  Engine engine(config);
  // No LogInAs here: the login can only come from what the first engine, destroyed by now, left in
  // the folders.
  Social().Initialize();
  for (int frame = 0; frame < 10; ++frame) engine.Step();
  EXPECT_TRUE(Social().IsLoggedIn());
  ASSERT_EQ(Notifications().Scheduled().size(), 1u);
  EXPECT_EQ(Notifications().Scheduled()[0].text, "new");
  EXPECT_EQ(Notifications().Scheduled()[0].fireTime, noon);
}

TEST(StandInFiles, TheJournalIsBounded) {
  const TemporaryFolder folder;
  Engine engine({.cloudFolder = folder.Path()});
  // Fifty records of 100,000 characters make five million bytes of text.
  for (int i = 0; i < 50; ++i) Service<EventJournal>().Record({"analytics", std::string(100'000, 'x'), {}});
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  EXPECT_GT(bytes, EventJournal::kMostBytes);
  EXPECT_LT(bytes, 2.2 * EventJournal::kMostBytes);
}

}  // namespace
}  // namespace sf
