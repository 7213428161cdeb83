/*
 * Proves that what is written through Prefs() outlives the run that wrote it, whether that run
 * ends in order, is killed, finds damaged files or runs out of room. The tests play whole launches
 * one after another on the same home folder, so each later launch sees what the earlier ones left
 * there. Runs that must die or be refused go into a forked child, and the parent judges them by
 * the exit code and then by launching on the same folder itself.
 */
#include "engine/platform/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/temporary_folder.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  /// One run of a game, from its launch to its orderly end.
  void Launch(const std::function<void(Engine&)>& play) {
    Engine engine({.homeFolder = home.Path()});
    Prefs();
    play(engine);
  }

  // Reads through a launch of its own, so the values come from the files. Call it only once the
  // writing launch has ended, as a second store is refused while one is open.
  Store::Values Stored() {
    Store::Values values;
    Launch([&](Engine&) { values = Prefs().All(); });
    return values;
  }

  /// Runs a game in a process of its own, which ends with code 3 on a StoreError.
  pid_t LaunchApart(const std::function<void(Engine&)>& play) {
    // The parent returns here with the child's id; the child gets 0 and goes on below.
    if (const pid_t child = fork()) return child;
    try {
      Launch(play);
    } catch (const StoreError&) {
      _exit(kRefused);
    }
    // Unlike exit(), _exit runs no destructors or exit handlers, so the child's copy of the
    // fixture is not torn down while the parent still uses the folder.
    _exit(0);
  }

  // Waits for the child to end. A child ended by a signal has no exit code and gives -1.
  static int ExitCodeOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static constexpr int kRefused = 3;
  TemporaryFolder home;
  // Must stay declared after home, which its initialiser reads.
  const fs::path file = home.Path() / "save.db";
};

TEST_F(StoreTest, KeysKeepTheirTypesAndDeletionsOverLaunches) {
  // The length is given because the string holds a zero byte, at which it would otherwise end.
  const std::string awkward("a'\0\xFF", 4);
  Launch([&](Engine& engine) {
    Prefs().SetInt("wiped", 1);
    engine.Step();
    Prefs().DeleteAll();
    Prefs().SetInt("zero", 0);
    Prefs().SetFloat("whole float", 2);
    Prefs().SetString("digits", "12");
    Prefs().SetString("empty", "");
    Prefs().SetString(awkward, awkward);
    Prefs().SetInt("deleted", 1);
    engine.Step();
    // No Step() follows, so the end of the launch has to save this deletion.
    Prefs().DeleteKey("deleted");
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
  });
  const Store::Values expected{{"zero", 0}, {"whole float", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}};
  EXPECT_EQ(Stored(), expected);
}

// Each frame moves an amount from purse to vault, so the sum stays 1000: moving 30 at first leaves
// 970 and 30. A frame saved in part would change the sum.
TEST_F(StoreTest, AKillAtAnyMomentNeverSplitsAFrame) {
  constexpr int kSum = 1000;
  Launch([](Engine&) { Prefs().SetInt("purse", kSum); });
  RandomSource random(1);
  int frames = 0;
  // Goes on past 30 rounds until a frame has been saved, or the kills would have proved nothing.
  for (int round = 0; round < 30 || frames == 0; ++round) {
    const pid_t child = LaunchApart([](Engine& engine) {
      for (;; engine.Step()) {
        const int amount = Random::Range(-50, 50);
        Prefs().SetInt("purse", Prefs().GetInt("purse") - amount);
        Prefs().SetInt("vault", Prefs().GetInt("vault") + amount);
        Prefs().SetInt("frames", Prefs().GetInt("frames") + 1);
      }
    });
    // The waits grow, so that on any machine some kills fall into the opening and some into the frames.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000 * (round + 1))));
    kill(child, SIGKILL);
    // Shows that the kill ended the child, which had neither been refused (3) nor finished (0).
    ASSERT_EQ(ExitCodeOf(child), -1);
    Launch([&](Engine&) {
      EXPECT_EQ(Prefs().GetInt("purse") + Prefs().GetInt("vault"), kSum);
      EXPECT_GE(Prefs().GetInt("frames"), frames);
      frames = Prefs().GetInt("frames");
    });
  }
  EXPECT_FALSE(fs::exists(home.Path() / "save.db.damaged-1"));
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndTheSpareTakesOver) {
  Launch([](Engine&) {
    for (int i = 0; i < 500; ++i) Prefs().SetString(std::to_string(i), "long enough to fill several pages");
  });
  const Store::Values saved = Stored();
  const std::string whole = *ReadFile(file);
  const std::string half = whole.substr(0, whole.size() / 2);
  int number = 0;
  for (const std::string& damaged :
       {half, half + std::string(half.size(), 'x'), std::string(5000, 'x'), std::string()}) {
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_EQ(Stored(), saved) << number;
    // The count rises here, so the four damaged files must end up side by side as damaged-1 to
    // damaged-4.
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(++number)) == damaged) << number;
  }
}

TEST_F(StoreTest, WithBothFilesDamagedItStartsAfreshAndKeepsBoth) {
  for (const char* name : {"save.db", "save.spare.db"}) std::ofstream(home.Path() / name) << "garbage";
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(ReadFile(home.Path() / "save.db.damaged-1"), "garbage");
  EXPECT_EQ(ReadFile(home.Path() / "save.spare.db.damaged-1"), "garbage");
}

TEST_F(StoreTest, ASecondRunningCopyIsRefused) {
  Launch([](Engine&) {
    Prefs().SetInt("gold", 5);
    try {
      Store second;
      ADD_FAILURE() << "It was opened twice";
    } catch (const StoreError& error) {
      EXPECT_TRUE(std::strstr(error.what(), "already running")) << error.what();
    }
  });
  EXPECT_EQ(Stored(), (Store::Values{{"gold", 5}}));
}

TEST_F(StoreTest, AFullDiskIsReportedAndLosesOnlyThatFrame) {
  const pid_t child = LaunchApart([](Engine& engine) {
    Prefs().SetInt("gold", 5);
    engine.Step();
    // By default this signal would end the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Shares a frame with the goods, which at 1,000,000 bytes cannot fit under the limit of
    // 100,000, so gold must stay 5.
    Prefs().SetInt("gold", 0);
    Prefs().SetString("goods", std::string(1'000'000, 'x'));
    engine.Step();
  });
  EXPECT_EQ(ExitCodeOf(child), kRefused);
  EXPECT_EQ(Stored(), (Store::Values{{"gold", 5}}));
}

}  // namespace
}  // namespace sf
