#include "battle/director/game_manager.h"
#include "engine/platform/counters.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/storage/keys.h"
#include "playtest/battles.h"
#include "playtest/bench.h"

namespace sf::playtest {
namespace {

constexpr int kBattles = 50;
constexpr int kLevels = 17;
constexpr int kArmy = 60;
constexpr float kSecondsOfFighting = 6;
/// Every so many frames are drawn, so that pictures and glyphs come and go as well.
constexpr int kDrawEvery = 8;

void Draw(Driver& driver) {
  driver.GetRenderer().BuildFrame();
  driver.GetRenderer().Present();
}

void FightAWhile(Driver& driver) {
  for (int frame = 0; frame < kSecondsOfFighting * Time::kFramesPerSecond; ++frame) {
    FillRanks(false, kArmy);
    FillRanks(true, kArmy);
    driver.Step();
    if (frame % kDrawEvery == 0) Draw(driver);
  }
}

/// As a player who wants to go on to the next battle would close them.
void CloseAllPopups(Driver& driver) {
  for (int popup = 0; popup < 20 && PopupManager::Instance()->SequenceHidePopup(); ++popup) driver.Wait(0.6f);
}

/// Battle after battle on level after level, each won and left for the hub: whatever stays behind grows the process.
const Benchmark kMemory("memory", [](Driver& driver) {
  double afterFirst = 0;
  double highest = 0;
  for (int battle = 0; battle < kBattles; ++battle) {
    EnterArena(driver, battle % kLevels);
    FightAWhile(driver);
    highest = std::max(highest, ResidentBytes() / 1e6);
    Battle().Win();
    driver.Wait(2);
    CloseAllPopups(driver);
    LoadScene(Const::SCENE_HOME);
    driver.Wait(2);
    CloseAllPopups(driver);
    Draw(driver);
    if (battle == 0) afterFirst = ResidentBytes() / 1e6;
  }
  const double afterAll = ResidentBytes() / 1e6;
  Report("rss_peak_battles_mb", std::max(highest, afterAll));
  Report(fmt::format("rss_growth_{}_battles_mb", kBattles - 1), afterAll - afterFirst);
});

}  // namespace
}  // namespace sf::playtest
