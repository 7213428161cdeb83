// The script lines that begin and end a battle without playing it, and look at the army in it.

#include "playtest/battles.h"

#include <algorithm>
#include <cmath>

#include "battle/director/game_manager.h"
#include "battle/director/unit_manager.h"
#include "battle/unit/unit_base.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

// The word picks the mode and the number is handed on as the index, so "battle pvp 2" enters with
// PLAYING_PVP and 2. The line ends only after FinishOpening, so the next one does not have to deal
// with the opening itself.
const ScriptCommand kBattle("battle", [](Driver& driver, Words words) {
  using enum PLAYER_STATUS;
  constexpr char kForm[] = "battle story|endless|pvp|conquer|tournament|combat|survival INDEX";
  const std::map<std::string, PLAYER_STATUS> modes{{"story", PLAYING_STORY},
                                                   {"endless", PLAYING_ENDLESS},
                                                   {"pvp", PLAYING_PVP},
                                                   {"conquer", PLAYING_CONQUER},
                                                   {"tournament", PLAYING_TOURNAMENT},
                                                   {"combat", PLAYING_DAILY_COMBAT},
                                                   {"survival", PLAYING_DAILY_SURVIVAL}};
  RequireWords(words, 2, 2, kForm);
  if (!modes.contains(words[0])) throw UsageError(fmt::format("The line should read: {}", kForm));
  EnterBattle(driver, modes.at(words[0]), ReadWholeNumber(words[1]));
  FinishOpening(driver);
});

const ScriptCommand kDecide("decide", [](Driver& driver, Words words) {
  constexpr char kForm[] = "decide win|lose|tie [WIN_REWARDS LOSE_REWARDS]";
  const std::map<std::string, void (GameManager::*)()> outcomes{
      {"win", &GameManager::Win}, {"lose", &GameManager::Lose}, {"tie", &GameManager::Tie}};
  RequireWords(words, 1, 3, kForm);
  // Two words are refused because the rewards come as a pair: a win list without a lose list would
  // leave it unclear what to replace. The check for a running battle must precede the uses of
  // Battle() below.
  if (!outcomes.contains(words[0]) || words.size() == 2 || !GameManager::Instance()) {
    throw UsageError(fmt::format("The line should stand in a battle, and read: {}", kForm));
  }
  if (words.size() == 3) {
    // The lists are replaced before the outcome is invoked, so that the ending works with them.
    // Without the two words the level keeps its own rewards.
    Battle().level.winRewards = std::make_shared<RewardList>(ParseRewards(words[1]));
    Battle().level.loseRewards = std::make_shared<RewardList>(ParseRewards(words[2]));
  }
  std::invoke(outcomes.at(words[0]), Battle());
  // Waiting here lets the next script line act on the end popup at once.
  driver.UntilNode("PopupEndgameLandscape");
});

/// Whether the player fields a soldier of a kind with a stat at a value, rounded: how a script sees that an upgrade,
/// a talent or a skin has reached the battle.
const ScriptCondition kSoldier("soldier", [](Driver&, Words words) {
  constexpr char kForm[] = "soldier SWORD|ARCHER|... health|damage VALUE";
  RequireWords(words, 3, 3, kForm);
  const std::optional<UnitType> type = EnumFromName<UnitType>(words[0]);
  // A misspelt kind or stat throws even outside a battle. Were it merely false, "until" would go
  // on asking a question that can never come true.
  if (!type || (words[1] != "health" && words[1] != "damage")) throw UsageError(fmt::format("The form is: {}", kForm));
  const float value = ReadNumber(words[2]);
  // No battle is a plain false, so a script may wait for a soldier before the battle exists.
  if (!GameManager::Instance()) return false;
  return std::ranges::any_of(Battle().Side(false).units, [&](const UnitBase* unit) {
    const float stat = words[1] == "health" ? unit->healthMax : unit->damage;
    // Both sides are rounded: a stat of 104.6 meets 105, while 104.4 does not. Health is compared
    // by its maximum, so wounds do not matter, but a soldier who no longer stands is passed over.
    return unit->type == *type && unit->IsStanding() && std::round(stat) == std::round(value);
  });
});

}  // namespace
}  // namespace sf::playtest
