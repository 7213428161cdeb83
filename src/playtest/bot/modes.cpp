// The bot plays the other modes from one kept profile, each battle on a copy of it: how a player at that point fares.

#include "foundation/game_data.h"
#include "playtest/battles.h"
#include "playtest/bot/battle_bot.h"
#include "playtest/command.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

using enum PLAYER_STATUS;

/// By GameResult.
constexpr std::array kResultWords{"win", "lose", "tie", "undecided"};

// The name is both what `--only` is matched against and what the result lines print. The endless
// road is handled separately, because it is played by floors.
constexpr std::pair<const char*, PLAYER_STATUS> kPlayedModes[] = {{"quick_match", PLAYING_PVP},
                                                                  {"conquest", PLAYING_CONQUER},
                                                                  {"tournament", PLAYING_TOURNAMENT},
                                                                  {"daily_combat", PLAYING_DAILY_COMBAT},
                                                                  {"daily_survival", PLAYING_DAILY_SURVIVAL}};

struct Outcome {
  GameResult result = GameResult::NONE;
  double seconds = 0;
};

/// One battle on a copy of the profile in `options.home`, which stays as it was.
Outcome PlayOnCopy(Options options, PLAYER_STATUS status, std::optional<int> endlessFloor = std::nullopt) {
  // Declared before the driver and so destroyed after it: the folder outlasts everything that the
  // driver does in it.
  const TemporaryFolder copy;
  // Without a home, the battle starts from an empty folder.
  if (!options.home.empty()) {
    std::filesystem::copy(options.home, copy.Path(), std::filesystem::copy_options::recursive);
  }
  // `options` is this function's own copy, so redirecting its folders leaves the caller's values
  // alone for the next battle.
  options.home = copy.Path();
  // Replaces any `--cloud` folder, so that battles do not share what the services store.
  options.cloud = copy.Path() / "cloud";
  Driver driver(options);
  Outcome outcome;
  driver.Attempt([&] {
    driver.Start();
    // Has to come before the battle is entered, and changes the copied profile alone.
    if (endlessFloor) PlayerData::Instance()->SetHighestEndlessLevel(*endlessFloor);
    EnterBattle(driver, status, PlayerData::Instance()->HighestLevel());
    FinishOpening(driver);
    // The clock starts after the opening, so `seconds` covers just the fight.
    const double start = Time::Now();
    outcome.result = FightBattle(driver);
    outcome.seconds = Time::Now() - start;
  });
  return outcome;
}

// Plays the listed modes first and the endless road last, printing a line per battle and a total
// for each listed mode.
void PlayModes(Options options, const Arguments& arguments) {
  const int battles = ReadWholeNumber(arguments.at("--battles"));
  const int floors = ReadWholeNumber(arguments.at("--floors"));
  if (battles < 1) throw UsageError("--battles must be at least 1");
  for (const auto& [name, status] : kPlayedModes) {
    // An empty `--only` is found in every name and so plays them all; "daily" plays daily_combat
    // and daily_survival.
    if (std::string_view(name).find(arguments.at("--only")) == std::string_view::npos) continue;
    int won = 0;
    // The seed runs on from mode to mode: from seed 1 with 8 battles, the first mode uses 1 to 8
    // and the second 9 to 16. A skipped mode uses up none, so `--only` can change the seeds that a
    // mode gets.
    for (int battle = 0; battle < battles; ++battle, ++options.seed) {
      const Outcome outcome = PlayOnCopy(options, status);
      won += outcome.result == GameResult::WIN;
      fmt::print("mode={} seed={} result={} seconds={:.0f}\n", name, options.seed, kResultWords[ToInt(outcome.result)],
                 outcome.seconds);
      // Shows each result as soon as it is known, even when the output goes to a file or a pipe.
      std::fflush(stdout);
    }
    fmt::print("mode={} won={} of={}\n", name, won, battles);
  }
  if (std::string_view("endless").find(arguments.at("--only")) == std::string_view::npos) return;
  const int stride = ReadWholeNumber(arguments.at("--stride"));
  if (stride < 1) throw UsageError("--stride must be at least 1");
  // `--floors` counts battles, not the highest floor: 10 floors at stride 5 play 0, 5 and so on to
  // 45, printed as 1, 6 and so on to 46. They share one seed.
  for (int floor = 0; floor < floors * stride; floor += stride) {
    const Outcome outcome = PlayOnCopy(options, PLAYING_ENDLESS, floor);
    fmt::print("mode=endless floor={} result={} seconds={:.0f}\n", floor + 1, kResultWords[ToInt(outcome.result)],
               outcome.seconds);
    std::fflush(stdout);
  }
}

const Command kModes("modes",
                     {"The bot plays each of the other modes from the profile in --home, every battle on a copy of it",
                      {{"--battles", "How many battles of each mode", "8"},
                       {"--floors", "How many floors of the endless road, from the first", "10"},
                       {"--stride", "The floors between two that it plays", "1"},
                       {"--only", "Only the modes with this in their name", ""}},
                      PlayModes});

}  // namespace
}  // namespace sf::playtest
