// Kills the game at random moments of buying, claiming and downloading, and checks the profile it starts again with.

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <ranges>
#include <thread>

#include "economy/gifts/week_rules.h"
#include "economy/shop/gold_pack_shop.h"
#include "economy/shop/iap_manager.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/rewards/achievement.h"
#include "foundation/storage/keys.h"
#include "foundation/tables/table.h"
#include "playtest/command.h"
#include "playtest/menus.h"
#include "playtest/screen.h"
#include "playtest/script/words.h"
#include "services/local/local_files.h"
#include "services/local/local_social.h"

namespace sf::playtest {
namespace {

using namespace std::chrono_literals;

/// How often the game does the thing in one life: enough that a kill finds it at every step of it.
constexpr int kPasses = 4;

/// Balances, and the owned count of each booster.
struct Wealth {
  int gold = 0;
  int gems = 0;
  int shards = 0;
  std::map<int, int> boosters;

  static Wealth Now() {
    const PlayerData& profile = *PlayerData::Instance();
    Wealth wealth{profile.Gold(), profile.Gem(), profile.Shard(), {}};
    for (int position = 0; const Powerup* booster = DataManager::Instance()->PowerupInList(position); ++position) {
      wealth.boosters[booster->id] = booster->Amount();
    }
    return wealth;
  }

  void Add(const RewardList& rewards, int times = 1) {
    for (const GameReward& reward : rewards) {
      const int value = reward.value * times;
      if (reward.type == REWARD_TYPE::GOLD) gold += value;
      if (reward.type == REWARD_TYPE::GEM) gems += value;
      if (reward.type == REWARD_TYPE::SHARD) shards += value;
      if (reward.type == REWARD_TYPE::POWERUP) boosters[reward.id] += value;
    }
  }

  std::string Text() const {
    std::string text = fmt::format("gold {} gems {} shards {}", gold, gems, shards);
    for (const auto& [id, count] : boosters) text += count ? fmt::format(" booster_{} {}", id, count) : "";
    return text;
  }

