// Who the monkey pretends to be, and what must stay true of their profile.

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/commanders/commander.h"
#include "economy/skins/popup_set_skin.h"
#include "economy/skins/popup_skin_detail.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "foundation/data_manager.h"
#include "foundation/debug/popup_cheat.h"
#include "foundation/storage/keys.h"
#include "home/upgrades/popup_info_unit.h"
#include "online/leaderboard/popup_total_hornor_rank.h"
#include "online/profile/popup_profile.h"
#include "playtest/driver.h"
#include "services/local/local_files.h"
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

/// Today's news in the remote configuration, with a gift, so that the hub offers it.
void PublishNews() {
  const std::filesystem::path file = CloudFile("remote_config.json");
  Json config = ReadJsonFile(ResourcePath("data/remote_config.json"));
  config["News_ID"] = "monkey_news";
  config["News_Content"] = "The <b>bridge</b> is open again~Have a gift";
  config["News_Rewards"] = "gold_300,gem_5";
  std::ofstream(file) << ToJsonText(config);
}

const MonkeyProfile kNew("new", [](Driver&) {});
const MonkeyProfile kPenniless("penniless", [](Driver&) { StoreProgress(3, 0); });
const MonkeyProfile kMidway("midway", [](Driver&) {
  StoreProgress(12, 800);
  PublishNews();
});
const MonkeyProfile kRich("rich", [](Driver&) {
  StoreProgress(30, 1'000'000);
  Prefs().SetInt(Const::SHOW_AD, 0);
});

/// Logged in, so that the ranked and social screens open too.
const MonkeyProfile kSignedIn("signed_in", [](Driver&) {
  StoreProgress(16, 5000);
  Service<LocalSocial>().LogInAs("Monkey");
});

/// Starts in one of the popups that no screen of the game opens, or that only a tester's build offers (the cheats),
/// as a layout of another build may open them: a different one for each seed.
const MonkeyProfile kUnopened("unopened_popup", [](Driver& driver) {
  StoreProgress(8, 20'000);
  Service<LocalSocial>().LogInAs("Monkey");
  driver.Start();
  driver.UntilScene(Const::SCENE_HOME);
  driver.Wait(1);
  const Level& level = *DataManager::Instance()->Level(7);
  const std::function<void()> openers[] = {
      [] { PopupCheat::Instance()->Show(); },
      [&level] {
        PopupInfoUnit::Instance()->Show(UnitType::ARCHER, UnitSkin::SILVER, PopupInfoUnit::Side::Player, level);
      },
      [&level] { PopupInfoUnit::Instance()->Show(UnitType::GIANT, UnitSkin::NONE, PopupInfoUnit::Side::Enemy, level); },
      [] { PopupPlayerConfirm::Instance()->Show(); },
      [] { PopupProfile::Instance()->Show(); },
      [] { PopupSetSkin::Instance()->Show(UnitSkin::FIRE); },
      [] { PopupSkinDetail::Instance()->Show(UnitType::MAGE, UnitSkin::ICE); },
      [] { PopupTotalHornorRank::Instance()->Show(); }};
  openers[driver.Seed() % std::size(openers)]();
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
