/*
 * Checks that mission credits reach the save however the game ends. The first test reloads within
 * one engine, the second starts several engines in turn on the same home folder, one of them in a
 * child process that is killed. The count read after the last load shows which credits were
 * stored.
 */
#include <sys/wait.h>

#include <csignal>

#include "engine/platform/temporary_folder.h"
#include "support/data_test.h"

namespace sf {
namespace {

using MissionProgressTest = DataTest;

int MagesDefeated() { return Achievement::Instance()->AchivemenData(TypeMisson::DailyKillMages)->count; }

TEST_F(MissionProgressTest, ACreditOfTheLastFrameOutlivesAReloadButNotASavePutInItsPlace) {
  const struct {
    const char* what;
    std::string restored;
    int count;
  } kCases[]{{"the same save", "", 1},
             {"a save from the cloud",
              R"([{"canClamp":false,"typeMisson":5,"max":5,"content":"",)"
              R"("rewardMission":{"type":1,"id":0,"value":10},"WasClamp":false,"Count":3}])",
              3}};
  for (const auto& [what, restored, count] : kCases) {
    // Clears the progress of the case before, so that each one starts from zero.
    Prefs().DeleteKey(Const::ACHIEVEMENT);
    Relaunch();
    Achievement::Instance()->SetAchivement(TypeMisson::DailyKillMages);
    // Written after the credit, so the reload must neither store the pending 1 over it nor add to
    // its 3.
    if (!restored.empty()) Prefs().SetString(Const::ACHIEVEMENT, restored);
    Relaunch();
    EXPECT_EQ(MagesDefeated(), count) << what;
  }
}

TEST(MissionQuitTest, ACreditAfterTheLastFrameIsStoredOnQuitAndInTheBackground) {
  const TemporaryFolder home;
  const EngineConfig config{.homeFolder = home.Path()};
  const auto creditAndEnd = [&](bool isKilledInTheBackground) {
    Engine engine(config);
    LoadGameData();
    // The last frame comes before the credit, so no later step can store it.
    engine.Step();
    Achievement::Instance()->SetAchivement(TypeMisson::DailyKillMages);
    // Returning destroys the engine, which is the ordinary quit.
    if (!isKilledInTheBackground) return;
    engine.SetPaused(true);
    // SIGKILL runs no destructors: only what SetPaused stored remains, and the folder stays for
    // the parent.
    raise(SIGKILL);
  };
  creditAndEnd(false);
  if (const pid_t child = fork(); child == 0) {
    creditAndEnd(true);
  } else {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  Engine engine(config);
  LoadGameData();
  // One credit from the quit and one from the killed child.
  EXPECT_EQ(MagesDefeated(), 2);
}

}  // namespace
}  // namespace sf
