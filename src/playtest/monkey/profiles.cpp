// Who the monkey pretends to be, and what must stay true of their profile.

#include "battle/commanders/commander.h"
#include "foundation/storage/keys.h"
#include "playtest/driver.h"
#include "services/local/local_social.h"

namespace sf::playtest {
namespace {

constexpr char kGold[] = "key_gold";
constexpr char kGems[] = "key_gem";
constexpr char kShards[] = "key_shard";

/// A player who is past the first battles. Each of the three balances holds `wealth`.
void StoreProgress(int level, int wealth) {
  for (const char* key : {Sync::FIRSTTIMEOPPEN, "TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT"}) Prefs().SetInt(key, 1);
  for (const char* key : {"selected_level", "highest_level"}) Prefs().SetInt(key, level);
  for (const char* key : {kGold, kGems, kShards}) Prefs().SetInt(key, wealth);
}

const MonkeyProfile kNew("new", [](Driver&) {});
const MonkeyProfile kPenniless("penniless", [](Driver&) { StoreProgress(3, 0); });
const MonkeyProfile kMidway("midway", [](Driver&) { StoreProgress(12, 800); });
const MonkeyProfile kRich("rich", [](Driver&) {
  StoreProgress(30, 1'000'000);
  Prefs().SetInt(Const::SHOW_AD, 0);
});

/// Logged in, so that the ranked and social screens open too.
const MonkeyProfile kSignedIn("signed_in", [](Driver&) {
  StoreProgress(16, 5000);
  Service<LocalSocial>().LogInAs("Monkey");
});

const MonkeyInvariant kBalances("no balance is negative", [] {
  return std::ranges::all_of(std::array{kGold, kGems, kShards},
                             [](const char* key) { return Prefs().GetInt(key) >= 0; });
});

const MonkeyInvariant kPurses("no side of a battle spends gold that it does not have", [] {
  return std::ranges::all_of(Scene().FindAll<Commander>(), [](const Commander* side) { return side->Gold() >= 0; });
});

}  // namespace
}  // namespace sf::playtest