  bool operator==(const Wealth&) const = default;
};

/// What a relaunch found: how far the game had come, and what does not add up, if anything.
struct Finding {
  int progress = 0;
  std::string fault;
};

/// One thing to be killed in the middle of.
struct Ordeal {
  /// Before anything else, with the device's options: for what another device does.
  std::function<void(const Options&)> elsewhere = [](const Options&) {};
  /// Sets the stored profile up, in a life of its own that ends in order.
  std::function<void(Driver&)> prepare;
  /// After the launch that the kill will end.
  std::function<void(Driver&)> begin = [](Driver&) {};
  /// One pass of buying, claiming or downloading.
  std::function<void(Driver&)> pass;
  int passes = kPasses;
  /// Right after the relaunch, before anything can have moved.
  std::function<Finding(const Wealth& before)> check;
};

void StoreHub(int gold, int gems, int levels = 8) {
  Prefs().SetInt("highest_level", levels);
  for (const char* key : {Sync::FIRSTTIMEOPPEN, "TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT", "FIRST_TIME_VISITING_HOME",
                          "review", "BOUGHT_PACK_1", "BOUGHT_PACK_2"}) {
    Prefs().SetInt(key, 1);
  }
  Prefs().SetInt("key_gold", gold);
  Prefs().SetInt("key_gem", gems);
}

void LaunchOnce(Driver& driver) {
  driver.Start();
  driver.UntilScene(Const::SCENE_HOME);
  driver.Wait(1);
}

void OpenShop(Driver& driver, std::string_view card) {
  if (IsShown(card)) return;
  driver.Tap("HomeManager/shop");
  driver.UntilNode(card);
}

Finding Differs(const Wealth& found, const Wealth& expected, int progress) {
  if (found == expected) return {progress, ""};
  return {progress, fmt::format("it holds {}, where {} was due", found.Text(), expected.Text())};
}

// --- A pack bought through the store: all of it or none, and never more than the store was asked for.

constexpr char kBundle[] = "pack_power";

RewardList BundleContents() {
  const auto& packs = IAPManager::Instance()->packs;
  return std::ranges::find(packs, kBundle, &IAPPack::packID)->listReward;
}

int PurchasesSold(std::string_view product) {
  std::ifstream journal(CloudFile("events.jsonl"));
  const std::string mark = fmt::format("\"product\":\"{}\"", product);
  int count = 0;
  for (std::string line; std::getline(journal, line);) count += line.find(mark) != std::string::npos;
  return count;
}

void PrepareHub(Driver& driver) {
  StoreHub(0, 0);
  LaunchOnce(driver);
}

void BuyBundle(Driver& driver) {
  OpenShop(driver, std::string(kBundle) + "/buy");
  driver.Tap(std::string(kBundle) + "/buy");
  driver.Tap("PurchaseSheet/buy");
  driver.Wait(2.5f);
}

Finding CheckBundles(const Wealth& before) {
  const Wealth found = Wealth::Now();
  const RewardList contents = BundleContents();
  const int gems = std::ranges::find(contents, REWARD_TYPE::GEM, &GameReward::type)->value;
  const int bought = (found.gems - before.gems) / gems;
  Wealth expected = before;
  expected.Add(contents, bought);
  Finding finding = Differs(found, expected, bought);
  // The game counts the packs that it has granted, and the store the ones that it sold. The store may have sold
  // one whose answer the kill cut off.
  int granted = 0;
  for (const auto& [key, value] : Prefs().All()) {
    if (key.starts_with("iap_completed_")) granted += Prefs().GetInt(key);
  }
  const int sold = PurchasesSold(kBundle);
  if (finding.fault.empty() && (granted != bought || sold < granted || sold > granted + 1))
    finding.fault = fmt::format("the store sold {}, the game granted {} and holds {}", sold, granted, bought);
  return finding;
}

// --- Gold bought with gems: the gems are gone exactly when the gold is there.

constexpr char kCard[] = "shop_gold_3";

GoldPack Card() {
  const auto cards = LoadTable<GoldPack>("GoldPackData.txt");
  return *std::ranges::find(cards, kCard, &GoldPack::eventName);
}

void PrepareGems(Driver& driver) {
  StoreHub(0, 100 * Card().gemPrice);
  LaunchOnce(driver);
}

void BuyCard(Driver& driver) {
  OpenShop(driver, std::string(kCard) + "/buy");
  driver.Tap(std::string(kCard) + "/buy");
  driver.Wait(2.5f);
}

Finding CheckCards(const Wealth& before) {
  const Wealth found = Wealth::Now();
  const GoldPack card = Card();
  const int bought = (before.gems - found.gems) / card.gemPrice;
  Wealth expected = before;
  expected.Add({GameReward::Gem(-card.gemPrice), card.reward}, bought);
  return Differs(found, expected, bought);
}

// --- Missions: one that reads as claimed has paid its reward.

Wealth MissionRewardsClaimed(Wealth wealth, int& claimed) {
  for (const AchivemenData& mission : Achievement::Instance()->lsAchivemenData) {
    if (!mission.wasClamp) continue;
    wealth.Add({mission.rewardMission});
    ++claimed;
  }
  return wealth;
}

void PrepareMissions(Driver& driver) {
  PrepareHub(driver);
  Achievement& missions = *Achievement::Instance();
  for (const AchivemenData& mission : missions.lsAchivemenData) {
    for (int count = 0; count < mission.max; ++count) missions.SetAchivement(mission.typeMisson);
  }
  driver.Step();
}

void ClaimMission(Driver& driver) {
  if (!IsShown("PopupDailyAchiments")) driver.Tap("HomeManager/missions");
  driver.UntilNode("PopupDailyAchiments");
  driver.Wait(0.5f);
  IsShown("PopupDailyAchiments/btn_claim") ? driver.Tap("PopupDailyAchiments/btn_claim")
                                           : driver.Tap("tab_achievements");
  driver.Wait(2.5f);
}

Finding CheckMissions(const Wealth& before) {
  int claimed = 0;
  const Wealth expected = MissionRewardsClaimed(before, claimed);
  return Differs(Wealth::Now(), expected, claimed);
}

// --- The week's gifts: a day that reads as claimed has paid its gift. Each pass is the next day.

void ClaimWeekGift(Driver& driver) {
  if (!IsShown("Popup7day")) driver.Tap("weekly_gift");
  driver.UntilNode("Popup7day");
  driver.Wait(0.5f);
  driver.TryTap("Popup7day/btn_claim");
  driver.Wait(2.5f);
  driver.AdvanceClock(24h);
  driver.Restart();
  driver.UntilScene(Const::SCENE_HOME);
  driver.Wait(1);
}

Finding CheckWeekGifts(const Wealth& before) {
  Wealth expected = before;
  int claimed = 0;
  for (int day = 0; day < PlayerData::kDaysPerWeek; ++day) {
    if (!IsWeekDayClaimed(day)) continue;
    expected.Add(WeekRewards(day));
    ++claimed;
  }
  return Differs(Wealth::Now(), expected, claimed);
}

// --- A save downloaded over the one on the device: wholly in, or wholly out.

constexpr char kAccount[] = "Kim";
constexpr int kCloudGold = 111111, kCloudGems = 1111, kCloudLevels = 7;
constexpr int kDeviceGold = 222222, kDeviceGems = 2222, kDeviceLevels = 9;

void FillCloud(const Options& options) {
  // Another device fills the account's cloud save.
  const TemporaryFolder otherHome;
  Options other = options;
  other.home = otherHome.Path();
  Driver elsewhere(other);
  elsewhere.Attempt([&] {
    StoreHub(kCloudGold, kCloudGems, kCloudLevels);
    Service<LocalSocial>().LogInAs(kAccount);
    LaunchOnce(elsewhere);
    elsewhere.Wait(5);
  });
}

void PrepareDevice(Driver& driver) {
  StoreHub(kDeviceGold, kDeviceGems, kDeviceLevels);
  LaunchOnce(driver);
}

void RememberLogin(Driver&) { Service<LocalSocial>().LogInAs(kAccount); }

void Download(Driver& driver) {
  if (PlayerData::Instance()->Gold() == kCloudGold) return driver.Wait(1);
  driver.UntilNode("conflict_keep_cloud");
  driver.Tap("conflict_keep_cloud");
  driver.Until("the downloaded save", [] { return PlayerData::Instance()->Gold() == kCloudGold; });
  driver.Wait(1);
}

Finding CheckDownload(const Wealth&) {
  const PlayerData& profile = *PlayerData::Instance();
  const std::array found{profile.Gold(), profile.Gem(), profile.HighestLevel()};
  if (found == std::array{kCloudGold, kCloudGems, kCloudLevels}) return {1, ""};
  if (found == std::array{kDeviceGold, kDeviceGems, kDeviceLevels}) return {0, ""};
  return {0, fmt::format("it holds gold {} gems {} levels {}, part of one save and part of the other", found[0],
                         found[1], found[2])};
}

const std::map<std::string, Ordeal, std::less<>> kOrdeals{
    {"purchase", {.prepare = PrepareHub, .pass = BuyBundle, .check = CheckBundles}},
    {"gold_for_gems", {.prepare = PrepareGems, .pass = BuyCard, .check = CheckCards}},
    {"missions", {.prepare = PrepareMissions, .pass = ClaimMission, .check = CheckMissions}},
    {"week_gifts", {.prepare = PrepareHub, .pass = ClaimWeekGift, .check = CheckWeekGifts}},
    {"download",
     {.elsewhere = FillCloud,
      .prepare = PrepareDevice,
      .begin = RememberLogin,
      .pass = Download,
      .passes = 1,
      .check = CheckDownload}}};

// --- The lives

/// A launch that plays the ordeal until it is killed, or until it has done every pass.
pid_t LaunchApart(const Ordeal& ordeal, const Options& options, int ready) {
  std::fflush(nullptr);
  if (const pid_t child = fork()) return child;
  try {
    Driver driver(options);
    driver.Attempt([&] {
      ordeal.begin(driver);
      driver.Start();
      driver.Step();
      if (write(ready, "!", 1) != 1) _exit(1);
      for (int pass = 0; pass < ordeal.passes; ++pass) ordeal.pass(driver);
      if (write(ready, "!", 1) != 1) _exit(1);
      driver.Wait(3);
    });
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    std::fflush(nullptr);
    _exit(1);
  }
  _exit(0);
}

struct Life {
  /// From the moment it was ready to the end of its passes, in seconds.
  double seconds = 0;
  bool killed = false;
  Finding finding;
};

/// Prepares a profile, plays the ordeal on it and kills it `after` seconds, if it has not ended by then; then
/// launches again and looks.
Life Live(const Ordeal& ordeal, Options options, std::optional<double> after) {
  TemporaryFolder home;
  options.home = home.Path();
  options.cloud = home.Path() / "cloud";
  ordeal.elsewhere(options);
  Wealth before;
  {
    Driver driver(options);
    driver.Attempt([&] {
      ordeal.prepare(driver);
      before = Wealth::Now();
    });
  }

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("No pipe");
  const pid_t child = LaunchApart(ordeal, options, pipe_ends[1]);
  close(pipe_ends[1]);
  char mark = 0;
  const bool ready = read(pipe_ends[0], &mark, 1) == 1;
  const auto start = std::chrono::steady_clock::now();
  Life life;
  if (ready && after) {
    std::this_thread::sleep_for(std::chrono::duration<double>(*after));
    kill(child, SIGKILL);
  } else if (ready && read(pipe_ends[0], &mark, 1) == 1) {
    life.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  life.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!life.killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
    Fail("The game failed on its own, before it could be killed (status {})", status);

  Driver driver(options);
  driver.Attempt([&] {
    ordeal.begin(driver);
    driver.Start();
    life.finding = ordeal.check(before);
  });
  return life;
}

void RunKills(Options options, const Arguments& arguments) {
  const int rounds = ReadWholeNumber(arguments.at("--rounds"));
  if (rounds < 1) throw UsageError("--rounds must be at least 1");
  RandomSource random(options.seed);
  int ordealsRun = 0;
  for (const auto& [name, ordeal] : kOrdeals) {
    if (name.find(arguments.at("--only")) == std::string::npos) continue;
    ++ordealsRun;
    // A life without a kill shows how long the ordeal lasts, and that it does what it should.
    const Life whole = Live(ordeal, options, std::nullopt);
    if (!whole.finding.fault.empty()) Fail("{}, never killed: {}", name, whole.finding.fault);
    if (whole.finding.progress == 0) Fail("{}, never killed, got nowhere", name);
    std::map<int, int> progress;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
      const double after = random.Range(0.0f, 1.0f) * whole.seconds;
      const Life life = Live(ordeal, options, after);
      killed += life.killed;
      ++progress[life.finding.progress];
      if (!life.finding.fault.empty()) Fail("{}, killed {:.3f} s in: {}", name, after, life.finding.fault);
    }
    fmt::print("ordeal={} seconds={:.2f} progress_unkilled={} killed={} of={} progress={}\n", name, whole.seconds,
               whole.finding.progress, killed, rounds,
               fmt::join(progress | std::views::transform([](const auto& entry) {
                           return fmt::format("{}x{}", entry.first, entry.second);
                         }),
                         ","));
  }
  if (ordealsRun == 0) throw UsageError(fmt::format("Nothing has \"{}\" in its name", arguments.at("--only")));
}

const Command kKill(
    "kill", {"Kills the game at random moments of buying, claiming and downloading, and checks each relaunch",
             {{"--rounds", "How many kills for each of purchase, gold_for_gems, missions, week_gifts, download", "10"},
              {"--only", "Only those with this in their name", ""}},
             RunKills});

}  // namespace
}  // namespace sf::playtest
