// Kills the game at random moments of buying, claiming and downloading, and checks the profile it starts again with.

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
#include "services/local/event_journal.h"
#include "services/local/local_files.h"
#include "services/local/local_social.h"
#include "services/local/local_store.h"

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
  /// After the relaunch: what the game must do before it is looked at, such as take a sale that the store hands over
  /// again. Most ordeals are looked at right away, before anything can have moved.
  std::function<void(Driver&)> settle = [](Driver&) {};
  std::function<Finding(const Wealth& before)> check;
  /// Half its kills fall in the short time between a sale in the store and its end, rather than anywhere.
  bool aimsAtSales = false;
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

/// The sales of the product in the store's books, and those of them still open.
std::pair<int, int> PurchasesSold(std::string_view product) {
  std::pair<int, int> sold;
  for (const LocalStore::Record& record : Service<LocalStore>().Books()) {
    if (record.sale.productId != product) continue;
    ++sold.first;
    sold.second += !record.finished;
  }
  return sold;
}

void PrepareHub(Driver& driver) {
  StoreHub(0, 0);
  LaunchOnce(driver);
}

/// Long enough for the store to hand over an open sale and for its reward to be paid.
void TakeOpenSales(Driver& driver) { driver.Wait(3); }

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
  // The game counts the packs that it has granted, and the store the ones that it sold. A sale whose answer the kill
  // cut off has come again since the relaunch, so the two agree, and the store holds no sale open.
  int granted = 0;
  for (const auto& [key, value] : Prefs().All()) {
    if (key.starts_with("iap_completed_")) granted += Prefs().GetInt(key);
  }
  const auto [sold, open] = PurchasesSold(kBundle);
  if (finding.fault.empty() && (granted != bought || sold != granted || open != 0))
    finding.fault =
        fmt::format("the store sold {} ({} still open), the game granted {} and holds {}", sold, open, granted, bought);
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
    {"purchase",
     {.prepare = PrepareHub, .pass = BuyBundle, .settle = TakeOpenSales, .check = CheckBundles, .aimsAtSales = true}},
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

/// What a launch tells the one that waits to kill it, one byte each.
enum Mark : char { kReady = 'r', kSold = 's', kSaleFinished = 'f', kDone = 'd' };

/// When to kill a launch: so many seconds after it is ready, or after its store made the sale of that number.
struct Blow {
  double seconds = 0;
  int afterSale = 0;
};

/// A launch that plays the ordeal until it is killed, or until it has done every pass.
pid_t LaunchApart(const Ordeal& ordeal, const Options& options, int marks) {
  std::fflush(nullptr);
  if (const pid_t child = fork()) return child;
  const auto tell = [marks](Mark mark) {
    if (write(marks, &mark, 1) != 1) _exit(1);
  };
  try {
    Driver driver(options);
    driver.Attempt([&] {
      ordeal.begin(driver);
      driver.Start();
      Service<EventJournal>().recorded.Connect(&Persistent(), [&tell](const JournalEntry& entry) {
        if (entry.service == "store" && entry.name == "purchase") tell(kSold);
        if (entry.service == "store" && entry.name == "sale_finished") tell(kSaleFinished);
      });
      driver.Step();
      tell(kReady);
      for (int pass = 0; pass < ordeal.passes; ++pass) ordeal.pass(driver);
      tell(kDone);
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
  /// The longest time from a sale to its end.
  double saleSeconds = 0;
  bool killed = false;
  /// Sales that the kill left open in the store, to be handed over again.
  int salesLeftOpen = 0;
  Finding finding;
};

/// Reads the launch's marks up to `last`, or to its end; says whether `last` came.
bool ReadMarksUntil(int marks, Mark last, Life& life) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::optional<Clock::time_point> sold;
  for (char mark = 0; read(marks, &mark, 1) == 1;) {
    if (mark == kSold) sold = Clock::now();
    if (mark == kSaleFinished && sold)
      life.saleSeconds = std::max(life.saleSeconds, std::chrono::duration<double>(Clock::now() - *sold).count());
    if (mark == last) {
      life.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      return true;
    }
  }
  return false;
}

/// Prepares a profile, plays the ordeal on it and kills it as `blow` says, if it has not ended by then; then launches
/// again and looks.
Life Live(const Ordeal& ordeal, Options options, std::optional<Blow> blow) {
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
  Life life;
  if (ReadMarksUntil(pipe_ends[0], kReady, life)) {
    if (!blow) {
      ReadMarksUntil(pipe_ends[0], kDone, life);
    } else {
      bool struck = true;
      for (int sale = 0; sale < blow->afterSale && struck; ++sale) struck = ReadMarksUntil(pipe_ends[0], kSold, life);
      if (struck) {
        std::this_thread::sleep_for(std::chrono::duration<double>(blow->seconds));
        kill(child, SIGKILL);
      }
    }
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
    for (const LocalStore::Record& record : Service<LocalStore>().Books()) life.salesLeftOpen += !record.finished;
    ordeal.settle(driver);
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
    if (ordeal.aimsAtSales && whole.saleSeconds == 0) Fail("{}, never killed, finished no sale", name);
    std::map<int, int> progress;
    int killed = 0, salesLeftOpen = 0;
    for (int round = 0; round < rounds; ++round) {
      // From a sale to a little past its end: before its answer, in the frame of its grant, before it is finished.
      const bool atSale = ordeal.aimsAtSales && round % 2 == 1;
      const Blow blow = atSale ? Blow{random.Range(0.0f, 1.0f) * whole.saleSeconds, random.Range(1, ordeal.passes + 1)}
                               : Blow{random.Range(0.0f, 1.0f) * whole.seconds};
      const Life life = Live(ordeal, options, blow);
      killed += life.killed;
      salesLeftOpen += life.salesLeftOpen;
      ++progress[life.finding.progress];
      if (!life.finding.fault.empty())
        Fail("{}, killed {:.4f} s after {}: {}", name, blow.seconds,
             blow.afterSale ? fmt::format("sale {}", blow.afterSale) : "the launch", life.finding.fault);
    }
    fmt::print(
        "ordeal={} seconds={:.2f} sale_seconds={:.4f} progress_unkilled={} killed={} of={} sales_left_open={} "
        "progress={}\n",
        name, whole.seconds, whole.saleSeconds, whole.finding.progress, killed, rounds, salesLeftOpen,
        fmt::join(progress | std::views::transform(
                                 [](const auto& entry) { return fmt::format("{}x{}", entry.first, entry.second); }),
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
