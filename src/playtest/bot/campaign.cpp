#include "foundation/game_data.h"
#include "playtest/bot/battle_bot.h"
#include "playtest/bot/menu_steps.h"
#include "playtest/command.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

/// The bot gives the campaign up at a level that it has lost this often.
constexpr int kMostAttempts = 5;
/// The levels that teach the game. An idle player learns them as they show, and taps nothing after them.
constexpr int kLessonLevels = 3;
/// By GameResult.
constexpr std::array kResultWords{"win", "lose", "tie", "undecided"};

/// The fighter named by `--favour`, or GOAL for a mixed army.
UnitType Favourite(const std::string& name) {
  for (const UnitType type : kTrainableTypes) {
    if (ToLower(NameOf(type)) == name) return type;
  }
  return UnitType::GOAL;
}

/// From the levels that the profile has won (none in a fresh one) to `last`.
void PlayCampaign(Driver& driver, const std::string& style, UnitType favourite, int last) {
  driver.Start();
  const auto levels = std::min(last, static_cast<int>(DataManager::Instance()->campaign_data.Levels.size()));
  int won = PlayerData::Instance()->HighestLevel();
  int battles = 0;
  for (int attempt = 1; won < levels && attempt <= kMostAttempts;) {
    ++battles;
    EnterLevel(driver, won);
    const double start = Time::Now();
    const GameResult result =
        FightBattle(driver, {.isIdle = style == "idle" && won >= kLessonLevels, .favourite = favourite});
    fmt::print("level={} attempt={} result={} seconds={:.0f}\n", won + 1, attempt, kResultWords[ToInt(result)],
               Time::Now() - start);
    std::fflush(stdout);
    won += result == GameResult::WIN ? 1 : 0;
    attempt = result == GameResult::WIN ? 1 : attempt + 1;
    // A battle that nobody decides has no end to go on from.
    if (result == GameResult::NONE) break;
    CollectResult(driver);
    if (style == "good" && won < levels) BuyUpgrades(driver);
  }
  fmt::print("won={} of={} battles={}\n", won, levels, battles);
}

const Command kCampaign("campaign",
                        {"A bot plays the campaign from a fresh profile, and prints a line for each battle",
                         {{"--style", "How it plays", "good", {"good", "idle", "no-upgrades"}},
                          {"--favour",
                           "The one fighter that it trains whenever it can",
                           "mix",
                           {"mix", "sword", "archer", "spear", "mage", "giant"}},
                          {"--until",
                           "The last level to play (default: all); with --home, a later run goes on from there", ""}},
                         [](const Options& options, const Arguments& arguments) {
                           const std::string& until = arguments.at("--until");
                           const int last = until.empty() ? INT_MAX : ReadWholeNumber(until);
                           if (last < 1) throw UsageError("--until must be at least 1");
                           Driver driver(options);
                           driver.Attempt([&] {
                             PlayCampaign(driver, arguments.at("--style"), Favourite(arguments.at("--favour")), last);
                           });
                         }});

}  // namespace
}  // namespace sf::playtest
